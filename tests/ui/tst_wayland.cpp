// Runs under a headless Weston (support/underweston.sh) on a private session
// bus with the stand-in notification service: the window, the About window
// and the update check as a Wayland desktop shows them.
#include "findpart.h"
#include "localservice.h"
#include "testwindow.h"
#include "ui/aboutdialog.h"
#include "urlcatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QDBusMessage recorderCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                          QStringLiteral("/Recorder"),
                                          QStringLiteral("org.ambrell.TestRecorder"), method);
}

QStringList notifications()
{
    const QDBusReply<QStringList> reply =
        QDBusConnection::sessionBus().call(recorderCall(QStringLiteral("notifications")));
    return reply.isValid() ? reply.value() : QStringList{QStringLiteral("no reply")};
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT
    QProcess m_notifications;
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        m_notifications.start(QStringLiteral(FAKE_NOTIFICATIONS), {});
        QVERIFY(m_notifications.waitForReadyRead(10000));
        QCOMPARE(m_notifications.readLine().trimmed(), QByteArray("ready"));
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    void cleanupTestCase()
    {
        m_notifications.kill();
        m_notifications.waitForFinished();
    }

    void windowOpens()
    {
        MainWindow form(programIdentity());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.windowHandle()->handle()); // a real Wayland surface
        form.addJob(QStringLiteral("/videos/clip.mp4"));
        QCOMPARE(form.jobList().count(), 1);
    }

    // Pressing on the About window's body and moving hands the move to the
    // compositor; the window stays open, whole, and closes as ever.
    void aboutWindowOpensAndDrags()
    {
        AboutDialog about(programIdentity().identity);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QSize size = about.size();
        QTest::mousePress(&about, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(&about, QPoint(40, 30));
        QTest::mouseRelease(&about, Qt::LeftButton, {}, QPoint(40, 30));
        QVERIFY(about.isVisible());
        QCOMPARE(about.size(), size);
        about.close();
        QVERIFY(!about.isVisible());
    }

    // The notice cannot be put in a corner here: the new version comes as a
    // desktop notification whose Download opens the same address.
    void updateComesAsANotification_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Download button") << "download";
        QTest::newRow("click on the notification") << "default";
    }
    void updateComesAsANotification()
    {
        QFETCH(QString, action);
        LocalService service;
        QVERIFY(service.start());
        const QString download = QStringLiteral("http://%1/dl").arg(service.host());
        service.reply(QStringLiteral("<version>9.9</version>\n<url>%1</url>\n\n<result>1</result>")
                          .arg(download));
        qputenv("AMBRELL_SITE", service.host().toUtf8());
        const int before = notifications().size();
        MainWindow form(programIdentity());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY_WITH_TIMEOUT(form.updateWatch().notifiedOnDesktop(), 30000);
        QVERIFY(!form.updateWatch().notice());
        QTRY_COMPARE(notifications().size(), before + 1);
        const QStringList fields = notifications().last().split(u'\t');
        // app name, icon, summary, body, actions, desktop entry, picture
        QCOMPARE(fields.value(2), QStringLiteral("Update available"));
        QCOMPARE(fields.value(3), QStringLiteral("Click to download Ambrell 9.9"));
        QCOMPARE(fields.value(4), QStringLiteral("default,Download,download,Download"));

        UrlCatcher catcher;
        QDBusMessage click = recorderCall(QStringLiteral("clickAction"));
        click << uint(before + 1) << action;
        QDBusConnection::sessionBus().call(click);
        QTRY_COMPARE(catcher.opened, QList<QUrl>{QUrl(download)});
    }
};

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
