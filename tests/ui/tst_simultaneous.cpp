// Settings > Simultaneous Conversions in the window: remembered, and a run
// with two encoders that the user closes.
#include "mediafixtures.h"
#include "modalwatcher.h"
#include "testwindow.h"

#include "windowrows.h"
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// m_config is the configuration home for the whole test object, so stored settings vanish with it
// when the object is destroyed.
class TestSimultaneous : public QObject
{
    Q_OBJECT
    QTemporaryDir m_config;

    // n counts from 1. value() yields nullptr when the group has fewer than n entries.
    static QAction *item(MainWindow &form, int n)
    {
        return part<QActionGroup>(form, "simultaneousGroup")->actions().value(n - 1);
    }

private slots:
    void initTestCase()
    {
        // A settings file of this test's own, so the choice made here stays here.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

    // Each window reads the stored choice through rememberIn, so a window built after a change
    // shows whether that change was kept.
    void oneByDefaultUpToTheProcessorsAndRemembered()
    {
        MainWindow form(programIdentity());
        form.rememberIn(programStore());
        const QList<QAction *> items = part<QActionGroup>(form, "simultaneousGroup")->actions();
        // The menu's key letter aside.
        QCOMPARE(part<QMenu>(form, "simultaneousMenu")->title().remove(u'&'),
                 QStringLiteral("Simultaneous Conversions"));
        // One entry for each processor thread Qt reports, and at least one.
        QCOMPARE(items.size(), std::max(1, QThread::idealThreadCount()));
        QCOMPARE(items.first()->text(), QStringLiteral("&1"));
        QVERIFY(items.first()->isChecked());
        QCOMPARE(form.simultaneousConversions(), 1);
        if (items.size() < 2)
            QSKIP("one processor: nothing else to choose");
        // Choosing the last entry stores it; the next window must start with that count.
        items.last()->trigger();
        MainWindow again(programIdentity());
        again.rememberIn(programStore());
        QCOMPARE(again.simultaneousConversions(), int(items.size()));
        // Going back to 1 is stored as well, and the third window confirms that the default can be
        // restored.
        item(again, 1)->trigger();
        MainWindow third(programIdentity());
        third.rememberIn(programStore());
        QCOMPARE(third.simultaneousConversions(), 1);
    }

    void twoRunningThenClosingAsksOnceAndEndsBoth()
    {
        if (QThread::idealThreadCount() < 2)
            QSKIP("one processor: the menu offers only 1");
        QTemporaryDir work;
        MainWindow form(programIdentity());
        item(form, 2)->trigger();
        // On the -hide_banner probe the script exits at once. Otherwise it takes its last argument
        // without the file: prefix as the output, writes partial data there and records its
        // process id next to it, named after the third argument's file name. The exec keeps that
        // recorded id valid while it sleeps.
        form.batchRun().setEncoderProgram(Fixtures::writeScript(
            work.filePath(QStringLiteral("enc")),
            QStringLiteral("[ \"$1\" = -hide_banner ] && exit 0\n"
                           "for a; do last=$a; done; out=${last#file:}\n"
                           "printf partial > \"$out\"; echo $$ > \"${out%/*}/${3##*/}.pid\"; "
                           "exec sleep 30")));
        part<QLineEdit>(form, "destinationEdit")->setText(work.path());
        // The inputs need not exist: the script never reads them.
        for (const char *name : {"/in/a.mp4", "/in/b.mp4", "/in/c.mp4"})
            form.addJob(work.path() + QLatin1String(name));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        part<QPushButton>(form, "convertButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(work.filePath(QStringLiteral("a.mp4.pid"))).size() > 0 &&
                                     QFileInfo(work.filePath(QStringLiteral("b.mp4.pid"))).size() >
                                         0,
                                 10000);
        // The third job waits because only two may run at once.
        QCOMPARE(part<QLabel>(form, "runCountLabel")->text(),
                 QStringLiteral("0 done of 3, 2 running"));

        int questions = 0;
        // Counts each modal dialog that appears and answers it Yes.
        onNextModal([&](QWidget *w) {
            ++questions;
            qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
        });
        QVERIFY(form.close());
        QCOMPARE(questions, 1);
        QVERIFY(!form.batchRun().isRunning());
        // Both running jobs end as Stopped, the waiting third row stays blank, and their partial
        // outputs are removed.
        QCOMPARE(WindowRows::status(form, 0), QStringLiteral("Stopped"));
        QCOMPARE(WindowRows::status(form, 1), QStringLiteral("Stopped"));
        QCOMPARE(WindowRows::status(form, 2), QString());
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("a.mp4"))));
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("b.mp4"))));
        // No second question turns up afterwards.
        QTest::qWait(100);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestSimultaneous)
#include "tst_simultaneous.moc"
