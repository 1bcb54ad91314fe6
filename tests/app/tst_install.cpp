// The install tree as a desktop and a packager see it: every file in its
// GNU place, checked by the freedesktop validators and man.
#include "convert/intake/droppedfiles.h"
#include "core/installpaths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every installed file name below that carries the app id is built from this string.
const QString appId = QStringLiteral("example.norvelt.Ambrell");

// code is -1 when the process crashed or never finished; out and err hold its output decoded as
// UTF-8.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &args,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    // Allows two minutes. A timeout or failed start returns the default Run, code -1 with empty
    // output, which every caller treats as failure.
    if (!p.waitForFinished(120000))
        return {};
    // A crash gives -1 instead of whatever exit code QProcess holds.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// Installs the build once into a temporary DESTDIR, then checks the installed tree under m_root.
class TestInstall : public QObject
{
    Q_OBJECT
    QTemporaryDir m_destDir;
    QString m_root; // the prefix inside DESTDIR

    // Joins a prefix-relative path such as "bin/ambrell-cli" onto m_root.
    QString installed(const QString &relative) const { return m_root + u'/' + relative; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_destDir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_destDir.path());
        // With DESTDIR set and prefix /usr, files land under DESTDIR/usr, which is why m_root
        // appends /usr.
        const Run r = run(QStringLiteral(CMAKE_COMMAND_PATH),
                          {QStringLiteral("--install"), QStringLiteral(BUILD_DIR),
                           QStringLiteral("--prefix"), QStringLiteral("/usr")},
                          env);
        // A failure here stops the whole run and shows cmake's error output instead of one
        // missing-file failure per test.
        QVERIFY2(r.code == 0, qPrintable(r.err));
        m_root = m_destDir.path() + QStringLiteral("/usr");
    }

    void everyFileInItsPlace_data()
    {
        QTest::addColumn<QString>("path");
        QStringList paths = {
            QStringLiteral("bin/ambrell"),
            QStringLiteral("bin/ambrell-window"),
            QStringLiteral("bin/ambrell-cli"),
            QStringLiteral("libexec/ambrell/ambrell-post"),
            QStringLiteral("share/applications/%1.desktop").arg(appId),
            QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId),
            QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId),
            QStringLiteral("share/man/man1/ambrell.1"),
            QStringLiteral("share/man/man1/ambrell-cli.1"),
            QStringLiteral("share/man/man1/ambrell-window.1"),
            QStringLiteral("share/doc/ambrell/license.txt"),
            QStringLiteral("share/dbus-1/services/%1.service").arg(appId),
        };
        // Each size adds one row: 48 gives share/icons/hicolor/48x48/apps/<app id>.png.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            paths << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
        // Each language adds one row for its translations/ambrell_<language>.qm file.
        for (const char *language : {"de", "es", "fr", "it", "pt_BR", "tr"})
            paths << QStringLiteral("share/ambrell/translations/ambrell_%1.qm")
                         .arg(QLatin1String(language));
        // The path itself names the row, so a failure points at the file in question.
        for (const QString &path : paths)
            QTest::newRow(qPrintable(path)) << path;
    }
    void everyFileInItsPlace()
    {
        QFETCH(QString, path);
        const QFileInfo file(installed(path));
        // An empty file fails too, so a zero-byte placeholder is not enough.
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(file.filePath()));
        // Only files in bin and libexec must be executable.
        if (path.startsWith(QLatin1String("bin/")) || path.startsWith(QLatin1String("libexec/")))
            QVERIFY(file.isExecutable());
        if (path.endsWith(QLatin1String(".png"))) {
            const QImage icon(file.filePath());
            // Section 3 of "share/icons/hicolor/48x48/apps/x.png" is "48x48", and its part before
            // 'x' is 48, the width and height the image must have.
            const int size = path.section(u'/', 3, 3).section(u'x', 0, 0).toInt();
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    void nothingButProgramsInBin()
    {
        // An exact list, sorted by name as entryList returns it by default, so any extra file in
        // bin fails the test.
        QCOMPARE(QDir(installed(QStringLiteral("bin"))).entryList(QDir::Files),
                 (QStringList{QStringLiteral("ambrell"), QStringLiteral("ambrell-cli"),
                              QStringLiteral("ambrell-window")}));
    }

    // The installed window finds its post helper from where it is; the
    // helper, run by hand, says what it is for.
    void installedWindowFindsThePostHelper()
    {
        // The test expects the second candidate for a program in bin to be the libexec path.
        // value() gives an empty string when the list is shorter, so the comparison fails instead
        // of crashing.
        const QStringList files = InstallPaths::helperFiles(
            installed(QStringLiteral("bin")), QStringLiteral("ambrell-post"));
        QCOMPARE(QFileInfo(files.value(1)).canonicalFilePath(),
                 QFileInfo(installed(QStringLiteral("libexec/ambrell/ambrell-post")))
                     .canonicalFilePath());
        QProcess helper;
        helper.start(files.value(1), {});
        QVERIFY(helper.waitForStarted());
        // With standard input closed, a helper that reads it sees end of file instead of waiting
        // until the timeout.
        helper.closeWriteChannel();
        QVERIFY(helper.waitForFinished(20000));
        // Run by hand, the helper must exit with 2 and say on standard error that it is run by
        // ambrell.
        QCOMPARE(helper.exitCode(), 2);
        QVERIFY(helper.readAllStandardError().contains("run by ambrell"));
    }

    // The installed program finds its translations from where it is.
    void installedCliSpeaksTheLanguage()
    {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LANGUAGE=de asks for German, so the German usage line shows that a translation was found
        // relative to the installed binary.
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        cli.setProcessEnvironment(env);
        cli.start(installed(QStringLiteral("bin/ambrell-cli")), {QStringLiteral("--help")});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY2(QString::fromUtf8(cli.readAllStandardOutput())
                     .contains(QStringLiteral("Aufruf: ambrell-cli")),
                 "no German help");
    }

    void desktopEntry()
    {
        const QString path = installed(QStringLiteral("share/applications/%1.desktop").arg(appId));
        const Run r = run(QStringLiteral("desktop-file-validate"), {path});
        // The validator can print hints and still exit 0, so its output must also be empty.
        QVERIFY2(r.code == 0 && r.out.isEmpty(), qPrintable(r.out + r.err));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QHash<QString, QString> entry;
        // Splits each line at its first '='. A repeated key keeps its last value, and localized
        // keys such as Name[de] stay separate keys.
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QString text = QString::fromUtf8(line);
            if (text.contains(u'='))
                entry.insert(text.section(u'=', 0, 0), text.section(u'=', 1));
        }
        QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("ambrell %F"));
        QCOMPARE(entry.value(QStringLiteral("DBusActivatable")), QStringLiteral("true"));
        QCOMPARE(entry.value(QStringLiteral("Icon")), appId);
        QCOMPARE(entry.value(QStringLiteral("GenericName")), QStringLiteral("Video Converter"));
        QCOMPARE(entry.value(QStringLiteral("Categories")),
                 QStringLiteral("AudioVideo;Video;AudioVideoEditing;"));
        const QString types = entry.value(QStringLiteral("MimeType"));
        // MimeType is a ';'-separated list with a trailing ';', so each type is checked for
        // membership instead of comparing the whole string.
        for (const char *type : {"video/mp4", "video/webm", "video/x-matroska", "video/x-msvideo",
                                 "video/mpeg", "video/quicktime", "video/x-ms-wmv", "image/gif",
                                 "video/mp2t", "application/vnd.apple.mpegurl", "video/x-flv"})
            QVERIFY2(types.split(u';').contains(QLatin1String(type)), type);
    }

    // Launchers that start the program over the bus find it under the app
    // id, at the installed path.
    void busService()
    {
        QFile file(installed(QStringLiteral("share/dbus-1/services/%1.service").arg(appId)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared whole, so Exec must be exactly /usr/bin/ambrell and the file must end with a
        // single newline.
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QStringLiteral("[D-BUS Service]\nName=%1\nExec=/usr/bin/ambrell\n").arg(appId));
    }

    void appStreamData()
    {
        const QString path = installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId));
        // --no-net keeps the validator from checking links over the network.
        const Run r = run(QStringLiteral("appstreamcli"),
                          {QStringLiteral("validate"), QStringLiteral("--no-net"), path});
        QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        // Plain substring checks on the raw XML; the release pattern includes the closing quote,
        // so the version must match exactly.
        for (const QString &part :
             {QStringLiteral("<id>%1</id>").arg(appId),
              QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(appId),
              QStringLiteral("<release version=\"2.5.0\""),
              QStringLiteral("<binary>ambrell</binary>"),
              QStringLiteral("<binary>ambrell-cli</binary>"), QStringLiteral("<content_rating"),
              QStringLiteral("<caption>")})
            QVERIFY2(xml.contains(part), qPrintable(part));
    }

    void manPagesRender_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        // The name column is the start of the rendered NAME line, so the ambrell page must list
        // both programs.
        QTest::newRow("ambrell") << QStringLiteral("ambrell.1")
                                 << QStringLiteral("ambrell, ambrell-window - ");
        QTest::newRow("ambrell-cli")
            << QStringLiteral("ambrell-cli.1") << QStringLiteral("ambrell-cli - ");
    }
    void manPagesRender()
    {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // MANPAGER=cat sends the rendered page to standard output instead of a pager, and MANWIDTH
        // fixes the layout at 80 columns.
        env.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        // -l renders the given file instead of searching the manual path; with --warnings, any
        // markup warning lands on standard error, which must stay empty.
        const Run r = run(QStringLiteral("man"),
                          {QStringLiteral("--warnings"), QStringLiteral("-l"),
                           installed(QStringLiteral("share/man/man1/") + page)},
                          env);
        QVERIFY2(r.code == 0 && r.err.isEmpty(), qPrintable(r.err));
        for (const QString &part : {QStringLiteral("NAME"), name, QStringLiteral("SYNOPSIS"),
                                    QStringLiteral("DESCRIPTION"), QStringLiteral("SEE ALSO")})
            QVERIFY2(r.out.contains(part), qPrintable(part));
    }

    // What the pages say about files and the environment matches the program:
    // every extension it accepts, the places it reads and writes, the
    // variables it looks at.
    void manPagesMatchTheProgram_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("mentions");
        // Each mention is searched as a substring of the page source; ".B NAME" requires the
        // variable on a bold request line.
        QTest::newRow("ambrell") << QStringLiteral("ambrell.1")
                                 << QStringList{
                                        QStringLiteral("$XDG_CONFIG_HOME/ambrell/ambrell.conf"),
                                        QStringLiteral("$XDG_STATE_HOME/ambrell/joblist.json"),
                                        QStringLiteral("$XDG_CACHE_HOME/ambrell/"),
                                        QStringLiteral(".B XDG_CONFIG_HOME"),
                                        QStringLiteral(".B XDG_STATE_HOME"),
                                        QStringLiteral(".B XDG_CACHE_HOME"),
                                        QStringLiteral(".B PATH"),
                                        QStringLiteral(".B AMBRELL_SITE")};
        QTest::newRow("ambrell-cli")
            << QStringLiteral("ambrell-cli.1")
            << QStringList{QStringLiteral("$XDG_CACHE_HOME/ambrell/encoders.json"),
                           QStringLiteral(".B XDG_CACHE_HOME"), QStringLiteral(".B PATH")};
    }
    void manPagesMatchTheProgram()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, mentions);
        QFile file(installed(QStringLiteral("share/man/man1/") + page));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Each extension from videoExtensions() must follow a line start, whitespace, '(' or '&',
        // and end at a word boundary. The '&' admits roff's "\&" before a leading dot. ".mkv"
        // matches in "such as .mkv," but not in "x.mkv".
        for (const QString &extension : videoExtensions())
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("(^|[\\s(&])") +
                                                      QRegularExpression::escape(extension) +
                                                      QStringLiteral("\\b"))),
                     qPrintable(extension));
        for (const QString &mention : mentions)
            QVERIFY2(text.contains(mention), qPrintable(mention));
        // A page that names that registry path must also contain the words "earlier version"
        // somewhere in it.
        QVERIFY(!text.contains(QLatin1String("SOFTWARE/Microsoft")) ||
                text.contains(QLatin1String("earlier version")));
    }
};

// Runs the tests under a QCoreApplication instead of a GUI application.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
