/*
 * Checks the core library against real and generated executables: version blocks read from ELF
 * sections, the identity title and version text derived from them, help addresses, the site host,
 * file-name byte handling and install paths. Generated cases go through elfWithBlock, which writes
 * a block to a temporary file and has objcopy add it as a section to a copy of /bin/true. Each
 * case therefore reads a real ELF rather than bytes handed straight to a parser. Data-driven slots
 * pair with a _data slot that QTest runs first to supply the rows.
 */
#include "core/filenametext.h"
#include "core/identity.h"
#include "core/installpaths.h"
#include "core/site.h"
#include "core/versioninfo.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <system_error>

// Builds a real ELF file carrying `block` in the version section.
static QString elfWithBlock(const QTemporaryDir &dir, const QString &name, const QByteArray &block)
{
    // The block is staged in its own file because objcopy's --add-section reads the section
    // contents from a path. It sits in the same temporary directory, so it is removed together
    // with the ELF.
    const QString blockFile = dir.filePath(name + QStringLiteral(".block"));
    QFile out(blockFile);
    // A short write counts as failure too. The empty return makes the caller's isEmpty check fail
    // the case instead of reading a file that was never built.
    if (!out.open(QIODevice::WriteOnly) || out.write(block) != block.size())
        return {};
    out.close();
    const QString elf = dir.filePath(name);
    // objcopy copies /bin/true to `elf` with the extra section added. A nonzero exit gives an
    // empty path, and so does objcopy not starting at all, since execute then returns a negative
    // value.
    const int rc = QProcess::execute(QStringLiteral("objcopy"),
                                     {QStringLiteral("--add-section"),
                                      QLatin1String(kVersionSection) + u'=' + blockFile,
                                      QStringLiteral("/bin/true"), elf});
    return rc == 0 ? elf : QString();
}

class TestAppCore : public QObject
{
    Q_OBJECT
private slots:
    void realBlockOfTheProgram()
    {
        ExecutableVersionData data;
        // Reads the program built with the tests, whose path the build passes in as AMBRELL_BIN.
        // Any read failure throws and fails the slot.
        readExecutableVersionData(QStringLiteral(AMBRELL_BIN), data);
        QCOMPARE(data.companyName, QStringLiteral("NORVELT"));
        QCOMPARE(data.productName, QStringLiteral("Ambrell"));
        QCOMPARE(data.fileDescription, QStringLiteral("Ambrell"));
        QCOMPARE(data.fileVersion, QStringLiteral("2.5.0.0"));
        QCOMPARE(data.productVersion, QStringLiteral("2.5.0.0"));
        // Filed as "OriginalFilename": the lookup ignores case.
        QCOMPARE(data.originalFileName, QStringLiteral("ambrell"));
        QVERIFY(data.privateBuild.isEmpty());
        QVERIFY(data.specialBuild.isEmpty());

        const AppIdentity identity = readIdentity(QStringLiteral(AMBRELL_BIN));
        QCOMPARE(identity.title, QStringLiteral("NORVELT - Ambrell"));
        QCOMPARE(identity.versionText, QStringLiteral("2.5"));
    }

