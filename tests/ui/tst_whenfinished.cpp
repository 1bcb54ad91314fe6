// Settings > When Finished: the menu and what it remembers, the notice that
// counts down after a run, and the calls to a stand-in logind on a private
// bus that this test passes as the system bus, so that nothing reaches the
// machine's own logind.
#include "findpart.h"
#include "mediafixtures.h"
#include "modalwatcher.h"
#include "testwindow.h"
#include "windowrows.h"

#include "ui/whenfinished.h"

#include <QAction>
#include <QActionGroup>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace WindowRows;

namespace {

QDBusMessage toStandIn(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.ambrell.TestLogind"), QStringLiteral("/Recorder"),
        QStringLiteral("org.ambrell.TestLogind"), method);
    call.setArguments(arguments);
    return QDBusConnection::systemBus().call(call);
}

// What the stand-in logind was asked, e.g. "Suspend true". A call of our own
// after the window's: the bus keeps order, so the window's has been seen.
QStringList logindCalls()
{
    const QDBusReply<QStringList> reply = toStandIn(QStringLiteral("calls"));
    // An invalid reply becomes a one-item list, so size and content checks fail and print "no
    // reply" rather than passing on an empty list.
    return reply.isValid() ? reply.value() : QStringList{QStringLiteral("no reply")};
}

QString noticeText(const MainWindow &form)
{
    const auto *notice = part<QFrame>(form, "finishNotice");
    // A hidden notice reads as an empty string, even if the label still holds the last count, so
    // tests can compare against QString() for "no notice".
    return notice->isHidden() ? QString() : part<QLabel>(form, "finishMessage")->text();
}

QTimer *noticeTimer(const MainWindow &form)
{
    return part<QTimer>(form, "finishTimer");
}

// Every modal window from now on: its texts, then closed.
struct ModalCounter
{
    QStringList seen;
    QTimer timer;
    ModalCounter()
    {
        // Polling every 10 ms catches each box soon after it opens. Closing it lets any nested
        // event loop the box runs return, so the code that showed it carries on.
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Modal windows that are not message boxes are left alone and are not counted.
            if (!box)
                return;
            // Main, informative and detailed text are joined with newlines, which is the form that
            // refusalShowsOneBox matches with startsWith and contains.
            seen << box->text() + u'\n' + box->informativeText() + u'\n' + box->detailedText();
            box->close();
        });
        timer.start();
    }
};

} // namespace

class TestWhenFinished : public QObject
{
    Q_OBJECT
    QTemporaryDir m_config;
    QTemporaryDir m_dest;
    QProcess m_bus;
    QProcess m_logind;
    QString m_clip;

    // A window that converts the shared clip into m_dest, with `choice`
    // checked under Settings > When Finished and the notice's step `step`
    // long: by default long enough that only the test's own ticks count.
    std::unique_ptr<MainWindow>
    windowChoosing(const char *choice, std::chrono::milliseconds step = std::chrono::hours(1))
    {
        // The step length is set before anything starts the notice, so every count this window
        // makes uses it.
        auto form = std::make_unique<MainWindow>(programIdentity());
        form->whenFinished().setStepLength(step);
        part<QLineEdit>(*form, "destinationEdit")->setText(m_dest.path());
        part<QAction>(*form, "showErrorsAction")->setChecked(false);
        // Triggering the action, rather than calling setChecked, runs the same handler a user's
        // menu click would.
        part<QAction>(*form, choice)->trigger();
        form->addJob(m_clip);
        return form;
    }

