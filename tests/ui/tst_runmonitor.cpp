/*
 * Checks what the window shows while and after jobs run. It covers live percentages, the window
 * title, and speed and ETA while a scripted encoder is held part-way. It covers how a failed job's
 * reason reaches the row's tooltip and a non-modal log window that is reused. It also checks that
 * a flood of encoder complaints keeps the run log, the entry's log, the log view and the process's
 * memory within BoundedLog's limit. Each test builds a MainWindow, sets the destination to a
 * temporary folder, adds jobs and starts the run, then reads row states through the WindowRows
 * helpers. m_clip is set once in initTestCase and used as input by all three tests.
 */
#include "listjobs.h"
#include "mediafixtures.h"
#include "platform/processmemory.h"
#include "testwindow.h"
#include "ui/errorlogdialog.h"
#include "ui/runmonitor.h"
#include "windowrows.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using WindowRows::runToEnd;
using WindowRows::status;

namespace {
// Decided at compile time: GCC marks an AddressSanitizer build with __SANITIZE_ADDRESS__, and
// Clang answers through __has_feature. A compiler offering neither counts as a build without it.
constexpr bool underAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// Returns the first shown ErrorLogDialog among the top-level widgets, or nullptr. Hidden dialogs
// are passed over, so one that was closed does not count as open.
ErrorLogDialog *openLogWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<ErrorLogDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

class TestRunMonitor : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    // Runs once before any test and hands m_clip to the fixture macro; every test below reads the
    // clip's path from it.
    void initTestCase() { FIXTURES_NEED_SHARED_CLIP(m_clip); }

    void percentagesSpeedAndEtaWhileConverting()
    {
        // An encoder held a quarter of the way through, so the window can be
        // looked at mid-run; the lines it prints are the real encoder's.
        QTemporaryDir work;
        // The script loops until this file exists, so the test alone decides when the encoder may
        // finish.
        const QString go = work.filePath(QStringLiteral("go"));
        // The script prints a 20 s duration and a first progress line at 5 s that ends in a
        // carriage return, not a newline. It then waits for the go file, prints the closing line
        // and copies the clip to $out as its result.
        const QString encoder = Fixtures::writeScript(
            work.filePath(QStringLiteral("enc")),
            kLastArg +
                QStringLiteral(
                    "printf '  Duration: 00:00:20.00, start: 0.000000, bitrate: 112 kb/s\\n'\n"
                    "printf 'frame=  125 fps=0.0 q=3.4 size=  128kB time=00:00:05.00 "
                    "bitrate= 304.8kbits/s speed=2.5x    \\r'\n"
                    "while [ ! -e '%1' ]; do sleep 0.05; done\n"
                    "printf 'frame=  500 fps=497 q=3.8 Lsize=  942kB time=00:00:20.03 "
                    "bitrate= 385.0kbits/s speed=19.9x    \\n'\n"
                    "cp '%2' \"$out\"")
                    .arg(go, m_clip));
        // A real copy, so the second job has an existing input of the same length as the first.
        QFile::copy(m_clip, work.filePath(QStringLiteral("second.mp4")));
        MainWindow form(programIdentity());
        const QString title = form.windowTitle();
        form.batchRun().setEncoderProgram(encoder);
        part<QLineEdit>(form, "destinationEdit")->setText(work.path());
        part<QAction>(form, "showErrorsAction")->setChecked(false);
        // The stand-in's output is no conversion: only its progress is looked at.
        part<QAction>(form, "checkOffAction")->trigger();
        form.addJob(m_clip);
        form.addJob(work.filePath(QStringLiteral("second.mp4")));
        // The spy exists before the click, so a runFinished emitted early is still recorded.
        QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
        part<QPushButton>(form, "convertButton")->click();

        // 5 s of a 20 s file gives 25% on the first row; the second row has not started and stays
        // blank.
        QTRY_COMPARE(status(form, 0), QStringLiteral("25%"));
        QCOMPARE(status(form, 1), QString());
        // 5 of 20 s done; the second file is guessed as long as the first.
        QTRY_COMPARE(form.windowTitle(), QStringLiteral("12% — ") + title);
        QCOMPARE(part<QProgressBar>(form, "runProgress")->value(), 125);
        // Speed and time left appear once a second of progress is seen.
        QTRY_VERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d× +ETA \\d+:\\d\\d$"))
                         .match(part<QLabel>(form, "runSpeedLabel")->text())
                         .hasMatch(),
                     qPrintable(part<QLabel>(form, "runSpeedLabel")->text()));
        // Offscreen the window may never be shown, and then no child can be visible, so visibility
        // is only required of a shown window.
        QVERIFY(part<QLabel>(form, "runSpeedLabel")->isVisible() || !form.isVisible());

