/*
 * Tests the update notice popup by itself: its wording and fonts, window flags, placement in the
 * screen's top-right corner, the closing countdown, the close button, which addresses its link
 * opens, the link's hover colour and dragging. It then tests the update check end to end, first
 * inside a MainWindow and then in the built program run as a child process, both against a
 * LocalService. The popup tests build it from announcement(), wait for its start timer to show it,
 * and drive its named timers by hand with tick(). The end-to-end tests point the program at the
 * service and at a temporary configuration home through environment variables, then read back what
 * it stored.
 */
#include "core/identity.h"
#include "findpart.h"
#include "localservice.h"
#include "online/helpers.h"
#include "online/settingsstore.h"
#include "platform/systeminfo.h"
#include "testwindow.h"
#include "ui/updatenotice.h"
#include "urlcatcher.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>

namespace {
// By default it announces an https download received over https; the link rows pass other
// addresses and overHttps values.
UpdateNotice::Announcement
announcement(const QString &url = QStringLiteral("https://dl.test/a.deb"), bool overHttps = true)
{
    return {QStringLiteral("Ambrell"), QStringLiteral("2.6"), url, overHttps,
            QStringLiteral("www.site.test")};
}
} // namespace

class TestUpdateNotice : public QObject
{
    Q_OBJECT
    QTemporaryDir m_config;

private slots:
    void textAndPlace()
    {
        UpdateNotice notice(announcement());
        const auto *heading = part<QLabel>(notice, "headingLabel");
        const auto *link = part<QLabel>(notice, "linkLabel");
        QCOMPARE(heading->text(), QStringLiteral("UPDATE AVAILABLE"));
        QCOMPARE(link->text(), QStringLiteral("Click to download Ambrell 2.6"));
        QVERIFY(link->font().underline());
        QVERIFY(heading->font().bold());
        QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(notice.windowFlags() & Qt::WindowDoesNotAcceptFocus);
        // Construction alone does not show the notice; its start timer shows it later, which the
        // checks below wait for.
        QVERIFY(!notice.isVisible()); // shown by its start timer
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_VERIFY(notice.isVisible());
        // The notice reaches its maximum size only when sliding in has finished, so the geometry
        // checks wait for that.
        QTRY_COMPARE(notice.size(), notice.maximumSize()); // slid in
        // In the top-right corner, as far from the top as from the right edge.
        const QRect at = notice.geometry();
        QVERIFY(area.contains(at));
        // The gap to the right edge equals the gap to the top, and that gap is under 20 pixels.
        QCOMPARE(area.right() - at.right(), at.top() - area.top());
        QVERIFY(at.top() - area.top() < 20);
        // Heading and link read in full.
        QVERIFY(heading->sizeHint().width() <= heading->width());
        // The link may wrap, but its height at the current width must fit the label.
        QVERIFY(link->heightForWidth(link->width()) <= link->height());
    }

    void countdownClosesOnTheEleventhTick()
    {
        UpdateNotice notice(announcement());
        QTRY_VERIFY(notice.isVisible());
        auto *timer = part<QTimer>(notice, "closeTimer");
        // One tick per second: ten ticks keep the notice up, and the eleventh closes it.
        QCOMPARE(timer->interval(), 1000);
        // A very long interval keeps the timer active but stops it firing on its own, so only
        // tick() advances the count.
        timer->start(1000000); // ticks by hand
        for (int second = 1; second <= 10; ++second)
            tick(timer);
        QVERIFY(timer->isActive()); // still counting
        QVERIFY(notice.isVisible());
        tick(timer);
        QVERIFY(!timer->isActive());
        QTRY_VERIFY(!notice.isVisible());
    }

    void closeButtonHidesOnly()
    {
        UpdateNotice notice(announcement());
        QTRY_VERIFY(notice.isVisible());
        QTest::mouseClick(part<QToolButton>(notice, "closeButton"), Qt::LeftButton);
        QVERIFY(!notice.isVisible());
        // Closing only hides it; without WA_DeleteOnClose the object is not destroyed.
        QVERIFY(!notice.testAttribute(Qt::WA_DeleteOnClose));
    }

