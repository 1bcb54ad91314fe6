// The Debian package that scripts/package.sh makes from debian/: what it
// declares, what it holds, how its programs are built, and that it installs
// into and leaves a throwaway root cleanly. The package itself takes minutes
// to build, so this test reads the one in dist/ (or $AMBRELL_DEB_DIR) and is
// skipped when there is none; CI makes it first.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int code = -1;
    QString out;
};

Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(300000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAll())};
}

QString field(const QString &control, const QString &name)
{
    const QRegularExpression line(u'^' + name + QStringLiteral(": (.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(control).captured(1);
}

const QString kVersion = QStringLiteral(AMBRELL_VERSION "-1");

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT
    QString m_deb;
    QString m_dbgsym;
    QTemporaryDir m_unpacked;

    void needPackage()
    {
        if (m_deb.isEmpty())
            QSKIP("no ambrell_" AMBRELL_VERSION "-1_*.deb in dist/: bash scripts/package.sh "
                  "makes one");
    }

private slots:
    // The package's version comes from debian/changelog; the programs'
    // from CMake: the two must name the same release.
    void changelogNamesTheProjectVersion()
    {
        const Run r = run(QStringLiteral("dpkg-parsechangelog"),
                          {QStringLiteral("-l"), QStringLiteral(SOURCE_DIR "/debian/changelog"),
                           QStringLiteral("-S"), QStringLiteral("Version")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out.trimmed(), kVersion);
    }

    void initTestCase()
    {
        QString folder = qEnvironmentVariable("AMBRELL_DEB_DIR");
        if (folder.isEmpty())
            folder = QStringLiteral(SOURCE_DIR "/dist");
        const QDir dist(folder);
        const QStringList debs =
            dist.entryList({QStringLiteral("ambrell_%1_*.deb").arg(kVersion)}, QDir::Files);
        const QStringList dbgsyms =
            dist.entryList({QStringLiteral("ambrell-dbgsym_%1_*.*deb").arg(kVersion)}, QDir::Files);
        if (debs.size() == 1 && dbgsyms.size() == 1) {
            m_deb = dist.filePath(debs.first());
            m_dbgsym = dist.filePath(dbgsyms.first());
            QVERIFY(m_unpacked.isValid());
            QCOMPARE(
                run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_unpacked.path()})
                    .code,
                0);
        }
    }

    void declares()
    {
        needPackage();
        const Run r = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb});
        QCOMPARE(r.code, 0);
        QCOMPARE(field(r.out, QStringLiteral("Package")), QStringLiteral("ambrell"));
        QCOMPARE(field(r.out, QStringLiteral("Version")), kVersion);
        QCOMPARE(field(r.out, QStringLiteral("Recommends")),
                 QStringLiteral("qt6-wayland, qt6-translations-l10n"));
        const QStringList depends =
            field(r.out, QStringLiteral("Depends")).split(QStringLiteral(", "));
        // From dpkg-shlibdeps, with versions; then what is only started or
        // loaded at run time: the encoder and Qt's SVG plugins.
        for (const char *name : {"libc6 (>=", "libqt6widgets6 (>=", "libqt6core6 (>=",
                                 "libqt6dbus6 (>=", "libcurl4 (>=", "libpcre2-16-0 (>="})
            QVERIFY2(depends.filter(QLatin1String(name)).size() == 1,
                     qPrintable(name + (u'\n' + depends.join(u'\n'))));
        QVERIFY(depends.contains(QStringLiteral("ffmpeg")));
        QVERIFY(depends.contains(QStringLiteral("libqt6svg6")));
    }

    void holds_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path :
             {"usr/bin/ambrell", "usr/bin/ambrell-window", "usr/bin/ambrell-cli",
              "usr/libexec/ambrell/ambrell-post",
              "usr/share/applications/example.norvelt.Ambrell.desktop",
              "usr/share/metainfo/example.norvelt.Ambrell.metainfo.xml",
              "usr/share/icons/hicolor/scalable/apps/example.norvelt.Ambrell.svg",
              "usr/share/icons/hicolor/48x48/apps/example.norvelt.Ambrell.png",
              "usr/share/man/man1/ambrell.1.gz", "usr/share/man/man1/ambrell-cli.1.gz",
              "usr/share/man/man1/ambrell-window.1.gz", "usr/share/doc/ambrell/copyright",
              "usr/share/doc/ambrell/changelog.Debian.gz",
              "usr/share/ambrell/translations/ambrell_de.qm",
              "usr/share/ambrell/translations/ambrell_tr.qm",
              "usr/share/dbus-1/services/example.norvelt.Ambrell.service"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void holds()
    {
        needPackage();
        QFETCH(QString, path);
        QVERIFY2(QFileInfo(m_unpacked.filePath(path)).isFile(), qPrintable(path));
    }

    // Debian's hardened flags reached every program, and their symbols are in
    // the -dbgsym package under the same build ids. Fortified calls show only
    // where the compiler could not prove a call safe, which need not be so in
    // ambrell-cli, the launcher and the post helper.
    void hardenedWithSymbolsApart_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("fortifiedCalls");
        QTest::newRow("ambrell") << QStringLiteral("usr/bin/ambrell") << false;
        QTest::newRow("ambrell-window") << QStringLiteral("usr/bin/ambrell-window") << true;
        QTest::newRow("ambrell-cli") << QStringLiteral("usr/bin/ambrell-cli") << false;
        QTest::newRow("ambrell-post") << QStringLiteral("usr/libexec/ambrell/ambrell-post")
                                      << false;
    }
    void hardenedWithSymbolsApart()
    {
        needPackage();
        QFETCH(QString, program);
        QFETCH(bool, fortifiedCalls);
        const QString file = m_unpacked.filePath(program);
        // Debian 12's dpkg has no stack clash or branch protection to check.
        const Run check = run(QStringLiteral("hardening-check"), {file});
        QStringList lines = {QStringLiteral("Position Independent Executable: yes"),
                             QStringLiteral("Stack protected: yes"),
                             QStringLiteral("Read-only relocations: yes"),
                             QStringLiteral("Immediate binding: yes")};
        if (fortifiedCalls)
            lines << QStringLiteral("Fortify Source functions: yes");
        for (const QString &line : lines)
            QVERIFY2(check.out.contains(line), qPrintable(check.out));

        const Run notes = run(QStringLiteral("readelf"), {QStringLiteral("-n"), file});
        const QString buildId = QRegularExpression(QStringLiteral("Build ID: ([0-9a-f]+)"))
                                    .match(notes.out)
                                    .captured(1);
        QVERIFY2(buildId.size() > 2, qPrintable(notes.out));
        const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_dbgsym});
        QVERIFY(contents.out.contains(QStringLiteral("./usr/lib/debug/.build-id/%1/%2.debug")
                                          .arg(buildId.left(2), buildId.mid(2))));
        const Run sections = run(QStringLiteral("readelf"), {QStringLiteral("-S"), file});
        QVERIFY(!sections.out.contains(QLatin1String(".debug_info")));
        // The version block the window reads its identity from survives
        // stripping; the launcher carries it too, for the desktop's file info.
        QCOMPARE(sections.out.contains(QLatin1String(".ambrell_version")),
                 program.endsWith(QLatin1String("/ambrell")) ||
                     program.endsWith(QLatin1String("-window")));
    }

    // dpkg with a root of its own: installed without the dependencies (they
    // are the host's), the programs run from there, and a purge leaves
    // nothing but dpkg's own records.
    void installsAndPurgesInAThrowawayRoot()
    {
        needPackage();
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString admin = root.filePath(QStringLiteral("var/lib/dpkg"));
        for (const char *folder : {"info", "updates", "triggers"})
            QVERIFY(QDir().mkpath(admin + u'/' + QLatin1String(folder)));
        QFile status(admin + QStringLiteral("/status"));
        QVERIFY(status.open(QIODevice::WriteOnly));
        status.close();
        const QStringList dpkg = {QStringLiteral("--root=") + root.path(),
                                  QStringLiteral("--force-depends"),
                                  QStringLiteral("--force-not-root")};

        Run r = run(QStringLiteral("dpkg"), dpkg + QStringList{QStringLiteral("-i"), m_deb});
        QVERIFY2(r.code == 0, qPrintable(r.out));
        r = run(root.filePath(QStringLiteral("usr/bin/ambrell-cli")),
                {QStringLiteral("--version")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("ambrell-cli (Ambrell) " AMBRELL_VERSION "\n"));
        r = run(QStringLiteral("man"),
                {QStringLiteral("--warnings"), QStringLiteral("-l"),
                 root.filePath(QStringLiteral("usr/share/man/man1/ambrell.1.gz"))});
        QVERIFY2(r.code == 0 && r.out.contains(QLatin1String("ambrell.conf")), qPrintable(r.out));

        r = run(QStringLiteral("dpkg"),
                dpkg + QStringList{QStringLiteral("-P"), QStringLiteral("ambrell")});
        QVERIFY2(r.code == 0, qPrintable(r.out));
        const Run left = run(QStringLiteral("find"),
                             {root.path(), QStringLiteral("-mindepth"), QStringLiteral("1"),
                              QStringLiteral("-path"), admin, QStringLiteral("-prune"),
                              QStringLiteral("-o"), QStringLiteral("-print")});
        QCOMPARE(left.out, root.filePath(QStringLiteral("var")) + u'\n' +
                               root.filePath(QStringLiteral("var/lib")) + u'\n');
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