    // The calls logind had before this test, to compare against after it.
    int m_callsBefore = 0;

private slots:
    void initTestCase()
    {
        // The per-user configuration folder becomes a temporary directory, so whatever the windows
        // store lands there and not in the real user's settings.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        FIXTURES_NEED_SHARED_CLIP(m_clip);
        // With --print-address the daemon writes its address as its first line of output, and
        // --nofork keeps it a child of QProcess so it can be killed at the end.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--print-address"),
                     QStringLiteral("--nofork")});
        if (!m_bus.waitForStarted())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(m_bus.waitForReadyRead(10000));
        const QByteArray address = m_bus.readLine().trimmed();
        // An empty first line would leave DBUS_SYSTEM_BUS_ADDRESS empty, and the later calls would
        // go to no known bus.
        QVERIFY(!address.isEmpty());
        // Before anything opens the system bus, which is opened once.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
        m_logind.start(QStringLiteral(FAKE_LOGIND), {});
        QVERIFY(m_logind.waitForReadyRead(10000));
        QCOMPARE(m_logind.readLine().trimmed(), QByteArray("ready"));
    }
    void cleanupTestCase()
    {
        for (QProcess *p : {&m_logind, &m_bus}) {
            p->kill();
            p->waitForFinished();
        }
    }
    void init()
    {
        toStandIn(QStringLiteral("refuseWith"), {QString()});
        toStandIn(QStringLiteral("setPresent"), {true});
        m_callsBefore = int(logindCalls().size());
    }

    void menuItemsAndDefault()
    {
        MainWindow form(programIdentity());
        form.rememberIn(programStore());
        auto *menu = part<QMenu>(form, "whenFinishedMenu");
        QCOMPARE(menu->title(), QStringLiteral("W&hen Finished"));
        QVERIFY(part<QMenu>(form, "settingsMenu")->actions().contains(menu->menuAction()));
        auto *group = part<QActionGroup>(form, "whenFinishedGroup");
        QVERIFY(group->isExclusive());
        QStringList items;
        for (const QAction *item : group->actions())
            items << item->objectName() + u'=' + item->text();
        // The order matters as well as the names: the group must list exactly these four items, Do
        // Nothing first.
        QCOMPARE(items, (QStringList{QStringLiteral("finishNothingAction=&Do Nothing"),
                                     QStringLiteral("finishQuitAction=&Quit Ambrell"),
                                     QStringLiteral("finishSuspendAction=&Suspend"),
                                     QStringLiteral("finishPowerOffAction=&Power Off")}));
        QVERIFY(part<QAction>(form, "finishNothingAction")->isChecked());
        // The menu holds nothing but the group's actions, with no separators or other items.
        QCOMPARE(menu->actions(), group->actions());
    }

    // What the next start shows after a choice, from a remembered Quit.
    void rememberedAcrossStarts_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("nextStart");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Do Nothing") << "finishNothingAction"
                                    << "finishNothingAction"
                                    << "Nothing";
        QTest::newRow("Quit") << "finishQuitAction"
                              << "finishQuitAction"
                              << "Quit";
        QTest::newRow("Suspend") << "finishSuspendAction"
                                 << "finishNothingAction"
                                 << "Nothing";
        QTest::newRow("Power Off") << "finishPowerOffAction"
                                   << "finishNothingAction"
                                   << "Nothing";
    }
    void rememberedAcrossStarts()
    {
        QFETCH(QString, choice);
        QFETCH(QString, nextStart);
        QFETCH(QString, stored);
        {
            MainWindow form(programIdentity());
            form.rememberIn(programStore());
            // Quit is chosen first so that every row starts from a stored "Quit". The second
            // choice then either replaces it or, for Suspend and Power Off, stores "Nothing".
            part<QAction>(form, "finishQuitAction")->trigger();
            part<QAction>(form, choice)->trigger();
        }
        MainWindow again(programIdentity());
        again.rememberIn(programStore());
        QVERIFY(part<QAction>(again, nextStart)->isChecked());
        QSettings file(SettingsStore::userFile(), QSettings::IniFormat);
        // Example, the Suspend row: "Quit" is stored, then Suspend is triggered, and the file
        // holds "Nothing", so the next start shows Do Nothing checked.
        QCOMPARE(file.value(QStringLiteral("Settings/WhenFinished")).toString(), stored);
    }

    // A file that asks for Suspend or Power Off, written by hand, is not obeyed.
    void storedSuspendStartsAsDoNothing()
    {
        {
            // The settings file is written directly, with no window, and the QSettings object is
            // destroyed at the block's end so that it writes the value out before the window reads
            // it.
            QSettings file(SettingsStore::userFile(), QSettings::IniFormat);
            file.setValue(QStringLiteral("Settings/WhenFinished"), QStringLiteral("Suspend"));
        }
        MainWindow form(programIdentity());
        form.rememberIn(programStore());
        QVERIFY(part<QAction>(form, "finishNothingAction")->isChecked());
    }

    // The notice counts each step down from 60; logind is called only
    // after the last, with the interactive flag.
    void countdownThenCall_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("call");
        QTest::newRow("Suspend") << "finishSuspendAction"
                                 << "Suspending in 60 s"
                                 << "Suspending in 1 s"
                                 << "Suspend true";
        QTest::newRow("Power Off") << "finishPowerOffAction"
                                   << "Powering off in 60 s"
                                   << "Powering off in 1 s"
                                   << "PowerOff true";
    }
    void countdownThenCall()
    {
        QFETCH(QString, choice);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, call);
        // The shipped count: 60 steps of a second.
        QCOMPARE(WhenFinished::kNoticeSeconds, 60);
        // A fresh window's timer shows the shipped one-second interval. windowChoosing later sets
        // an hour so that the real timer never fires during the test.
        QCOMPARE(noticeTimer(MainWindow(programIdentity()))->interval(), 1000);
        auto form = windowChoosing(qPrintable(choice));
        QVERIFY(runToEnd(*form));
        QCOMPARE(status(*form, 0), QStringLiteral("OK"));
        QCOMPARE(noticeText(*form), first);
        QTimer *timer = noticeTimer(*form);
        QVERIFY(timer->isActive());
        // The loop runs for i = 1..59, so 59 ticks move the notice from "60 s" to "1 s". The 60th
        // tick, below, ends the count.
        for (int i = 1; i < WhenFinished::kNoticeSeconds; ++i)
            tick(timer);
        QCOMPARE(noticeText(*form), last);
        // Before the last step logind has been asked nothing, so the call can only come after the
        // count.
        QCOMPARE(logindCalls().size(), m_callsBefore);
        tick(timer);
        QCOMPARE(noticeText(*form), QString());
        QVERIFY(!timer->isActive());
        QTRY_COMPARE(logindCalls().mid(m_callsBefore), QStringList{call});
    }

    // The whole way with the real timer, its step made short.
    void realRunEndsInTheCall()
    {
        // With 5 ms steps the 60 steps take about 300 ms, well inside QTRY_COMPARE's default
        // timeout.
        auto form = windowChoosing("finishSuspendAction", std::chrono::milliseconds(5));
        // The counter is created before the run, so a box shown at any point of the run or the
        // call is recorded. None is expected.
        ModalCounter boxes;
        QVERIFY(runToEnd(*form));
        QTRY_COMPARE(logindCalls().mid(m_callsBefore), QStringList{QStringLiteral("Suspend true")});
        QCOMPARE(noticeText(*form), QString());
        QVERIFY(boxes.seen.isEmpty());
    }

    void cancelMeansNoCall()
    {
        auto form = windowChoosing("finishPowerOffAction", std::chrono::milliseconds(5));
        // The window is shown so that the mouse click goes to a visible button.
        form->show();
        QVERIFY(runToEnd(*form));
        QVERIFY(!noticeText(*form).isEmpty());
        QTest::mouseClick(part<QPushButton>(*form, "finishCancelButton"), Qt::LeftButton);
        QCOMPARE(noticeText(*form), QString());
        QVERIFY(!form->whenFinished().isCounting());
        // Well past the end of the count it would have made.
        QTest::qWait(WhenFinished::kNoticeSeconds * 5 + 500);
        QCOMPARE(logindCalls().size(), m_callsBefore);
        // Power Off was cancelled, and the window does not close either.
        QVERIFY(form->isVisible());
    }

    // While the notice counts: another action takes its place, a new run
    // puts it off until its own end, Do Nothing takes it away.
    void changingTheChoiceMeanwhile()
    {
        auto form = windowChoosing("finishSuspendAction");
        QVERIFY(runToEnd(*form));
        // One tick leaves 59 seconds on the Suspend count.
        tick(noticeTimer(*form));
        part<QAction>(*form, "finishPowerOffAction")->trigger();
        // Changing the action keeps the seconds already counted: the Power Off text goes on from
        // 59, not from 60.
        QCOMPARE(noticeText(*form), QStringLiteral("Powering off in 59 s"));
        QStringList duringRun; // after the window's own handling of the start
        // Qt calls the slots of one signal in the order they were connected. This one is connected
        // after the window's own slot, so it sees the state the window leaves when a run starts.
        connect(&form->batchRun(), &BatchRun::runStarted, this, [&] {
            duringRun << noticeText(*form) << QString::number(form->whenFinished().isCounting());
        });
        QVERIFY(runToEnd(*form));
        // When the second run starts, the notice is hidden and the count stops ("0").
        QCOMPARE(duringRun, (QStringList{QString(), QStringLiteral("0")}));
        // When the second run ends, the count starts again from 60 for the choice that is now
        // checked.
        QCOMPARE(noticeText(*form), QStringLiteral("Powering off in 60 s"));
        part<QAction>(*form, "finishNothingAction")->trigger();
        QCOMPARE(noticeText(*form), QString());
        QVERIFY(!form->whenFinished().isCounting());
        QCOMPARE(logindCalls().size(), m_callsBefore);
    }

    void refusalShowsOneBox_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("refusal"); // a D-Bus error, or "absent": no logind
        QTest::addColumn<QString>("said");
        QTest::newRow("access denied")
            << "finishSuspendAction"
            << "org.freedesktop.DBus.Error.AccessDenied"
            << "The computer could not be suspended.\nThis session is not allowed to do that.\n"
               "org.freedesktop.DBus.Error.AccessDenied\nStand-in refuses: Suspend";
        QTest::newRow("no logind")
            << "finishPowerOffAction"
            << "absent"
            << "The computer could not be powered off.\nThe system service that does this "
               "(systemd-logind) is not running here.\norg.freedesktop.DBus.Error.";
    }
    void refusalShowsOneBox()
    {
        QFETCH(QString, choice);
        QFETCH(QString, refusal);
        QFETCH(QString, said);
        if (refusal == QLatin1String("absent"))
            QVERIFY(QDBusReply<bool>(toStandIn(QStringLiteral("setPresent"), {false})).value());
        else
            toStandIn(QStringLiteral("refuseWith"), {refusal});
        // Short steps let the count end and the refusal arrive within QTRY_COMPARE's timeout.
        auto form = windowChoosing(qPrintable(choice), std::chrono::milliseconds(5));
        form->show();
        ModalCounter boxes;
        QVERIFY(runToEnd(*form));
        QTRY_COMPARE(boxes.seen.size(), 1);
        // The prefix check leaves room for the extra text after the error name. VERIFY2 prints the
        // whole box text when it fails.
        QVERIFY2(boxes.seen.first().startsWith(said), qPrintable(boxes.seen.first()));
        if (refusal == QLatin1String("absent"))
            QVERIFY2(boxes.seen.first().contains(QStringLiteral("org.freedesktop.login1")),
                     qPrintable(boxes.seen.first()));
        // The 300 ms wait gives a second box time to appear, and the count then proves that only
        // one was shown.
        QTest::qWait(300);
        QCOMPARE(boxes.seen.size(), 1);
        // A refused call leaves the window open.
        QVERIFY(form->isVisible());
    }

    // Quit gets the same notice, then closes the window as File > Exit does.
    void quitAfterTheNotice()
    {
        auto form = windowChoosing("finishQuitAction");
        form->show();
        QVERIFY(runToEnd(*form));
        QCOMPARE(noticeText(*form), QStringLiteral("Quitting in 60 s"));
        QTimer *timer = noticeTimer(*form);
        // As in countdownThenCall, 59 ticks bring the count to "1 s", and the window must still be
        // open.
        for (int i = 1; i < WhenFinished::kNoticeSeconds; ++i)
            tick(timer);
        QVERIFY(form->isVisible());
        tick(timer);
        // The 60th tick closes the window, and Quit makes no logind call.
        QVERIFY(!form->isVisible());
        QCOMPARE(logindCalls().size(), m_callsBefore);
    }

    // Which ends of a run bring the notice.
    void noticeAfterRun_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("end"); // "ok", "failed" or "stopped"
        QTest::addColumn<QString>("notice");
        QTest::newRow("do nothing") << "finishNothingAction"
                                    << "ok"
                                    << "";
        QTest::newRow("suspend, stopped") << "finishSuspendAction"
                                          << "stopped"
                                          << "";
        QTest::newRow("quit, stopped") << "finishQuitAction"
                                       << "stopped"
                                       << "";
        // A run in which a file failed still brings the Suspend notice, but the Quit row below
        // shows that it does not bring the Quit notice.
        QTest::newRow("suspend, a file failed") << "finishSuspendAction"
                                                << "failed"
                                                << "Suspending in 60 s";
        QTest::newRow("quit, a file failed") << "finishQuitAction"
                                             << "failed"
                                             << "";
    }
    void noticeAfterRun()
    {
        QFETCH(QString, choice);
        QFETCH(QString, end);
        QFETCH(QString, notice);
        QTemporaryDir work;
        auto form = windowChoosing(qPrintable(choice));
        form->show();
        if (end == QLatin1String("failed")) {
            const QString broken = work.filePath(QStringLiteral("broken.mp4"));
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Bytes that are not a video give the run one job that fails, next to the good shared
            // clip.
            file.write("not a video");
            file.close();
            form->addJob(broken);
        }
        if (end == QLatin1String("stopped")) {
            const QString pid = sleepIntoFolder(*form, work);
            QSignalSpy done(&form->batchRun(), &BatchRun::runFinished);
            part<QPushButton>(*form, "convertButton")->click();
            // The run is stopped only after the file at the returned path has content, so that the
            // stop hits a job that has really started. The run can take up to 10 s to get there.
            QTRY_VERIFY_WITH_TIMEOUT(QFile(pid).size() > 0, 10000);
            form->batchRun().stop();
            QVERIFY(done.wait(10000));
            // The test expects runFinished's first argument to be true for a stopped run.
            QCOMPARE(done.first().first().toBool(), true);
        } else {
            QVERIFY(runToEnd(*form));
        }
        QCOMPARE(noticeText(*form), notice);
        // The notice being shown and the count running must agree for every row.
        QCOMPARE(form->whenFinished().isCounting(), !notice.isEmpty());
        form->whenFinished().cancel();
        QCOMPARE(logindCalls().size(), m_callsBefore);
        QVERIFY(form->isVisible());
    }
};

// Makes main(), which creates the application object that the windows need and runs each private
// slot as a test.
QTEST_MAIN(TestWhenFinished)
#include "tst_whenfinished.moc"
