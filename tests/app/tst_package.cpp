// The Debian package made by cpack: what it depends on and what it holds.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString output(const QString &program, const QStringList &args, int *code)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(300000)) {
        *code = -1;
        return {};
    }
    *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_out;
    QString m_deb;

private slots:
    void initTestCase()
    {
        int code = 0;
        const QString log =
            output(QStringLiteral(CPACK_COMMAND_PATH),
                   {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_out.path(),
                    QStringLiteral("--config"), QStringLiteral(BUILD_DIR "/CPackConfig.cmake")},
                   &code);
        QVERIFY2(code == 0, qPrintable(log));
        const QStringList debs =
            QDir(m_out.path()).entryList({QStringLiteral("ambrell_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_deb = m_out.filePath(debs.first());
        QVERIFY2(debs.first().startsWith(QLatin1String("ambrell_2.5.0_")), qPrintable(m_deb));
    }

    void dependsOnLinkedLibrariesAndTheEncoder()
    {
        int code = 0;
        const QString info =
            output(QStringLiteral("dpkg-deb"), {QStringLiteral("-I"), m_deb}, &code);
        QCOMPARE(code, 0);
        const QString depends = info.section(QStringLiteral(" Depends: "), 1).section(u'\n', 0, 0);
        QVERIFY2(!depends.isEmpty(), qPrintable(info));
        // From dpkg-shlibdeps: the libraries the programs link, with versions.
        for (const char *name :
             {"ffmpeg", "qt6-qpa-plugins", "libqt6svg6", "libc6 (>=", "libqt6widgets6 (>=",
              "libqt6core6 (>=", "libqt6dbus6 (>=", "libcurl4 (>=", "libpcre2-16-0 (>="})
            QVERIFY2(depends.contains(QLatin1String(name)), qPrintable(name + (u'\n' + depends)));
        QVERIFY(info.contains(QLatin1String(" Package: ambrell\n")));
        QVERIFY2(info.contains(QLatin1String(" Recommends: qt6-wayland\n")), qPrintable(info));
    }

    void holdsTheInstallTree()
    {
        int code = 0;
        const QString list =
            output(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_deb}, &code);
        QCOMPARE(code, 0);
        for (const char *path :
             {"./usr/bin/ambrell\n", "./usr/bin/ambrell-cli\n",
              "./usr/share/applications/example.norvelt.Ambrell.desktop\n",
              "./usr/share/metainfo/example.norvelt.Ambrell.metainfo.xml\n",
              "./usr/share/icons/hicolor/scalable/apps/example.norvelt.Ambrell.svg\n",
              "./usr/share/icons/hicolor/48x48/apps/example.norvelt.Ambrell.png\n",
              "./usr/share/man/man1/ambrell-cli.1\n", "./usr/share/doc/ambrell/license.txt\n",
              "./usr/share/dbus-1/services/example.norvelt.Ambrell.service\n"})
            QVERIFY2(list.contains(QLatin1String(path)), path);
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
