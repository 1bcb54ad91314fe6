// Settings > Copy Streams When Possible in the window: off by default,
// remembered, and a run that copies says so in the file's log.
#include "mediafixtures.h"
#include "testwindow.h"
#include "ui/errorlogdialog.h"
#include "windowrows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace WindowRows;

// Both temporary folders live as long as the test object, so every slot shares the same config
// folder and work folder.
class TestCopyStreams : public QObject
{
    Q_OBJECT
    QTemporaryDir m_config;
    QTemporaryDir m_work;

private slots:
    // Runs before any test; pointing XDG_CONFIG_HOME at the temporary folder means settings stored
    // there start empty instead of coming from the user's own config.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }

    void offByDefaultAndRemembered()
    {
        // All three windows remember in the same store, so each new window shows what the last one
        // left.
        MainWindow form(programIdentity());
        form.rememberIn(programStore());
        auto *copy = part<QAction>(form, "copyStreamsAction");
        QCOMPARE(copy->text(), QStringLiteral("Cop&y Streams When Possible"));
        QVERIFY(copy->isCheckable());
        QVERIFY(!copy->isChecked());
        QVERIFY(part<QMenu>(form, "settingsMenu")->actions().contains(copy));
        // The second window is created while the first is still open, so the change is stored as
        // soon as it is made, not when the window closes.
        copy->trigger();
        MainWindow again(programIdentity());
        again.rememberIn(programStore());
        QVERIFY(part<QAction>(again, "copyStreamsAction")->isChecked());
        // Turning it off is stored too, so the third window shows it unchecked again.
        part<QAction>(again, "copyStreamsAction")->trigger();
        MainWindow third(programIdentity());
        third.rememberIn(programStore());
        QVERIFY(!part<QAction>(third, "copyStreamsAction")->isChecked());
    }

    // H.264 with AC-3 sound to MP4: the picture copied, the sound encoded,
    // and the log (Show Log too) says so before the encoder's output.
    void runCopiesAndTheLogSaysWhich()
    {
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        const QString input = m_work.filePath(QStringLiteral("h264-ac3.mkv"));
        QProcess maker;
        // Makes a one-second 160×120 test picture with a sine tone, encoded as H.264 and AC-3 in
        // Matroska; the file: prefix makes ffmpeg read the output name as a plain file path.
        maker.start(Fixtures::ffmpeg(),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                     QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc=size=160x120:rate=25:duration=1"),
                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=duration=1"), QStringLiteral("-c:v"),
                     QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                     QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("ac3"),
                     QStringLiteral("file:") + input});
        QVERIFY(maker.waitForFinished(60000) && maker.exitCode() == 0);
        QTemporaryDir dest;
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(dest.path());
        part<QComboBox>(form, "profileCombo")->setCurrentText(QStringLiteral("MP4"));
        part<QAction>(form, "copyStreamsAction")->setChecked(true);
        form.addJob(input);
        QVERIFY(runToEnd(form));
        QCOMPARE(status(form, 0), QStringLiteral("OK"));
        const QString line =
            QStringLiteral("Streams: video copied (h264); audio encoded: ac3, not aac");
        // The second line of the log, taken with section(..., 1, 1), must be the streams line, so
        // it comes before the encoder's output.
        QCOMPARE(form.batchRun().log().section(u'\n', 1, 1), line);
        // The output really has the H.264 picture copied and the AC-3 sound encoded to AAC.
        QCOMPARE(Fixtures::codecs(dest.filePath(QStringLiteral("h264-ac3.mp4"))),
                 (QStringList{QStringLiteral("h264"), QStringLiteral("aac")}));

        clickRow(form, 0);
        // Calling the signal directly runs whatever is connected to it without showing the menu,
        // so the row's actions are set up before Show Log is triggered.
        part<QMenu>(form, "jobMenu")->aboutToShow();
        part<QAction>(form, "showLogAction")->trigger();
        ErrorLogDialog *window = nullptr;
        // Looks through every top-level widget for the log dialog that is shown; if several are
        // shown, the last one found is used.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<ErrorLogDialog *>(w); dialog && dialog->isVisible())
                window = dialog;
        QVERIFY(window);
        const QString text =
            window->findChild<QPlainTextEdit *>(QStringLiteral("LogText"))->toPlainText();
        QVERIFY2(text.contains(line), qPrintable(text));
        // Closed here so the dialog does not stay open once the test is over.
        window->close();
    }
};

QTEST_MAIN(TestCopyStreams)
#include "tst_copystreams.moc"
