// The window's side of ranges and pauses: Set Start and Set End in the
// Preview (and their keys) set the selected rows' range, shown in the Range
// column; Pause holds a real run, and the rows and the status bar say so.
// With AMBRELL_SHOT_DIR set, the window is saved there at each step.
#include "convert/jobs/joblistmodel.h"
#include "testwindow.h"
#include "ui/previewdialog.h"
#include "windowrows.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes name.png into the shot folder; when the variable is unset or empty, it does nothing.
void shoot(QWidget &widget, const char *name)
{
    const QString folder = qEnvironmentVariable("AMBRELL_SHOT_DIR");
    if (!folder.isEmpty())
        widget.grab().save(folder + u'/' + QLatin1String(name) + QStringLiteral(".png"));
}

// Returns the text the view shows in the Range column, not the stored seconds.
QString rangeCell(const MainWindow &form, int row)
{
    return WindowRows::cell(form, row, JobListModel::RangeColumn);
}

} // namespace

class TestRangeWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_work;
    QString m_clip;

private slots:
    void initTestCase()
    {
        // The clip lives in m_work, which lasts as long as the test object, so every test can use
        // it.
        m_clip = m_work.filePath(QStringLiteral("clip.mp4"));
        QProcess p;
        p.start(Fixtures::ffmpeg(), {"-v",
                                     "error",
                                     "-y",
                                     "-f",
                                     "lavfi",
                                     "-i",
                                     "testsrc2=size=320x240:rate=25",
                                     "-f",
                                     "lavfi",
                                     "-i",
                                     "sine",
                                     "-t",
                                     "6",
                                     "-c:v",
                                     "libx264",
                                     "-preset",
                                     "ultrafast",
                                     "-c:a",
                                     "aac",
                                     m_clip});
        // Builds a 6-second 320x240 clip with a sine tone once for all tests; the case fails if
        // ffmpeg exits non-zero or takes over two minutes.
        QVERIFY(p.waitForFinished(120000) && p.exitCode() == 0);
    }

    void previewSetsTheSelectedRowsRange()
    {
        MainWindow form(programIdentity());
        // Starts from the default options so that nothing remembered from earlier runs changes the
        // rows or the preview.
        form.applyOptions(RememberedOptions::defaults());
        form.show();
        const QString second = m_work.filePath(QStringLiteral("second.mp4"));
        // A copy gives the second row a file of its own with the same length.
        QVERIFY(QFile::copy(m_clip, second));
        form.addJob(m_clip);
        form.addJob(second);
        WindowRows::clickRow(form, 0);
        WindowRows::addToSelection(form, 1);
        part<QAction>(form, "previewAction")->trigger();
        auto &dialog = *part<PreviewDialog>(form, "previewDialog");
        // The file's length, once read, is the slider's.
        QTRY_VERIFY_WITH_TIMEOUT(part<QSlider>(dialog, "previewTimeSlider")->maximum() > 5000,
                                 30000);
        dialog.setTime(1.5);
        part<QPushButton>(dialog, "setStartButton")->click();
        // With only a start set, the cell shows the start and a trailing dash; 1.5 s is shown as
        // 0:01.5.
        QCOMPARE(rangeCell(form, 0), QStringLiteral("0:01.5 \u2013"));
        dialog.setTime(4.25);
        auto *setEnd = part<QPushButton>(dialog, "setEndButton");
        QCOMPARE(setEnd->shortcut(), QKeySequence(Qt::Key_O));
        setEnd->click();
        // The cell rounds 4.25 s to 0:04.3, while the model keeps the exact 4.25 checked next.
        QCOMPARE(rangeCell(form, 0), QStringLiteral("0:01.5 \u2013 0:04.3"));
        QCOMPARE(rangeCell(form, 1), rangeCell(form, 0));
        QCOMPARE(form.jobList().model().range(form.jobList().jobs().idAt(0)),
                 (ClipRange{1.5, 4.25}));
        QCOMPARE(part<QLabel>(dialog, "previewRangeLabel")->text(),
                 QStringLiteral("Range: 0:01.5 \u2013 0:04.3"));
        // Waits for a decoded frame so the screenshots do not show an empty picture.
        QTRY_VERIFY_WITH_TIMEOUT(!part<QLabel>(dialog, "previewPicture")->pixmap().isNull(), 30000);
        shoot(dialog, "preview-range");
        shoot(form, "range-column");
        // An end before the start starts afresh from the end.
        dialog.setTime(1.0);
        setEnd->click();
        // The end at 1.0 s comes before the 1.5 s start, so the start is dropped and only the end
        // remains.
        QCOMPARE(rangeCell(form, 0), QStringLiteral("\u2013 0:01.0"));
        part<QPushButton>(dialog, "clearRangeButton")->click();
        QCOMPARE(rangeCell(form, 0), QString());
        dialog.close();
    }

    void pauseHoldsTheRunAndSaysSo()
    {
        MainWindow form(programIdentity());
        RememberedOptions options = RememberedOptions::defaults();
        options.profile = Profile::Webm; // slow enough to be caught running
        form.applyOptions(options);
        form.resize(760, form.height());
        form.show();
        QTemporaryDir out;
        part<QLineEdit>(form, "destinationEdit")->setText(out.path());
        form.addJob(m_clip);
        // Limits the 6-second clip to the 1 s to 5 s part, which the run then encodes.
        form.jobList().model().setRange(form.jobList().jobs().idAt(0), {1.0, 5.0});
        BatchRun &run = form.batchRun();
        QSignalSpy moved(&run, &BatchRun::entryProgress);
        QSignalSpy finished(&run, &BatchRun::runFinished);
        part<QPushButton>(form, "convertButton")->click();
        // Either the first progress report shows the encoder is running, or the run finished first
        // and the test is skipped below.
        QTRY_VERIFY_WITH_TIMEOUT(moved.count() >= 1 || finished.count() == 1, 60000);
        if (finished.count() == 1)
            QSKIP("the encoder was done before it could be paused");
        auto *pause = part<QPushButton>(form, "pauseButton");
        QVERIFY(pause->isVisible());
        pause->click();
        QVERIFY(run.isPaused());
        QCOMPARE(pause->text(), QStringLiteral("Resume"));
        QCOMPARE(part<QLabel>(form, "statusText")->text(), QStringLiteral("Paused"));
        // QTRY_COMPARE retries, because the row's status may be updated later than the button and
        // the status bar.
        QTRY_COMPARE(WindowRows::status(form, 0), QStringLiteral("Paused"));
        // Gives the window time to repaint before it is captured.
        QTest::qWait(500);
        shoot(form, "paused-batch");
        pause->click();
        QVERIFY(!run.isPaused());
        QVERIFY(finished.wait(120000) || finished.count() == 1);
        // After Resume, the same run finishes the entry as OK and the button reads "Pause" again.
        QCOMPARE(WindowRows::status(form, 0), QStringLiteral("OK"));
        QCOMPARE(pause->text(), QStringLiteral("Pause"));
    }
};

QTEST_MAIN(TestRangeWindow)
#include "tst_rangewindow.moc"