        // Creating the go file releases the script to print its final line and write its output.
        QFile(go).open(QIODevice::WriteOnly);
        QVERIFY(done.wait(30000));
        QCOMPARE(status(form, 0), QStringLiteral("OK"));
        QCOMPARE(status(form, 1), QStringLiteral("OK"));
        QCOMPARE(part<QLabel>(form, "statusText")->text(), QStringLiteral("Finished — 2 OK"));
        // The percentage prefix is removed from the title once the run ends.
        QCOMPARE(form.windowTitle(), title);
    }

    void failureReasonInTooltipAndShowLog()
    {
        QTemporaryDir work;
        const QString junk = work.filePath(QStringLiteral("junk.mp4"));
        {
            // 3000 identical bytes that are no valid media, so the encoder is expected to fail on
            // this job.
            QFile f(junk);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(3000, '\x5a'));
        }
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(work.path());
        part<QAction>(form, "showErrorsAction")
            ->setChecked(false); // the reason must not be lost all the same
        form.addJob(m_clip);
        form.addJob(junk);
        // Uses the encoder the window starts with, so the tooltip's reason is the encoder's own
        // message.
        QVERIFY(runToEnd(form));
        QCOMPARE(status(form, 0), QStringLiteral("OK"));
        QCOMPARE(status(form, 1), QStringLiteral("Error"));
        QCOMPARE(part<QLabel>(form, "statusText")->text(),
                 QStringLiteral("Finished — 1 OK, 1 Error"));

        // The tooltip ends with the encoder's last complaint; a row that succeeded has no tooltip
        // at all.
        const QString tip = WindowRows::statusTip(form, 1);
        QVERIFY2(tip.endsWith(QStringLiteral("Invalid data found when processing input")),
                 qPrintable(tip));
        QVERIFY(WindowRows::statusTip(form, 0).isEmpty());

        WindowRows::clickRow(form, 1);
        // Emitting aboutToShow lets the menu refresh its actions for the selected row without the
        // menu being opened.
        part<QMenu>(form, "jobMenu")->aboutToShow();
        QVERIFY(part<QAction>(form, "showLogAction")->isEnabled());
        part<QAction>(form, "showLogAction")->trigger();
        ErrorLogDialog *window = openLogWindow();
        QVERIFY(window);
        // The log window must neither be modal nor leave any modal widget active, so the main
        // window stays usable while it is open.
        QVERIFY(!window->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        const QString text =
            window->findChild<QPlainTextEdit *>(QStringLiteral("LogText"))->toPlainText();
        // The log's first line is the encoder's command line, recognised by its " -i " input
        // option.
        QVERIFY2(text.section(u'\n', 0, 0).contains(QStringLiteral(" -i ")), qPrintable(text));
        QVERIFY(text.contains(tip));
        // Asking again raises the same window instead of opening another.
        part<QAction>(form, "showLogAction")->trigger();
        // Counts the shown log windows after the second request; exactly one may remain.
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            open += qobject_cast<ErrorLogDialog *>(w) && w->isVisible();
        QCOMPARE(open, 1);
        // Closed here so no log window stays on screen into later tests.
        window->close();
    }

    void errorStormStaysWithinTheBound()
    {
        // 20 MB of complaints: only the bounded tail may stay in memory, in
        // the run, the entry's log and the hidden log control alike.
        QTemporaryDir work;
        // When the first argument is -hide_banner the script exits 0 at once. Otherwise it prints
        // one 74-character complaint 270000 times and exits 1. With newlines that is 270000 × 75 =
        // 20,250,000 characters.
        const QString encoder = Fixtures::writeScript(
            work.filePath(QStringLiteral("enc")),
            QStringLiteral("[ \"$1\" = -hide_banner ] && exit 0\n"
                           "yes 'Error while decoding stream #0:0: Invalid data found when "
                           "processing input' | head -n 270000\nexit 1"));
        MainWindow form(programIdentity());
        form.batchRun().setEncoderProgram(encoder);
        part<QLineEdit>(form, "destinationEdit")->setText(work.path());
        part<QAction>(form, "showErrorsAction")->setChecked(false);
        form.addJob(m_clip);

        QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
        // On Linux, writing "5" to clear_refs resets the peak resident size. When that works,
        // VmHWM after the run is the run's peak; otherwise only the current VmRSS can be compared.
        const bool peakReset = clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
        clearRefs.close();
        const qint64 before = Platform::ownMemoryKiB("VmRSS:");
        QVERIFY(runToEnd(form));
        const qint64 after = Platform::ownMemoryKiB(peakReset ? "VmHWM:" : "VmRSS:");

        QCOMPARE(status(form, 0), QStringLiteral("Error"));
        const quint64 id = form.jobList().jobs().nextAfter(0)->id;
        const BoundedLog *log = form.runMonitor().log(id);
        QVERIFY(log);
        // Of the roughly 20.25 million characters printed, more than 19 million must have been
        // thrown away.
        QVERIFY(log->droppedCharacters() > 19000000);
        // The kept text may run up to a quarter over kDefaultLimit plus a small slack. The same
        // ceiling holds for the run's log and the log view.
        QVERIFY(log->output().size() < BoundedLog::kDefaultLimit * 5 / 4 + 100);
        QVERIFY(form.batchRun().log().size() < BoundedLog::kDefaultLimit * 5 / 4 + 1000);
        QVERIFY(part<QPlainTextEdit>(form, "logView")->toPlainText().size() <
                BoundedLog::kDefaultLimit * 5 / 4 + 1000);
        // The tooltip still holds the last complaint line even though most of the output was
        // dropped.
        QCOMPARE(WindowRows::statusTip(form, 0),
                 QStringLiteral(
                     "Error while decoding stream #0:0: Invalid data found when processing input"));
        // Unbounded, the text alone would be 40 MB (two bytes a character).
        const qint64 growthKiB = after - before;
        // AddressSanitizer's quarantine keeps freed blocks resident, so the
        // process's size says nothing about the log's bound there.
        if (!underAddressSanitizer())
            QVERIFY2(growthKiB < 12 * 1024, qPrintable(QString::number(growthKiB)));
    }
};

QTEST_MAIN(TestRunMonitor)
#include "tst_runmonitor.moc"