    void fileWithoutBlock_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("code");
        // Each kind of unreadable input maps to its own errno: an ELF lacking the section, a
        // missing path, a file that is not ELF, and a directory.
        QTest::newRow("ELF without block") << QStringLiteral("/bin/ls") << ENODATA;
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/ambrell") << ENOENT;
        QTest::newRow("not ELF") << QStringLiteral("/etc/hostname") << ENOEXEC;
        QTest::newRow("folder") << QStringLiteral("/tmp") << EISDIR;
    }
    void fileWithoutBlock()
    {
        QFETCH(QString, path);
        QFETCH(int, code);
        ExecutableVersionData data;
        // A sentinel value shows that the reader leaves the output untouched when it throws,
        // rather than clearing or half-filling it.
        data.comments = QStringLiteral("untouched");
        try {
            readExecutableVersionData(path, data);
            QFAIL("no error raised");
        } catch (const std::system_error &error) {
            QCOMPARE(error.code().value(), code);
            // The message must be the system's own text for that errno, so the error carries the
            // plain code with no other wording.
            QCOMPARE(QString::fromStdString(error.code().message()),
                     QString::fromLocal8Bit(strerror(code)));
        }
        QCOMPARE(data.comments, QStringLiteral("untouched"));
        // The file-version reader reports the same inputs as empty rather than throwing.
        QVERIFY(!readFileVersionMs(path));
    }

    void embeddedBlocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("versionText");
        QTest::addColumn<QString>("comments");
        const QByteArray head = "AMBRELL-VERSIONINFO 1\n";
        // Empty names still get the separator, so the title is " - " and not an empty string.
        QTest::newRow("empty names")
            << head + "FIXED 2.5.0.0 2.5.0.0\nTRANSLATION 0409 04E4\nSTRINGTABLE 040904E4\n"
                      "CompanyName=\nProductName=\nEND\n"
            << QStringLiteral(" - ") << QStringLiteral("2.5") << QString();
        // Three rules show here. Without a FIXED line the version text is 65535.65535. The table
        // key matches the translation 0407/04B0 regardless of hex case, and key names match
        // regardless of case. An escaped backslash-n in a value becomes a real newline.
        QTest::newRow("no fixed part, keys in other case")
            << head + "TRANSLATION 0407 04B0\nSTRINGTABLE 040704b0\ncompanyname=ACME\n"
                      "PRODUCTNAME=My Tool\nComments=two\\nlines\nEND\n"
            << QStringLiteral("ACME - My Tool") << QStringLiteral("65535.65535")
            << QStringLiteral("two\nlines");
        QTest::newRow("version 10.12.3.4")
            << head + "FIXED 10.12.3.4 1.0.0.0\nTRANSLATION 0409 04E4\nSTRINGTABLE 040904E4\n"
                      "CompanyName=A\nProductName=B\nEND\n"
            << QStringLiteral("A - B") << QStringLiteral("10.12") << QString();
        // The only table is for 0407/04B0 while the translation is 0409/04E4, so no strings are
        // found and the title falls back to " - ". The fixed part is still read, giving "1.0".
        QTest::newRow("version 1.0.0.0, table of another translation")
            << head + "FIXED 1.0.0.0 1.0.0.0\nTRANSLATION 0409 04E4\nSTRINGTABLE 040704B0\n"
                      "CompanyName=A\nEND\n"
            << QStringLiteral(" - ") << QStringLiteral("1.0") << QString();
    }
    void embeddedBlocks()
    {
        QFETCH(QByteArray, block);
        QFETCH(QString, title);
        QFETCH(QString, versionText);
        QFETCH(QString, comments);
        QTemporaryDir dir;
        const QString elf = elfWithBlock(dir, QStringLiteral("prog"), block);
        // An empty path means objcopy failed, so the case stops here instead of reporting a
        // misleading parse result.
        QVERIFY(!elf.isEmpty());
        const AppIdentity identity = readIdentity(elf);
        QCOMPARE(identity.title, title);
        QCOMPARE(identity.versionText, versionText);
        ExecutableVersionData data;
        readExecutableVersionData(elf, data);
        QCOMPARE(data.comments, comments);
    }

    void blockWithoutTranslationFails()
    {
        QTemporaryDir dir;
        const QString elf = elfWithBlock(
            dir, QStringLiteral("prog"),
            "AMBRELL-VERSIONINFO 1\nFIXED 2.5.0.0 2.5.0.0\nSTRINGTABLE 040904E4\nEND\n");
        ExecutableVersionData data;
        // The block has a string table but no TRANSLATION line, and the reader throws rather than
        // pick a table on its own.
        QVERIFY_THROWS_EXCEPTION(std::system_error, readExecutableVersionData(elf, data));
    }

    void serializeRoundTrip()
    {
        VersionBlock block;
        // 0x00020005 packs 2 in the high and 5 in the low 16 bits; the other fields stay zero.
        block.fixed = VersionBlock::Fixed{0x00020005, 0, 0x00020005, 0};
        block.translations = {{0x0409, 0x04E4}};
        // The value mixes a backslash, a newline and an '=', the characters the text format must
        // escape or split on. The round trip shows that escaping and unescaping are exact
        // inverses.
        block.tables = {{QStringLiteral("040904E4"),
                         {{QStringLiteral("Comments"), QStringLiteral("a\\b\nc=d")}}}};
        const VersionBlock back = parseVersionBlock(serializeVersionBlock(block));
        QCOMPARE(back.fixed->fileVersionMS, 0x00020005u);
        QCOMPARE(back.translations.first().second, quint16(0x04E4));
        QCOMPARE(back.tables.first().entries.first().second, QStringLiteral("a\\b\nc=d"));
    }

    void translationKeys_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("key");
        QTest::newRow("en-US 1252") << 0x0409 << 0x04E4 << QStringLiteral("040904e4");
        QTest::newRow("de-DE Unicode") << 0x0407 << 0x04B0 << QStringLiteral("040704b0");
        // Each half is written as four lowercase hex digits, zero padded: 0x9 and 0x0 give "0009"
        // and "0000".
        QTest::newRow("zero padded") << 0x9 << 0x0 << QStringLiteral("00090000");
    }
    void translationKeys()
    {
        QFETCH(int, language);
        QFETCH(int, codePage);
        QFETCH(QString, key);
        QCOMPARE(translationKey(quint16(language), quint16(codePage)), key);
    }

    void helpAddresses_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("address");
        // The address path comes from the product name. ASCII letters are lowered and each blank
        // turns into one hyphen, so two blanks give two. Non-ASCII letters are kept as they are,
        // capitals included.
        QTest::newRow("Ambrell") << QStringLiteral("Ambrell")
                                 << QStringLiteral("http://site.test/help/ambrell/");
        QTest::newRow("My Tool 2")
            << QStringLiteral("My Tool 2") << QStringLiteral("http://site.test/help/my-tool-2/");
        QTest::newRow("two blanks")
            << QStringLiteral("A  B") << QStringLiteral("http://site.test/help/a--b/");
        QTest::newRow("non-ASCII kept")
            << QStringLiteral("Ünï Çode") << QStringLiteral("http://site.test/help/Ünï-Çode/");
    }
    void helpAddresses()
    {
        QFETCH(QString, product);
        QFETCH(QString, address);
        QCOMPARE(Site::helpAddress(QStringLiteral("site.test"), product), address);
    }

    void siteHostFromEnvironment()
    {
        // The environment variable overrides the built-in host. Once it is unset the default comes
        // back, so the value is not cached between calls.
        qputenv("AMBRELL_SITE", "127.0.0.1:8080");
        QCOMPARE(Site::host(), QStringLiteral("127.0.0.1:8080"));
        qunsetenv("AMBRELL_SITE");
        QCOMPARE(Site::host(), QStringLiteral("www.norvelt.example"));
    }

    void fileNameBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("faithful");
        QTest::addColumn<QString>("shown");
        // A faithful name's UTF-8 is exactly the bytes read. Unfaithful names still encode back to
        // the same bytes, and escapeControls shows each undecodable byte as a \x escape of its hex
        // value.
        QTest::newRow("ASCII") << QByteArray("/v/clip.mp4") << true << "/v/clip.mp4";
        QTest::newRow("UTF-8") << QByteArray("/v/\xc3\xa9t\xc3\xa9 \xf0\x9f\x8e\xac.mp4") << true
                               << QString::fromUtf8("/v/\xc3\xa9t\xc3\xa9 \xf0\x9f\x8e\xac.mp4");
        QTest::newRow("invalid bytes")
            << QByteArray("/v/\xff\xfe.mp4") << false << "/v/\\xff\\xfe.mp4";
        // Malformed UTF-8 forms (overlong, encoded surrogate, cut short) are undecodable just like
        // stray bytes, and are escaped byte by byte.
        QTest::newRow("overlong slash")
            << QByteArray("/v/\xc0\xaf.mp4") << false << "/v/\\xc0\\xaf.mp4";
        QTest::newRow("encoded surrogate")
            << QByteArray("/v/\xed\xa0\x80.mp4") << false << "/v/\\xed\\xa0\\x80.mp4";
        QTest::newRow("cut sequence") << QByteArray("/v/a\xe2\x82") << false << "/v/a\\xe2\\x82";
        // What a lossy decoder would have made of "\xff": a valid name, but
        // not necessarily the file meant.
        QTest::newRow("replacement character") << QByteArray("/v/\xef\xbf\xbd.mp4") << false
                                               << QString::fromUtf8("/v/\xef\xbf\xbd.mp4");
        // Control characters are escaped only for display and leave the name faithful. Tab and
        // newline get letter escapes, and a backslash is doubled so escapes stay unambiguous.
        // Other controls show as the hex of their UTF-8 bytes.
        QTest::newRow("controls") << QByteArray("a\tb\nc\\d\re\x7f\xc2\x9b.mp4") << true
                                  << "a\\tb\\nc\\\\d\\x0de\\x7f\\xc2\\x9b.mp4";
    }
    void fileNameBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, faithful);
        QFETCH(QString, shown);
        const QString name = decodeFileName(bytes);
        QCOMPARE(isFaithfulFileName(name), faithful);
        QCOMPARE(escapeControls(name), shown);
        QCOMPARE(encodeFileName(name), bytes); // back to the very file
        // The plain UTF-8 check applies only to faithful names, whose string is exactly the bytes
        // read as UTF-8.
        if (faithful)
            QCOMPARE(name.toUtf8(), bytes);
    }

    void undecodableNamesStayDistinct()
    {
        // Two different undecodable bytes must decode to different strings, and neither may equal
        // a genuine replacement character. Otherwise distinct files would end up sharing one name.
        QVERIFY(decodeFileName("\xff.mp4") != decodeFileName("\xfe.mp4"));
        QVERIFY(decodeFileName("\xff.mp4") != decodeFileName("\xef\xbf\xbd.mp4"));
    }

    void installedNames()
    {
        QCOMPARE(InstallPaths::appId(), QStringLiteral("example.norvelt.Ambrell"));
        // For /usr/bin, two candidates come back in this order: the file in that directory, then
        // one under /usr/share/doc.
        QCOMPARE(InstallPaths::licenseFiles(QStringLiteral("/usr/bin")),
                 (QStringList{QStringLiteral("/usr/bin/license.txt"),
                              QStringLiteral("/usr/share/doc/ambrell/license.txt")}));
    }
};

QTEST_GUILESS_MAIN(TestAppCore)
#include "tst_core.moc"
