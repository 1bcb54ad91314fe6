#include "mediafixtures.h"
#include "modalwatcher.h"
#include "ui/appform.h"
#include "ui/optionspanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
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
#include <QTreeWidget>

class TestConvertWindow : public QObject
{
    Q_OBJECT
    QString m_clip;

    QString status(TAppForm &form, int row) { return form.ListView1->topLevelItem(row)->text(1); }

private slots:
    void initTestCase()
    {
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        m_clip = Fixtures::sharedClip();
        QVERIFY(!m_clip.isEmpty());
    }

    void emptyListDoesNothing()
    {
        TAppForm form;
        QSignalSpy started(&form.batchRun(), &BatchRun::runStarted);
        form.Button1->click();
        QCOMPARE(started.count(), 0);
        QVERIFY(form.StatusPanel0->text().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(form.Button1->isEnabled());
    }

    void convertCarriesTheFiltersOfTheWindow()
    {
        QTemporaryDir dest;
        TAppForm form;
        form.Edit1->setText(dest.path());
        form.ComboBox1->setCurrentText(QStringLiteral("MKV"));
        form.Options->CheckBox3->click();
        form.Options->SpinEdit1->setValue(320);
        form.Options->SpinEdit2->setValue(240);
        form.Ekle(m_clip, QStringLiteral("File"));
        bool disabledDuringRun = false;
        QString converting;
        connect(&form.batchRun(), &BatchRun::logReset, this, [&] {
            disabledDuringRun = !form.Button1->isEnabled() && QApplication::overrideCursor();
            converting = form.StatusPanel0->text();
        });
        QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
        form.Button1->click();
        QVERIFY(done.wait(60000));
        QVERIFY(disabledDuringRun);
        QCOMPARE(converting, QStringLiteral("Converting clip.mkv..."));
        QCOMPARE(status(form, 0), QStringLiteral("OK"));
        QCOMPARE(form.StatusPanel0->text(), QStringLiteral("Finished — 1 OK"));
        QVERIFY(form.Button1->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        const QString firstLine = form.Memo1->toPlainText().section(u'\n', 0, 0);
        QVERIFY2(firstLine.contains(QStringLiteral(" -vf scale=320:240 ")), qPrintable(firstLine));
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

    void failedEntryShowsItsLog()
    {
        TAppForm form;
        form.Edit1->setText(QStringLiteral("/nonexistent/no such folder"));
        form.Ekle(m_clip, QStringLiteral("File"));
        QString title, log;
        onNextModal([&](QWidget *w) {
            title = w->windowTitle();
            log = w->findChild<QPlainTextEdit *>(QStringLiteral("LogText"))->toPlainText();
            QMetaObject::invokeMethod(w, "accept");
        });
        QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
        form.Button1->click();
        QVERIFY(done.wait(60000));
        QCOMPARE(status(form, 0), QStringLiteral("Error"));
        QCOMPARE(title, QStringLiteral("ERROR"));
        QVERIFY2(log.contains(QStringLiteral("No such file or directory")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral(" -y -i ")));
        // Switched off: no box, the log still starts with the command.
        form.ShowErrors1->trigger();
        form.Button1->click();
        QVERIFY(done.wait(60000));
        QVERIFY(form.Memo1->toPlainText().section(u'\n', 0, 0).contains(QStringLiteral(" -y -i ")));
    }

    void stopButton()
    {
        QTemporaryDir work;
        const QString pid = work.filePath(QStringLiteral("pid"));
        TAppForm form;
        form.batchRun().setEncoderProgram(
            Fixtures::sleepingEncoder(work.filePath(QStringLiteral("enc")), pid));
        form.Edit1->setText(work.path());
        form.Ekle(m_clip, QStringLiteral("File"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
        form.Button1->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pid).size() > 0, 10000);
        form.StopButton->click();
        QVERIFY(done.wait(10000));
        QCOMPARE(status(form, 0), QStringLiteral("Stopped"));
        QCOMPARE(form.StatusPanel0->text(), QStringLiteral("Stopped — 1 Stopped"));
        QVERIFY(!form.StopButton->isVisible());
        QVERIFY(form.Button1->isEnabled());
    }

    void closingDuringARunAsks()
    {
        QTemporaryDir work;
        const QString pid = work.filePath(QStringLiteral("pid"));
        TAppForm form;
        form.batchRun().setEncoderProgram(
            Fixtures::sleepingEncoder(work.filePath(QStringLiteral("enc")), pid));
        form.Edit1->setText(work.path());
        form.Ekle(m_clip, QStringLiteral("File"));
        form.Ekle(work.filePath(QStringLiteral("other.mp4")), QStringLiteral("File"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Button1->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pid).size() > 0, 10000);

        onNextModal([](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!form.close());
        QVERIFY(form.batchRun().isRunning());
        QVERIFY(form.StopButton->isVisible());
        QCOMPARE(form.RunCountLabel->text(), QStringLiteral("file 1 of 2"));

        QString question;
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
};

QTEST_MAIN(TestConvertWindow)
#include "tst_convertwindow.moc"
