// Runs on a private session bus (dbus-run-session): the program's name there
// belongs to this test alone.
#include "app/singlewindow.h"
#include "core/installpaths.h"
#include "localservice.h"
#include "mediafixtures.h"
#include "platform/applicationservice.h"
#include "platform/windowmark.h"
#include "platform/windowactivation.h"
#include "testwindow.h"
#include "windowrows.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace {

// Holds the program's name and takes every call, but never answers: a
// window that hangs.
class SilentHolder : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public slots:
    void Activate(const QVariantMap &) { setDelayedReply(true); }
    void Open(const QStringList &, const QVariantMap &) { setDelayedReply(true); }
};

QProcessEnvironment programEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

uint nameOwnerPid()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    const QDBusReply<QString> owner = bus->serviceOwner(InstallPaths::appId());
    return owner.isValid() ? bus->servicePid(owner.value()).value() : 0;
}

} // namespace

class TestSingleWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // How long a program that failed is given to finish its report.
    static constexpr int kReportMs = 120000;

    bool finished(QProcess &program, int timeoutMs = 20000)
    {
        // Waits with the event loop running: this process may be the window
        // the other one talks to.
        (void)QTest::qWaitFor([&program] { return program.state() == QProcess::NotRunning; },
                              timeoutMs);
        return program.state() == QProcess::NotRunning &&
               program.exitStatus() == QProcess::NormalExit;
    }

    // True when `program` ends with 0 within `timeoutMs`. Otherwise its whole
    // standard error is printed, read to the end: a crashing program may
    // still be writing its stack (a sanitizer symbolises slowly) when the
    // wait is over.
    bool endsWithZero(QProcess &program, int timeoutMs = 20000)
    {
        if (finished(program, timeoutMs) && program.exitCode() == 0)
            return true;
        if (!finished(program, kReportMs)) {
            program.kill();
            program.waitForFinished(kReportMs);
        }
        const QByteArray errors = program.readAllStandardError();
        std::fprintf(stderr, "--- standard error of %s (%s, exit code %d) ---\n%s\n--- end ---\n",
                     qPrintable(program.program()),
                     program.exitStatus() == QProcess::CrashExit ? "crashed" : "ended",
                     program.exitCode(), errors.constData());
        return false;
    }

