// Settings > Keep Folder Structure and Settings > When the Output Exists in
// the window: off and "Add a Number" by default, remembered, and a run of an
// added folder that keeps its tree, then finds every output there.
#include "convert/jobs/jobliststore.h"
#include "mediafixtures.h"
#include "testwindow.h"
#include "ui/joblistkeeper.h"
#include "windowrows.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDirIterator>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace WindowRows;

namespace {

// Lists every file below root, hidden ones included, as paths relative to root. The list is sorted
// so it can be compared with a fixed list whatever order the directory gives.
QStringList filesUnder(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// Returns the status word of each row, from top to bottom.
QStringList statuses(const MainWindow &form)
{
    QStringList out;
    for (int row = 0; row < rowCount(form); ++row)
        out << status(form, row);
    return out;
}

} // namespace

class TestOutputPlaceMenu : public QObject
{
    Q_OBJECT
    QTemporaryDir m_config;

private slots:
    // Points XDG_CONFIG_HOME at a temporary folder before any window is made, so the choices
    // remembered here land in a folder that goes away after the run.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }

    void itemsAndTheirDefaults()
    {
        MainWindow form(programIdentity());
        form.rememberIn(programStore());
        auto *keep = part<QAction>(form, "keepTreeAction");
        QCOMPARE(keep->text(), QStringLiteral("&Keep Folder Structure"));
        QVERIFY(keep->isCheckable());
        QVERIFY(!keep->isChecked());
        QCOMPARE(part<QMenu>(form, "existingMenu")->title(),
                 QStringLiteral("When the Output E&xists"));
        auto *group = part<QActionGroup>(form, "existingGroup");
        QVERIFY(group->isExclusive());
        QStringList items;
        for (const QAction *item : group->actions())
            items << item->objectName() + u' ' + item->text();
        // The order of the group's actions is checked as well as their names and texts.
        QCOMPARE(items, (QStringList{QStringLiteral("existingNumberAction Add a &Number"),
                                     QStringLiteral("existingSkipAction &Skip"),
                                     QStringLiteral("existingReplaceAction &Replace")}));
        QVERIFY(part<QAction>(form, "existingNumberAction")->isChecked());
        // Both sit in the Settings menu, where the other settings are.
        const QList<QAction *> settings = part<QMenu>(form, "settingsMenu")->actions();
        QVERIFY(settings.contains(keep));
        QVERIFY(settings.contains(part<QMenu>(form, "existingMenu")->menuAction()));
    }

    // The rows run in order against the same stored settings, so the last row also puts both
    // choices back to their defaults.
    void choicesAreRemembered_data()
    {
        QTest::addColumn<bool>("keepTree");
        QTest::addColumn<QString>("existing");
        QTest::newRow("kept tree, skip") << true << "existingSkipAction";
        QTest::newRow("kept tree, replace") << true << "existingReplaceAction";
        QTest::newRow("back to the defaults") << false << "existingNumberAction";
    }
    void choicesAreRemembered()
    {
        QFETCH(bool, keepTree);
        QFETCH(QString, existing);
        {
            MainWindow form(programIdentity());
            form.rememberIn(programStore());
            auto *keep = part<QAction>(form, "keepTreeAction");
            // Triggering a checkable action toggles it, so it is triggered only when it differs
            // from the wanted state.
            if (keep->isChecked() != keepTree)
                keep->trigger();
            part<QAction>(form, existing)->trigger();
        }
        MainWindow again(programIdentity());
        again.rememberIn(programStore());
        QCOMPARE(part<QAction>(again, "keepTreeAction")->isChecked(), keepTree);
        QVERIFY(part<QAction>(again, existing)->isChecked());
    }

