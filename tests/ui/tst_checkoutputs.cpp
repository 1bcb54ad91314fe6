// Settings > Check Outputs in the window: Quick by default, remembered, and
// what a run in the window shows with each.
#include "mediafixtures.h"
#include "testwindow.h"
#include "windowrows.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace WindowRows;

// Every case builds its own MainWindow, but all of them read and write settings under m_config
// through XDG_CONFIG_HOME, so a choice made in one window is what the next window starts with.
class TestCheckOutputs : public QObject
{
    Q_OBJECT
    QTemporaryDir m_config;
    // Holds the generated clips for the whole test run, so cutClip only builds them once.
    QTemporaryDir m_work;

    // A clip whose header says 20 s while its data stop at half.
    QString cutClip()
    {
        const QString whole = m_work.filePath(QStringLiteral("whole.mkv"));
        const QString cut = m_work.filePath(QStringLiteral("cut.mkv"));
        // The second data row reuses the cut file that the first row made.
        if (QFile::exists(cut))
            return cut;
        if (!Fixtures::makeClip(whole, 20))
            return {};
        QFile in(whole), out(cut);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return {};
        const QByteArray data = in.readAll();
        // Only the first half of the bytes is written; a 1000-byte clip becomes a 500-byte cut.
        out.write(data.left(data.size() / 2));
        return cut;
    }

private slots:
    void initTestCase()
    {
        // Set before any window exists, so saved settings go to an empty temporary folder instead
        // of the user's own.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
    }

    void quickByDefaultAndRemembered()
    {
        MainWindow form(programIdentity());
        form.rememberIn(programStore());
        QCOMPARE(part<QMenu>(form, "checkOutputsMenu")->title().remove(u'&'),
                 QStringLiteral("Check Outputs"));
        auto *group = part<QActionGroup>(form, "checkOutputsGroup");
        QVERIFY(group->isExclusive());
        QStringList names;
        for (const QAction *item : group->actions())
            names << item->objectName();
        QCOMPARE(names,
                 (QStringList{QStringLiteral("checkQuickAction"), QStringLiteral("checkFullAction"),
                              QStringLiteral("checkOffAction")}));
        QVERIFY(part<QAction>(form, "checkQuickAction")->isChecked());
        // Full chosen in one window must be what the next window on the same store starts with;
        // the third window shows that switching back to Quick is saved as well.
        part<QAction>(form, "checkFullAction")->trigger();
        MainWindow again(programIdentity());
        again.rememberIn(programStore());
        QVERIFY(part<QAction>(again, "checkFullAction")->isChecked());
        part<QAction>(again, "checkQuickAction")->trigger();
        MainWindow third(programIdentity());
        third.rememberIn(programStore());
        QVERIFY(part<QAction>(third, "checkQuickAction")->isChecked());
    }

    void cutInputByCheck_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("status");
        // The Quick check must catch the truncated output and mark the row Error, while with
        // checking off the same input passes as OK.
        QTest::newRow("Quick") << QStringLiteral("checkQuickAction") << QStringLiteral("Error");
        QTest::newRow("Off") << QStringLiteral("checkOffAction") << QStringLiteral("OK");
    }
    void cutInputByCheck()
    {
        QFETCH(QString, action);
        QFETCH(QString, status);
        const QString input = cutClip();
        QVERIFY(!input.isEmpty());
        QTemporaryDir dest;
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(dest.path());
        part<QComboBox>(form, "profileCombo")->setCurrentText(QStringLiteral("MKV"));
        // Error boxes are turned off so no modal dialog blocks the run.
        part<QAction>(form, "showErrorsAction")->setChecked(false);
        part<QAction>(form, action)->trigger();
        form.addJob(input);
        QVERIFY(runToEnd(form));
        QCOMPARE(WindowRows::status(form, 0), status);
        if (status == QLatin1String("Error")) {
            // On failure, the log compares the output's duration with the input's 20.0 s, and the
            // destination must be empty, hidden files included.
            QVERIFY(form.batchRun().log().contains(QStringLiteral(" s of the input's 20.0 s.")));
            QCOMPARE(
                QDir(dest.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList());
        }
    }
};

QTEST_MAIN(TestCheckOutputs)
#include "tst_checkoutputs.moc"