private slots:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus: run under dbus-run-session");
        // A runtime folder of this test's own: the window mark there tells
        // the launcher whether to ask at all (a silent holder has none).
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("runtime")));
        qputenv("XDG_RUNTIME_DIR", m_dir.filePath(QStringLiteral("runtime")).toUtf8());
        const QString clip = Fixtures::sharedClip();
        QVERIFY(!clip.isEmpty());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("sub")));
        for (const char *name : {"a.mp4", "b phone é.mp4", "sub/c.mp4"})
            QVERIFY(QFile::copy(clip, m_dir.filePath(QString::fromUtf8(name))));
    }

    void objectPathFollowsTheAppId_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "example.norvelt.Ambrell"
                               << "/example/norvelt/Ambrell";
        QTest::newRow("dash") << "uk.co.my-site.Ambrell"
                              << "/uk/co/my_site/Ambrell";
        QTest::newRow("digits") << "_1._0._0._127.Ambrell"
                                << "/_1/_0/_0/_127/Ambrell";
    }
    void objectPathFollowsTheAppId()
    {
        QFETCH(QString, appId);
        QFETCH(QString, path);
        QCOMPARE(Platform::ApplicationService::objectPath(appId), path);
    }

    void startupIdTime_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<uint>("time");
        QTest::newRow("with time") << "xfce4-panel-1234-host-ambrell-0_TIME5678901" << 5678901u;
        QTest::newRow("without") << "kwin-1234-host" << 0u;
        QTest::newRow("empty") << "" << 0u;
    }
    void startupIdTime()
    {
        QFETCH(QString, id);
        QFETCH(uint, time);
        QCOMPARE(Platform::startupIdTime(id), time);
    }

    // The window here, a real second start: its files (relative ones taken
    // in its own working folder) are listed as a drop lists them, the window
    // comes to the front, and the second start ends with 0.
    void secondStartHandsOver_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("listed");
        const QString dir = QDir(m_dir.path()).canonicalPath();
        QTest::newRow("files") << QStringList{QStringLiteral("b phone é.mp4"),
                                              QStringLiteral("sub/c.mp4"), dir + "/a.mp4"}
                               << QStringList{dir + QStringLiteral("/b phone é.mp4"),
                                              dir + "/sub/c.mp4", dir + "/a.mp4"};
        QTest::newRow("folder") << QStringList{QStringLiteral("sub")}
                                << QStringList{dir + "/sub/c.mp4"};
        QTest::newRow("no files: to the front") << QStringList{} << QStringList{};
    }
    void secondStartHandsOver()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, listed);
        MainWindow window(programIdentity());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(SingleWindow::serve(window));
        QWidget elsewhere; // where the user was when the second start came
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY(elsewhere.isActiveWindow());

        QProcess second;
        QProcessEnvironment env = programEnvironment();
        env.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("test-1_TIME42"));
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(QDir(m_dir.path()).canonicalPath());
        second.start(QStringLiteral(AMBRELL_BIN), arguments);
        QVERIFY(endsWithZero(second));
        QTRY_COMPARE(WindowRows::listed(window), listed);
        QTRY_VERIFY(window.isActiveWindow());
    }

    // Without a window that answers, a start opens its own: its update
    // check's request shows the window is up.
    void startsAloneWithoutAnAnswer_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::newRow("no session bus") << "no bus";
        QTest::newRow("nobody holds the name") << "none";
        QTest::newRow("holder does not answer") << "silent";
    }
    void startsAloneWithoutAnAnswer()
    {
        QFETCH(QString, holder);
        LocalService service;
        QVERIFY(service.start());
        service.reply(QStringLiteral("<result>0</result>"));
        SilentHolder silent;
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QString path = Platform::ApplicationService::objectPath(InstallPaths::appId());
        if (holder == QLatin1String("silent")) {
            QVERIFY(bus.registerObject(path, &silent, QDBusConnection::ExportAllSlots));
            QVERIFY(bus.registerService(InstallPaths::appId()));
        }
        QProcessEnvironment env = programEnvironment();
        env.insert(QStringLiteral("AMBRELL_SITE"), service.host());
        if (holder == QLatin1String("no bus"))
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus")));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(m_dir.path());
        program.start(QStringLiteral(AMBRELL_BIN), {QStringLiteral("a.mp4")});
        QTRY_VERIFY_WITH_TIMEOUT(!service.requests().isEmpty(), 20000);
        QCOMPARE(program.state(), QProcess::Running);
        if (holder == QLatin1String("none")) // and it serves the next start
            QTRY_COMPARE(nameOwnerPid(), uint(program.processId()));
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(endsWithZero(program));
        if (holder == QLatin1String("silent")) {
            bus.unregisterService(InstallPaths::appId());
            bus.unregisterObject(path);
        }
    }

    // Both real: the first program holds the name, the second hands over
    // and ends with 0 while the first goes on.
    void twoRealPrograms()
    {
        LocalService service;
        QVERIFY(service.start());
        service.reply(QStringLiteral("<result>0</result>"));
        QProcessEnvironment env = programEnvironment();
        env.insert(QStringLiteral("AMBRELL_SITE"), service.host());
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(AMBRELL_BIN), {});
        QTRY_COMPARE_WITH_TIMEOUT(nameOwnerPid(), uint(first.processId()), 20000);
        const std::string appId = InstallPaths::appId().toStdString();
        QVERIFY(Platform::WindowMark::mayBeHeld(appId));
        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(m_dir.path());
        second.start(QStringLiteral(AMBRELL_BIN), {QStringLiteral("a.mp4")});
        QVERIFY(endsWithZero(second));
        QCOMPARE(first.state(), QProcess::Running);
        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(endsWithZero(first));
        // The next start opens its window without asking anyone.
        QVERIFY(!Platform::WindowMark::mayBeHeld(appId));
    }
};

QTEST_MAIN(TestSingleWindow)
#include "tst_singlewindow.moc"
