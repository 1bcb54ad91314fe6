/*
 * Qt Test cases that drive MainWindow end to end with real encoder runs on a shared fixture clip.
 * They cover filters from the options panel reaching the command line, removal of leftovers from a
 * run that died, error logs and boxes, stopping, closing during a run, relative and uncreatable
 * destinations, and dropped names that are not UTF-8. Widgets are found by object name through
 * part<> and panelControl<>, modal boxes are answered ahead of time with onNextModal, and runToEnd
 * stands for a finished run. Each case makes its own window and temporary folders; m_clip is the
 * only state shared between cases, and it is filled once in initTestCase.
 */
#include "mediafixtures.h"
#include "modalwatcher.h"
#include "panelcontrols.h"
#include "platform/filesync.h"
#include "ui/optionspanel.h"
#include "windowrows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using WindowRows::runToEnd;
using WindowRows::status;

class TestConvertWindow : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    void initTestCase() { FIXTURES_NEED_SHARED_CLIP(m_clip); }

    // With an empty list, Convert must not start a run, show status text or set a busy cursor, and
    // the button must stay enabled.
    void emptyListDoesNothing()
    {
        MainWindow form(programIdentity());
        QSignalSpy started(&form.batchRun(), &BatchRun::runStarted);
        part<QPushButton>(form, "convertButton")->click();
        QCOMPARE(started.count(), 0);
        QVERIFY(part<QLabel>(form, "statusText")->text().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(part<QPushButton>(form, "convertButton")->isEnabled());
    }

    void convertCarriesTheFiltersOfTheWindow()
    {
        QTemporaryDir dest;
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(dest.path());
        part<QComboBox>(form, "profileCombo")->setCurrentText(QStringLiteral("MKV"));
        panelControl<QCheckBox>(form, "resizeEnabled")->click();
        panelControl<QSpinBox>(form, "resizeWidth")->setValue(320);
        panelControl<QSpinBox>(form, "resizeHeight")->setValue(240);
        form.addJob(m_clip);
        bool disabledDuringRun = false;
        QString converting;
        // These checks run inside logReset because by the time runToEnd returns, the button and
        // cursor are back to normal; the lambda captures its results by reference.
        connect(&form.batchRun(), &BatchRun::logReset, this, [&] {
            disabledDuringRun = !part<QPushButton>(form, "convertButton")->isEnabled() &&
                                QApplication::overrideCursor();
            converting = part<QLabel>(form, "statusText")->text();
        });
        QVERIFY(runToEnd(form));
        QVERIFY(disabledDuringRun);
        QCOMPARE(converting, QStringLiteral("Converting clip.mkv..."));
        QCOMPARE(status(form, 0), QStringLiteral("OK"));
        // The closing summary is an em dash followed by a count for each status.
        QCOMPARE(part<QLabel>(form, "statusText")->text(), QStringLiteral("Finished — 1 OK"));
        QVERIFY(part<QPushButton>(form, "convertButton")->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        // Only the first log line is checked: it holds the encoder command, which must carry the
        // scale filter built from 320 by 240, followed by a crop.
        const QString firstLine =
            part<QPlainTextEdit>(form, "logView")->toPlainText().section(u'\n', 0, 0);
        QVERIFY2(firstLine.contains(QStringLiteral(" -vf 'scale=320:240,crop=")),
                 qPrintable(firstLine));
        // ffprobe reads the first video stream of the output, and csv=p=0 prints a bare
        // "width,height", so the file must really be 320 by 240.
        QProcess probe;
        probe.start(Fixtures::ffprobe(),
                    {QStringLiteral("-v"), QStringLiteral("error"),
                     QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                     QStringLiteral("-show_entries"), QStringLiteral("stream=width,height"),
                     QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                     dest.filePath(QStringLiteral("clip.mkv"))});
        QVERIFY(probe.waitForFinished());
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("320,240"));
    }

    // A run that died left its hidden output and the empty name it had
    // reserved: the next run removes both, says so, and uses the plain name.
    void leftoversOfADeadRunAreRemoved()
    {
        QTemporaryDir dest;
        const QString reserved = dest.filePath(QStringLiteral("clip.mkv"));
        QFile empty(reserved);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // The hidden part name takes the reserved file's inode in hexadecimal plus the number 7;
        // an inode of 4096, for example, appears as 1000 in the name.
        QFile partial(dest.filePath(QStringLiteral(".clip.mkv.ambrell-%1-7.part")
                                        .arg(Platform::identityOf(reserved).inode, 0, 16)));
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write("half");
        partial.close();
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(dest.path());
        part<QComboBox>(form, "profileCombo")->setCurrentText(QStringLiteral("MKV"));
        form.addJob(m_clip);
        QVERIFY(runToEnd(form));
        QCOMPARE(status(form, 0), QStringLiteral("OK"));
        QCOMPARE(part<QPlainTextEdit>(form, "logView")->toPlainText().section(u'\n', 0, 0),
                 QStringLiteral("Removed the unfinished output of a run that ended early: ") +
                     reserved);
        QVERIFY(Fixtures::probeOk(reserved));
        // Hidden files are listed too, so this shows that the part file is gone and that the
        // reserved plain name now holds the real output.
        QCOMPARE(QDir(dest.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("clip.mkv")});
    }

    void failedEntryShowsItsLog()
    {
        QTemporaryDir work;
        const QString notVideo = work.filePath(QStringLiteral("notes.mp4"));
        QFile text(notVideo);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a video\n");
        text.close();
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(work.path());
        form.addJob(notVideo);
        QString title, log;
        // The handler is registered before the run, so the error box that appears during the run
        // is read and then closed without blocking.
        onNextModal([&](QWidget *w) {
            title = w->windowTitle();
            // The box shows the log in a child named LogText, which is read before the box is
            // accepted.
            log = w->findChild<QPlainTextEdit *>(QStringLiteral("LogText"))->toPlainText();
            QMetaObject::invokeMethod(w, "accept");
        });
        QVERIFY(runToEnd(form));
        QCOMPARE(status(form, 0), QStringLiteral("Error"));
        QCOMPARE(title, QStringLiteral("ERROR"));
        QVERIFY2(log.contains(QStringLiteral("Invalid data found")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("The encoder ended with exit status")),
                 qPrintable(log));
        // A failed entry leaves no output beside the input.
        QCOMPARE(QDir(work.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("notes.mp4")});
        // The log in the box leaves out the command line; the second run below shows that the log
        // view still starts with it.
        QVERIFY(!log.contains(QStringLiteral(" -y -i ")));
        // Switched off: no box, the log still starts with the command.
        part<QAction>(form, "showErrorsAction")->trigger();
        QVERIFY(runToEnd(form));
        QVERIFY(part<QPlainTextEdit>(form, "logView")
                    ->toPlainText()
                    .section(u'\n', 0, 0)
                    .contains(QStringLiteral(" -y -i ")));
    }

    void stopButton()
    {
        QTemporaryDir work;
        MainWindow form(programIdentity());
        // The file at pid must become non-empty before Stop is pressed, so Stop acts on a run that
        // is already under way.
        const QString pid = sleepIntoFolder(form, work);
        form.addJob(m_clip);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
        part<QPushButton>(form, "convertButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pid).size() > 0, 10000);
        part<QPushButton>(form, "stopButton")->click();
        // runFinished must arrive within 10 s of Stop.
        QVERIFY(done.wait(10000));
        QCOMPARE(status(form, 0), QStringLiteral("Stopped"));
        QCOMPARE(part<QLabel>(form, "statusText")->text(), QStringLiteral("Stopped — 1 Stopped"));
        // After the stop, the Stop button is hidden again and Convert can be used.
        QVERIFY(!part<QPushButton>(form, "stopButton")->isVisible());
        QVERIFY(part<QPushButton>(form, "convertButton")->isEnabled());
    }

    void closingDuringARunAsks()
    {
        QTemporaryDir work;
        MainWindow form(programIdentity());
        const QString pid = sleepIntoFolder(form, work);
        form.addJob(m_clip);
        form.addJob(work.filePath(QStringLiteral("other.mp4")));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        part<QPushButton>(form, "convertButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pid).size() > 0, 10000);

        // First answer No: close is refused, the run goes on, and it is still on file 1 of 2.
        onNextModal([](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!form.close());
        QVERIFY(form.batchRun().isRunning());
        QVERIFY(part<QPushButton>(form, "stopButton")->isVisible());
        QCOMPARE(part<QLabel>(form, "runCountLabel")->text(), QStringLiteral("file 1 of 2"));

        QString question;
        // Second answer Yes: close goes through, the run is stopped, the first row reads Stopped,
        // and the second row, never started, keeps an empty status.
        onNextModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        QVERIFY(form.close());
        QCOMPARE(question, QStringLiteral("A conversion is running. Stop it and quit?"));
        QVERIFY(!form.batchRun().isRunning());
        QCOMPARE(status(form, 0), QStringLiteral("Stopped"));
        QCOMPARE(status(form, 1), QString());
    }

    // The run ends while the quit question is up: the question closes and
    // the quit asked for goes on, with nothing left to stop.
    void quitQuestionClosesWhenTheRunEnds()
    {
        QTemporaryDir work;
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(work.path());
        form.addJob(m_clip);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
        part<QPushButton>(form, "convertButton")->click();
        QVERIFY(form.batchRun().isRunning());

        QString caption, question;
        onNextModal([&](QWidget *w) {
            caption = w->windowTitle();
            question = qobject_cast<QMessageBox *>(w)->text();
            // Left unanswered: the run's end must close it.
        });
        QVERIFY(form.close());
        QCOMPARE(question, QStringLiteral("A conversion is running. Stop it and quit?"));
        // The caption must not contain a leftover '%' placeholder.
        QVERIFY(!caption.contains(u'%'));
        // The run finished once and normally, so the row reads OK rather than Stopped, and no
        // modal box is left open.
        QCOMPARE(done.count(), 1);
        QCOMPARE(status(form, 0), QStringLiteral("OK"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The window has no meaningful current folder: a relative destination
    // is taken from the home folder, and nothing lands beside the program.
    void relativeDestinationIsUnderHome()
    {
        QTemporaryDir home;
        // HOME is restored before any QVERIFY can return early, so a failing check cannot leave
        // HOME changed for later cases.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(QStringLiteral("converted/today"));
        part<QComboBox>(form, "profileCombo")->setCurrentText(QStringLiteral("WEBM"));
        form.addJob(m_clip);
        const bool finished = runToEnd(form);
        qputenv("HOME", oldHome);
        QVERIFY(finished);
        QCOMPARE(status(form, 0), QStringLiteral("OK"));
        QVERIFY(Fixtures::probeOk(home.filePath(QStringLiteral("converted/today/clip.webm"))));
        // Neither the program's folder nor the current folder may receive a converted folder.
        for (const QString &folder : {QCoreApplication::applicationDirPath(), QDir::currentPath()})
            QVERIFY(!QFile::exists(folder + QStringLiteral("/converted")));
    }

    void destinationThatCannotBeMadeSaysWhyOnce()
    {
        QTemporaryDir work;
        // A plain file named taken makes taken/out impossible to create, because one part of that
        // path is not a folder.
        QFile blocker(work.filePath(QStringLiteral("taken")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")
            ->setText(work.filePath(QStringLiteral("taken/out")));
        form.addJob(m_clip);
        // Two jobs are queued, yet the run must fail before it starts: runStarted never fires,
        // Convert stays enabled and the first row keeps an empty status.
        form.addJob(work.filePath(QStringLiteral("second.mp4")));
        QString title, text;
        int boxes = 0;
        onNextModal([&](QWidget *w) {
            ++boxes;
            auto *box = qobject_cast<QMessageBox *>(w);
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        QSignalSpy started(&form.batchRun(), &BatchRun::runStarted);
        part<QPushButton>(form, "convertButton")->click();
        QTRY_COMPARE(boxes, 1);
        QCOMPARE(title, QStringLiteral("ERROR"));
        QCOMPARE(text, QStringLiteral("The destination folder \"%1\" cannot be created: Not a "
                                      "directory.")
                           .arg(work.filePath(QStringLiteral("taken/out"))));
        QCOMPARE(started.count(), 0);
        QVERIFY(part<QPushButton>(form, "convertButton")->isEnabled());
        QCOMPARE(status(form, 0), QString());
    }

    void droppedNamesThatAreNotUtf8StayApartAndFail()
    {
        QTemporaryDir work;
        // The name a lossy decoding of both would give exists and must not be converted.
        QVERIFY(QFile::copy(m_clip, work.filePath(QStringLiteral("\uFFFD.mp4"))));
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(work.filePath(QStringLiteral("out")));
        // Show Errors starts on, so this trigger turns it off and the two failures open no boxes.
        part<QAction>(form, "showErrorsAction")->trigger();
        // The folder is used in its percent-encoded form so that the raw bytes 0xFF and 0xFE can
        // be appended as %FF and %FE, which gives two names that are not valid UTF-8.
        const QString folder = QString::fromLatin1(QUrl::fromLocalFile(work.path()).toEncoded());
        form.dropFiles(
            {QUrl(folder + QStringLiteral("/%FF.mp4")), QUrl(folder + QStringLiteral("/%FE.mp4"))});
        // The two dropped names stay as two separate rows rather than collapsing into one.
        QCOMPARE(WindowRows::rowCount(form), 2);
        QVERIFY(runToEnd(form));
        QCOMPARE(status(form, 0), QStringLiteral("Error"));
        QCOMPARE(status(form, 1), QStringLiteral("Error"));
        // The log shows the undecodable byte escaped as \xfe, and the out folder gets no files, so
        // the existing replacement-character file is never converted.
        QVERIFY2(part<QPlainTextEdit>(form, "logView")
                     ->toPlainText()
                     .contains(QStringLiteral("The file name is not valid UTF-8: ") + work.path() +
                               QStringLiteral("/\\xfe.mp4")),
                 qPrintable(part<QPlainTextEdit>(form, "logView")->toPlainText()));
        QCOMPARE(QDir(work.filePath(QStringLiteral("out"))).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TestConvertWindow)
#include "tst_convertwindow.moc"
