#include "core/identity.h"
#include "localservice.h"
#include "online/helpers.h"
#include "online/settingsstore.h"
#include "platform/systeminfo.h"
#include "ui/appform.h"
#include "ui/newversion.h"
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
TNewVer::Announcement announcement(const QString &url = QStringLiteral("https://dl.test/a.deb"),
                                   bool overHttps = true)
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
        TNewVer notice(announcement());
        QCOMPARE(notice.Label1->text(), QStringLiteral("UPDATE AVAILABLE"));
        QCOMPARE(notice.Label2->text(), QStringLiteral("Click to download Ambrell 2.6"));
        QVERIFY(notice.Label2->font().underline());
        QVERIFY(notice.Label1->font().bold());
        QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(notice.windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QVERIFY(!notice.isVisible()); // shown by its start timer
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_VERIFY(notice.isVisible());
        QTRY_COMPARE(notice.geometry(), QRect(area.right() + 1 - 320 - 5, area.top() + 5, 320, 68));
    }

    void countdownClosesOnTheEleventhTick()
    {
        TNewVer notice(announcement());
        QTRY_VERIFY(notice.isVisible());
        notice.TimerClose->stop(); // ticks by hand
        for (int tick = 1; tick <= 10; ++tick)
            notice.TimerCloseTimer();
        QCOMPARE(notice.closeCountdown(), 1);
        QVERIFY(notice.isVisible());
        notice.TimerCloseTimer();
        QTRY_VERIFY(!notice.isVisible());
        QVERIFY(!notice.TimerClose->isActive());
    }

    void closeButtonHidesOnly()
    {
        TNewVer notice(announcement());
        QTRY_VERIFY(notice.isVisible());
        notice.Button1->click();
        QVERIFY(!notice.isVisible());
        QVERIFY(!notice.testAttribute(Qt::WA_DeleteOnClose));
    }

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
        UrlCatcher catcher;
        TNewVer notice(announcement(url, overHttps));
        QTRY_VERIFY(notice.isVisible());
        QTest::mouseClick(notice.Label2, Qt::LeftButton);
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(opened)});
        QVERIFY(!notice.isVisible());
    }

    void hoverColour()
    {
        TNewVer notice(announcement());
        QTRY_VERIFY(notice.isVisible());
        QTRY_COMPARE(notice.geometry().width(), 320);
        QCursor::setPos(notice.Label2->mapToGlobal(notice.Label2->rect().center()));
        notice.TimerLinkTimer();
        QCOMPARE(notice.Label2->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Highlight));
        QCursor::setPos(notice.mapToGlobal(QPoint(-50, -50)));
        notice.TimerLinkTimer();
        QCOMPARE(notice.Label2->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
    }

    void dragMovesByTheMouse()
    {
        TNewVer notice(announcement());
        QTRY_VERIFY(notice.isVisible());
        QTRY_COMPARE(notice.geometry().width(), 320);
        const QPoint start = notice.pos();
        QTest::mousePress(notice.Label1, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseMove(notice.Label1, QPoint(25, 15));
        QTest::mouseRelease(notice.Label1, Qt::RightButton, {}, QPoint(25, 15));
        QCOMPARE(notice.pos(), start);
        QTest::mousePress(notice.Label1, Qt::MiddleButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(25, 15),
                         notice.Label1->mapToGlobal(QPointF(25, 15)), Qt::NoButton,
                         Qt::MiddleButton, {});
        QApplication::sendEvent(notice.Label1, &move);
        QTest::mouseRelease(notice.Label1, Qt::MiddleButton, {}, QPoint(25, 15));
        QCOMPARE(notice.pos(), start + QPoint(20, 10));
        // The link is no drag area.
        QTest::mousePress(notice.Label2, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent linkMove(QEvent::MouseMove, QPointF(40, 10),
                             notice.Label2->mapToGlobal(QPointF(40, 10)), Qt::NoButton,
                             Qt::LeftButton, {});
        QApplication::sendEvent(notice.Label2, &linkMove);
        QTest::mouseRelease(notice.Label2, Qt::LeftButton, {}, QPoint(-300, 10));
        QCOMPARE(notice.pos(), start + QPoint(20, 10));
        QVERIFY(notice.isVisible());
    }

    // The whole path in the program: timer, check against a local service
    // announcing 9.9, the menu item, the notice, the stored day and count.
    void programAnnouncesFromALocalService()
    {
        LocalService service;
        QVERIFY(service.start());
        service.reply(
            QStringLiteral("<version>9.9</version>\n<url>http://%1/dl</url>\n\n<result>1</result>")
                .arg(service.host()));
        qputenv("AMBRELL_SITE", service.host().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        TAppForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY_WITH_TIMEOUT(form.NewVer && form.NewVer->isVisible(), 30000);
        QCOMPARE(form.NewVer->Label2->text(), QStringLiteral("Click to download Ambrell 9.9"));
        QCOMPARE(form.NewVer->linkAddress(),
                 QUrl(QStringLiteral("http://%1/dl").arg(service.host())));
        QVERIFY(form.UpdateNotifications1->isVisible());
        QVERIFY(form.UpdateNotifications1->isEnabled());
        QVERIFY(form.UpdateNotifications1->isChecked());
        QVERIFY(!form.TimerChecker->isActive());
        QVERIFY(!form.UpdateNotificationsBar->isVisible());

        QSettings ini(TSettingsStore::pathFor(MD5Hex(AppIdentity.Title)), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Settings/LastUpdateCheck")).toString(),
                 Platform::todayShortDateText());
        QCOMPARE(ini.value(QStringLiteral("Settings/LastUpdateCheckCount")).toString(),
                 QStringLiteral("1"));
        QCOMPARE(ini.value(QStringLiteral("Settings/CurrentVersion")).toString(),
                 QStringLiteral("9.9"));

        form.UpdateNotifications1->trigger();
        QVERIFY(!form.UpdateNotifications1->isChecked());
        ini.sync();
        QCOMPARE(ini.value(QStringLiteral("Settings/ShowUpdate")).toString(), QStringLiteral("0"));
        form.UpdateNotifications1->trigger();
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
        program.start(QStringLiteral(AMBRELL_BIN), {});
        QTRY_VERIFY_WITH_TIMEOUT(!service.requests().isEmpty(), 15000);
        if (!silent) {
            const QString ini =
                config.path() + QStringLiteral("/SOFTWARE/Microsoft/VS/ServiceModules/") +
                MD5Hex(QStringLiteral("NORVELT - Ambrell")) + QStringLiteral(".ini");
            // Read afresh each time: the program writes the day, then the count.
            const auto stored = [&ini](const char *name) {
                return QSettings(ini, QSettings::IniFormat)
                    .value(QStringLiteral("Settings/") + QLatin1String(name))
                    .toString();
            };
            QTRY_COMPARE_WITH_TIMEOUT(stored("LastUpdateCheckCount"), QStringLiteral("1"), 20000);
            QCOMPARE(stored("LastUpdateCheck"), Platform::todayShortDateText());
        }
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