    // An added folder converted with its tree kept; the same list run again
    // with Skip converts nothing and says "Exists"; the list kept on disk
    // brings both the word and the folder back.
    void keptTreeThenEveryOutputExists()
    {
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        const QString clip = Fixtures::sharedClip();
        QVERIFY(!clip.isEmpty());
        QTemporaryDir work;
        const QString trip = work.filePath(QStringLiteral("Trip"));
        // Three copies of one clip at depths 0, 1 and 2 below Trip.
        for (const char *name : {"a.mkv", "day1/b.mkv", "day1/night/c.mkv"}) {
            QDir().mkpath(QFileInfo(trip + u'/' + QLatin1String(name)).absolutePath());
            QVERIFY(QFile::copy(clip, trip + u'/' + QLatin1String(name)));
        }
        const QString dest = work.filePath(QStringLiteral("out"));
        const QString state = work.filePath(QStringLiteral("state"));

        MainWindow form(programIdentity());
        form.keepJobListIn(state);
        form.setDestinationFolder(dest);
        part<QComboBox>(form, "profileCombo")->setCurrentText(QStringLiteral("MKV"));
        part<QAction>(form, "keepTreeAction")->trigger();
        part<QAction>(form, "existingSkipAction")->trigger();
        // The spy is made before addPaths because the folder scan finishes later, and it is given
        // up to ten seconds.
        QSignalSpy scanned(&form.folderScan(), &FolderScanFeed::finished);
        form.addPaths({trip});
        QVERIFY(scanned.wait(10000));
        QCOMPARE(rowCount(form), 3);
        // The tooltip gives the path from the added folder's parent, so it starts with Trip.
        QCOMPARE(cell(form, 1, 0, Qt::ToolTipRole),
                 QStringLiteral("In the added folder: Trip/day1/b.mkv"));

        QVERIFY(runToEnd(form));
        QCOMPARE(statuses(form), QStringList(3, QStringLiteral("OK")));
        const QStringList tree = {QStringLiteral("Trip/a.mkv"), QStringLiteral("Trip/day1/b.mkv"),
                                  QStringLiteral("Trip/day1/night/c.mkv")};
        // With the tree kept, the outputs repeat Trip and its subfolders below dest, and the MKV
        // profile keeps the .mkv names.
        QCOMPARE(filesUnder(dest), tree);

        // The same list run again with Skip finds each output in place, so nothing is written and
        // the tree stays the same.
        QVERIFY(runToEnd(form));
        QCOMPARE(statuses(form), QStringList(3, QStringLiteral("Exists")));
        QCOMPARE(filesUnder(dest), tree);
        QCOMPARE(form.batchRun().log().trimmed(),
                 QStringLiteral("The output exists already: %1/Trip/day1/night/c.mkv").arg(dest));

        // writeNow followed by waitForWriter makes sure the file is complete on disk before it is
        // read.
        form.jobListKeeper().store()->writeNow();
        form.jobListKeeper().store()->waitForWriter();
        const DecodedJobList kept = readJobListFile(state + QStringLiteral("/joblist.json"));
        QVERIFY(kept.list);
        QCOMPARE(int(kept.list->jobs.size()), 3);
        for (const SavedJob &job : kept.list->jobs) {
            QCOMPARE(int(job.state), int(JobState::Exists));
            QCOMPARE(job.sourceFolder, trip);
        }
        // As after a crash: the next window offers the list, and Restore
        // brings it back with its words and folders.
        const QString copy = work.filePath(QStringLiteral("state2"));
        // The restored window reads from its own copy of the folder, so it cannot share the first
        // window's store.
        QDir().mkpath(copy);
        QVERIFY(QFile::copy(state + QStringLiteral("/joblist.json"),
                            copy + QStringLiteral("/joblist.json")));
        MainWindow restored(programIdentity());
        restored.keepJobListIn(copy);
        // Restore has to bring back both the Exists word and each row's folder tooltip.
        part<QPushButton>(restored, "restoreButton")->click();
        QCOMPARE(statuses(restored), QStringList(3, QStringLiteral("Exists")));
        QCOMPARE(cell(restored, 2, 0, Qt::ToolTipRole),
                 QStringLiteral("In the added folder: Trip/day1/night/c.mkv"));
    }
};

QTEST_MAIN(TestOutputPlaceMenu)
#include "tst_outputplacemenu.moc"
