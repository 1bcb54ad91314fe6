// Runs on a private session bus (dbus-run-session) with a stand-in
// notification service, so nothing reaches the desktop of whoever runs it.
#include "mediafixtures.h"
#include "testwindow.h"
#include "urlcatcher.h"
#include "windowrows.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList recorded(const QString &what)
{
    // A call after the run: the bus delivers in order, so every message the
    // window sent before it has reached the stand-in.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/Recorder"),
        QStringLiteral("org.ambrell.TestRecorder"), what);
    const QDBusReply<QStringList> reply = QDBusConnection::sessionBus().call(call);
    return reply.isValid() ? reply.value() : QStringList{QStringLiteral("no reply")};
}

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT
    QString m_clip;
    QProcess m_service;
    QTemporaryDir m_dest;

    bool convertOnce(MainWindow &form)
    {
        part<QLineEdit>(form, "destinationEdit")->setText(m_dest.path());
        if (form.jobList().count() == 0)
            form.addJob(m_clip);
        return WindowRows::runToEnd(form);
    }

private slots:
    void initTestCase()
    {
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus: run under dbus-run-session");
        m_clip = Fixtures::sharedClip();
        QVERIFY(!m_clip.isEmpty());
        m_service.start(QStringLiteral(FAKE_NOTIFICATIONS), {});
        QVERIFY(m_service.waitForReadyRead(10000));
        QCOMPARE(m_service.readLine().trimmed(), QByteArray("ready"));
    }
    void cleanupTestCase()
    {
        m_service.kill();
        m_service.waitForFinished();
    }

    void inactiveWindowIsNotifiedOnceWithCounts()
    {
        MainWindow form(programIdentity());
        form.show();
        QWidget elsewhere; // the window the user is looking at instead
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY(elsewhere.isActiveWindow());
        QVERIFY(!form.isActiveWindow());
        const int before = recorded(QStringLiteral("notifications")).size();

        QVERIFY(convertOnce(form));
        const QStringList calls = recorded(QStringLiteral("notifications")).mid(before);
        QCOMPARE(calls.size(), 1);
        const QStringList fields = calls.first().split(u'\t');
        // app name, icon, summary, body, actions, desktop entry, picture
        QCOMPARE(fields.value(2), QStringLiteral("Conversion finished"));
        QCOMPARE(fields.value(3), QStringLiteral("1 converted, 0 failed"));
        QCOMPARE(fields.value(1), QStringLiteral("ambrell"));
        // Nothing failed: no "Show Failed".
        QCOMPARE(fields.value(4), QStringLiteral("default,Show,open-folder,Open Folder"));
        QCOMPARE(fields.value(6), QStringLiteral("image"));

        // The dock saw the batch's progress, then lost it at the end.
        const QStringList updates = recorded(QStringLiteral("launcherUpdates"));
        QVERIFY2(updates.size() >= 2, qPrintable(updates.join(u'|')));
        QCOMPARE(updates.last(), QStringLiteral("application://ambrell.desktop\thidden"));
        QVERIFY(updates.first().startsWith(QStringLiteral("application://ambrell.desktop\t0")));

        // A click on the notification brings the window forward.
        QDBusMessage click = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/Recorder"),
            QStringLiteral("org.ambrell.TestRecorder"), QStringLiteral("click"));
        click << uint(before + 1);
        QDBusConnection::sessionBus().call(click);
        QTRY_VERIFY(form.isActiveWindow());
    }

    // With a file that failed, the notification offers it; "Open Folder"
    // opens the destination, "Show Failed" brings the window with the
    // failed rows selected.
    void endActionsOpenTheFolderAndShowTheFailed()
    {
        UrlCatcher catcher;
        MainWindow form(programIdentity());
        part<QAction>(form, "showErrorsAction")->setChecked(false);
        form.show();
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY(elsewhere.isActiveWindow());
        form.addJob(m_clip);
        form.addJob(m_dest.filePath(QStringLiteral("gone.mp4")));
        const int before = recorded(QStringLiteral("notifications")).size();
        QVERIFY(convertOnce(form));
        const QStringList calls = recorded(QStringLiteral("notifications")).mid(before);
        QCOMPARE(calls.size(), 1);
        const QStringList fields = calls.first().split(u'\t');
        QCOMPARE(fields.value(3), QStringLiteral("1 converted, 1 failed"));
        QCOMPARE(fields.value(4), QStringLiteral("default,Show,open-folder,Open Folder,"
                                                 "show-failed,Show Failed"));
        const auto choose = [&before](const QString &key) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/Recorder"),
                QStringLiteral("org.ambrell.TestRecorder"), QStringLiteral("clickAction"));
            call << uint(before + 1) << key;
            QDBusConnection::sessionBus().call(call);
        };
        choose(QStringLiteral("open-folder"));
        QTRY_COMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(m_dest.path())});
        choose(QStringLiteral("show-failed"));
        QTRY_VERIFY(form.isActiveWindow());
        QCOMPARE(form.jobList().selectedPaths(),
                 QStringList{m_dest.filePath(QStringLiteral("gone.mp4"))});
    }

    // A notification whose Show would point at a closed window is taken back.
    void closingTheWindowTakesItsNotificationBack()
    {
        MainWindow form(programIdentity());
        form.show();
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY(elsewhere.isActiveWindow());
        QVERIFY(convertOnce(form));
        const QStringList calls = recorded(QStringLiteral("notifications"));
        QVERIFY(!calls.isEmpty());
        const QString id = QString::number(calls.size()); // the stand-in counts from 1
        QVERIFY(!recorded(QStringLiteral("closedNotifications")).contains(id));
        QVERIFY(form.close());
        QVERIFY(recorded(QStringLiteral("closedNotifications")).contains(id));
    }

    void activeWindowIsNotNotified()
    {
        MainWindow form(programIdentity());
        form.show();
        form.activateWindow();
        QTRY_VERIFY(form.isActiveWindow());
        const int before = recorded(QStringLiteral("notifications")).size();
        QVERIFY(convertOnce(form));
        QCOMPARE(recorded(QStringLiteral("notifications")).size(), before);
        QCOMPARE(part<QLabel>(form, "statusText")->text(), QStringLiteral("Finished — 1 OK"));
    }

    // Quitting stops the run on the way out: no "Conversion stopped" is
    // left behind whose Show would point at a window that is gone.
    void quittingDuringARunLeavesNoNotification()
    {
        QTemporaryDir work;
        MainWindow form(programIdentity());
        const QString pid = sleepIntoFolder(form, work);
        form.addJob(m_clip);
        form.show();
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY(elsewhere.isActiveWindow());
        const int before = recorded(QStringLiteral("notifications")).size();
        QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
        part<QPushButton>(form, "convertButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pid).size() > 0, 10000);
        form.quitWithoutAsking();
        QCOMPARE(done.count(), 1);
        QVERIFY(!form.isVisible());
        QCOMPARE(recorded(QStringLiteral("notifications")).size(), before);
    }

    void noServiceNoHarm()
    {
        m_service.kill();
        m_service.waitForFinished();
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.Notifications")));
        MainWindow form(programIdentity());
        QVERIFY(convertOnce(form)); // not shown, so never the active window
        QCOMPARE(part<QLabel>(form, "statusText")->text(), QStringLiteral("Finished — 1 OK"));
        QVERIFY(part<QPushButton>(form, "convertButton")->isEnabled());
    }
};

QTEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