    // Only an https address that arrived over https is opened as given. An empty address, a file:
    // address or an address received over plain http falls back to the site's home page over http.
    void linkOpensOnlySafeAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("overHttps");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https download")
            << "https://dl.test/a.deb" << true << "https://dl.test/a.deb";
        QTest::newRow("empty: home page") << "" << true << "http://www.site.test/";
        QTest::newRow("file: home page") << "file:///bin/sh" << true << "http://www.site.test/";
        QTest::newRow("foreign host over http")
            << "http://dl.test/a" << false << "http://www.site.test/";
    }
    void linkOpensOnlySafeAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, overHttps);
        QFETCH(QString, opened);
        // Records the addresses the program asks to open, so nothing is really opened.
        UrlCatcher catcher;
        UpdateNotice notice(announcement(url, overHttps));
        QTRY_VERIFY(notice.isVisible());
        QTest::mouseClick(part<QLabel>(notice, "linkLabel"), Qt::LeftButton);
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(opened)});
        // Clicking the link also hides the notice.
        QVERIFY(!notice.isVisible());
    }

    void hoverColour()
    {
        UpdateNotice notice(announcement());
        QTRY_VERIFY(notice.isVisible());
        QTRY_COMPARE(notice.size(), notice.maximumSize());
        const auto *link = part<QLabel>(notice, "linkLabel");
        // The hover colour is updated by this timer checking the cursor position, so each tick
        // applies the cursor's current place.
        auto *timer = part<QTimer>(notice, "linkTimer");
        QCursor::setPos(link->mapToGlobal(link->rect().center()));
        tick(timer);
        QCOMPARE(link->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Highlight));
        QCursor::setPos(notice.mapToGlobal(QPoint(-50, -50)));
        tick(timer);
        QCOMPARE(link->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
    }

    void dragMovesByTheMouse()
    {
        UpdateNotice notice(announcement());
        QTRY_VERIFY(notice.isVisible());
        QTRY_COMPARE(notice.size(), notice.maximumSize());
        auto *heading = part<QLabel>(notice, "headingLabel");
        auto *link = part<QLabel>(notice, "linkLabel");
        const QPoint start = notice.pos();
        // A right-button drag must leave the notice where it is.
        QTest::mousePress(heading, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseMove(heading, QPoint(25, 15));
        QTest::mouseRelease(heading, Qt::RightButton, {}, QPoint(25, 15));
        QCOMPARE(notice.pos(), start);
        QTest::mousePress(heading, Qt::MiddleButton, {}, QPoint(5, 5));
        // The move event is built by hand so it carries the held middle button.
        QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), heading->mapToGlobal(QPointF(25, 15)),
                         Qt::NoButton, Qt::MiddleButton, {});
        QApplication::sendEvent(heading, &move);
        QTest::mouseRelease(heading, Qt::MiddleButton, {}, QPoint(25, 15));
        // The press was at (5, 5) and the move to (25, 15), so the notice moved by (20, 10).
        QCOMPARE(notice.pos(), start + QPoint(20, 10));
        // The link is no drag area.
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent linkMove(QEvent::MouseMove, QPointF(40, 10), link->mapToGlobal(QPointF(40, 10)),
                             Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(link, &linkMove);
        // The release far outside the link counts as no click, so the notice stays shown, and the
        // press on the link started no drag.
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-300, 10));
        QCOMPARE(notice.pos(), start + QPoint(20, 10));
        QVERIFY(notice.isVisible());
    }

    // The whole path in the program: timer, check against a local service
    // announcing 9.9, the menu item, the notice, the stored day and count.
    void programAnnouncesFromALocalService()
    {
        LocalService service;
        QVERIFY(service.start());
        // The service announces 9.9 with a download on its own host.
        service.reply(
            QStringLiteral("<version>9.9</version>\n<url>http://%1/dl</url>\n\n<result>1</result>")
                .arg(service.host()));
        qputenv("AMBRELL_SITE", service.host().toUtf8());
        // Both variables are set before the window is built, so its check uses the local service
        // and a private settings file.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        MainWindow form(programIdentity());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY_WITH_TIMEOUT(
            form.updateWatch().notice() && form.updateWatch().notice()->isVisible(), 30000);
        QCOMPARE(part<QLabel>(*form.updateWatch().notice(), "linkLabel")->text(),
                 QStringLiteral("Click to download Ambrell 9.9"));
        QCOMPARE(form.updateWatch().notice()->linkAddress(),
                 QUrl(QStringLiteral("http://%1/dl").arg(service.host())));
        QVERIFY(part<QAction>(form, "updateNotificationsAction")->isVisible());
        QVERIFY(part<QAction>(form, "updateNotificationsAction")->isEnabled());
        QVERIFY(part<QAction>(form, "updateNotificationsAction")->isChecked());
        QVERIFY(form.updateWatch().hasResults());
        QVERIFY(!part<QAction>(form, "updateNotificationsSeparator")->isVisible());

        // Opens the same INI file the window writes, to read what the check stored.
        QSettings ini(SettingsStore::userFile(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Settings/LastUpdateCheck")).toString(),
                 Platform::todayShortDateText());
        QCOMPARE(ini.value(QStringLiteral("Settings/LastUpdateCheckCount")).toString(),
                 QStringLiteral("1"));
        QCOMPARE(ini.value(QStringLiteral("Settings/CurrentVersion")).toString(),
                 QStringLiteral("9.9"));

        // Each toggle is written at once; sync() rereads the file, giving 0 after the first
        // trigger and 1 after the second.
        part<QAction>(form, "updateNotificationsAction")->trigger();
        QVERIFY(!part<QAction>(form, "updateNotificationsAction")->isChecked());
        ini.sync();
        QCOMPARE(ini.value(QStringLiteral("Settings/ShowUpdate")).toString(), QStringLiteral("0"));
        part<QAction>(form, "updateNotificationsAction")->trigger();
        ini.sync();
        QCOMPARE(ini.value(QStringLiteral("Settings/ShowUpdate")).toString(), QStringLiteral("1"));
    }

    // The real program: against a service announcing 9.9 it stores today's
    // date and a count of 1; quitting while the check waits on a silent
    // service neither waits for it nor crashes.
    void realProgram_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("announcing 9.9") << false;
        QTest::newRow("quit mid-request") << true;
    }
    void realProgram()
    {
        QFETCH(bool, silent);
        LocalService service;
        QVERIFY(service.start());
        // In silent mode the service never answers, so the program is still waiting on its request
        // when it is told to quit.
        if (silent)
            service.configure({{QStringLiteral("mode"), QStringLiteral("silent")}});
        else
            service.reply(
                QStringLiteral("<version>9.9</version>\n<url></url>\n\n<result>1</result>"));
        QTemporaryDir config;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("AMBRELL_SITE"), service.host());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(env);
        // The built program runs as a child process with the offscreen platform and its own
        // configuration home.
        program.start(QStringLiteral(AMBRELL_BIN), {});
        // Waits until the program has contacted the service at all.
        QTRY_VERIFY_WITH_TIMEOUT(!service.requests().isEmpty(), 15000);
        if (!silent) {
            const QString ini = config.path() + QStringLiteral("/ambrell/ambrell.conf");
            // Read afresh each time: the program writes the day, then the count.
            const auto stored = [&ini](const char *name) {
                return QSettings(ini, QSettings::IniFormat)
                    .value(QStringLiteral("Settings/") + QLatin1String(name))
                    .toString();
            };
            QTRY_COMPARE_WITH_TIMEOUT(stored("LastUpdateCheckCount"), QStringLiteral("1"), 20000);
            QCOMPARE(stored("LastUpdateCheck"), Platform::todayShortDateText());
        }
        // After SIGTERM the program must exit normally with code 0, within 3 s, even while a
        // request is still open.
        QElapsedTimer timer;
        timer.start();
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(5000));
        QVERIFY(timer.elapsed() < 3000);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestUpdateNotice)
#include "tst_updatenotice.moc"
