// The job list after an unclean end: the window keeps it in the state folder,
// offers it on a bar at the next start, puts it back or forgets it; a clean
// close leaves nothing to offer; a second window or a bad file never harms
// the first. The crash itself is real: a window in a child process converting
// with the real ffmpeg, killed with SIGKILL mid-encode.
#include "convert/jobs/jobliststore.h"
#include "mediafixtures.h"
#include "testwindow.h"
#include "ui/joblistkeeper.h"
#include "ui/noticebar.h"
#include "ui/restorebar.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>

namespace {

const char *const kChildSwitch = "--convert-until-killed";

QString logText(MainWindow &window)
{
    return part<QPlainTextEdit>(window, "logView")->toPlainText();
}

bool barShown(MainWindow &window)
{
    return !part<RestoreBar>(window, "restoreBar")->isHidden();
}

QStringList statuses(MainWindow &window)
{
    QStringList out;
    const QAbstractItemModel *model = part<QAbstractItemView>(window, "jobView")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 1).data().toString();
    return out;
}

SavedJob job(const QString &path, JobState state, const QString &destination = {})
{
    return {path, state, QStringLiteral("/in"), destination, {}};
}

// What a window left: a list in `folder` with these entries.
void leaveList(const QString &folder, const std::vector<SavedJob> &jobs)
{
    QDir().mkpath(folder);
    SavedJobList list;
    list.programVersion = QStringLiteral("test");
    list.jobs = jobs;
    QCOMPARE(writeJobListFile(folder + QStringLiteral("/joblist.json"), list), QString());
}

// What the crashed window had chosen, none of it the default: a profile, a
// quality and two filters.
RememberedOptions chosenBeforeTheCrash(const QString &destination)
{
    RememberedOptions o = RememberedOptions::defaults();
    o.profile = *Profile::parse(QStringLiteral("MKV"));
    o.quality = Quality::Small;
    o.destination = destination;
    o.filters.resizeEnabled = true;
    o.filters.resizeWidth = 640;
    o.filters.resizeHeight = 360;
    o.filters.fadeInEnabled = true;
    o.filters.fadeInLastFrame = 25;
    return o;
}

// The child: a window as the program starts it, keeping its list in the
// state folder of its environment and its settings in `settings`, converting
// the folder it is given at once with the choices above.
int convertUntilKilled(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString inputFolder = args.value(2);
    const QString destination = args.value(3);
    const int jobs = args.value(4).toInt();
    MainWindow window(programIdentity());
    window.rememberIn(SettingsStore::atFile(args.value(5)));
    window.keepJobListIn(Platform::stateFolder());
    part<QActionGroup>(window, "simultaneousGroup")->actions().value(jobs - 1)->trigger();
    window.applyOptions(chosenBeforeTheCrash(destination));
    QObject::connect(&window.folderScan(), &FolderScanFeed::finished, &window,
                     [&window] { part<QPushButton>(window, "convertButton")->click(); });
    window.show();
    window.addPaths({inputFolder});
    return QApplication::exec();
}

} // namespace

class TestRestoreList : public QObject
{
    Q_OBJECT
    QTemporaryDir m_config;
    QTemporaryDir m_clips; // made once, for both rows of the crash test

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }

    // Restore: running and waiting entries are converted again, finished
    // ones keep their word; N counts every entry not "OK".
    void restoreBringsTheListBack()
    {
        QTemporaryDir state;
        leaveList(state.path(), {job(QStringLiteral("/in/a.mp4"), JobState::Ok),
                                 job(QStringLiteral("/in/b.mp4"), JobState::Running,
                                     state.filePath(QStringLiteral("out"))),
                                 job(QStringLiteral("/in/c.mp4"), JobState::Waiting),
                                 job(QStringLiteral("/in/d.mp4"), JobState::Error),
                                 job(QStringLiteral("/in/e.mp4"), JobState::Stopped)});
        MainWindow window(programIdentity());
        window.keepJobListIn(state.path());
        QVERIFY(barShown(window));
        QCOMPARE(part<QLabel>(window, "restoreMessage")->text(),
                 QStringLiteral("Ambrell did not close properly. 4 files had not been converted."));
        QCOMPARE(window.jobList().count(), 0);
        QSignalSpy cleaned(&window.jobListKeeper(), &JobListKeeper::cleanedUp);
        part<QPushButton>(window, "restoreButton")->click();
        QVERIFY(!barShown(window));
        QCOMPARE(statuses(window),
                 QStringList({QStringLiteral("OK"), QString(), QString(), QStringLiteral("Error"),
                              QStringLiteral("Stopped")}));
        const QAbstractItemModel *model = part<QAbstractItemView>(window, "jobView")->model();
        QCOMPARE(model->index(1, 0).data(JobListModel::SourceFolderRole).toString(),
                 QStringLiteral("/in"));
        QVERIFY(cleaned.wait(10000) || cleaned.size() == 1);
        // The restored list is kept again, as the window now has it.
        window.jobListKeeper().store()->writeNow();
        window.jobListKeeper().store()->waitForWriter();
        const DecodedJobList kept = readJobListFile(state.filePath(QStringLiteral("joblist.json")));
        QVERIFY(kept.list);
        QCOMPARE(int(kept.list->jobs.size()), 5);
        QCOMPARE(int(kept.list->jobs[1].state), int(JobState::Waiting));
    }

    void barWording_data()
    {
        QTest::addColumn<int>("unfinished");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << 1 << QStringLiteral("1 file had not been converted.");
        QTest::newRow("three") << 3 << QStringLiteral("3 files had not been converted.");
        QTest::newRow("none, all OK") << 0 << QStringLiteral("0 files had not been converted.");
    }
    void barWording()
    {
        QFETCH(int, unfinished);
        QFETCH(QString, message);
        QTemporaryDir state;
        std::vector<SavedJob> jobs{job(QStringLiteral("/in/ok.mp4"), JobState::Ok)};
        for (int i = 0; i < unfinished; ++i)
            jobs.push_back(job(QStringLiteral("/in/%1.mp4").arg(i), JobState::Waiting));
        leaveList(state.path(), jobs);
        MainWindow window(programIdentity());
        window.keepJobListIn(state.path());
        QCOMPARE(part<QLabel>(window, "restoreMessage")->text(),
                 QStringLiteral("Ambrell did not close properly. ") + message);
    }

    // Discard forgets the file; a clean close leaves none; a close before
    // choosing keeps the offer for the next start.
    void discardAndCleanClose()
    {
        QTemporaryDir state;
        const QString file = state.filePath(QStringLiteral("joblist.json"));
        leaveList(state.path(), {job(QStringLiteral("/in/a.mp4"), JobState::Waiting)});
        {
            MainWindow undecided(programIdentity());
            undecided.keepJobListIn(state.path());
            QVERIFY(barShown(undecided));
            undecided.addJob(QStringLiteral("/in/other.mp4"));
            undecided.close();
        }
        QVERIFY(QFile::exists(file));
        {
            MainWindow window(programIdentity());
            window.keepJobListIn(state.path());
            QVERIFY(barShown(window));
            part<QPushButton>(window, "discardButton")->click();
            QVERIFY(!barShown(window));
            QVERIFY(!QFile::exists(file));
            QCOMPARE(window.jobList().count(), 0);
            window.addJob(QStringLiteral("/in/b.mp4"));
            QVERIFY(window.jobListKeeper().store()->writePending());
            window.jobListKeeper().store()->writeNow();
            window.jobListKeeper().store()->waitForWriter();
            QVERIFY(QFile::exists(file));
            window.close();
            QVERIFY(!QFile::exists(file));
        }
        MainWindow next(programIdentity());
        next.keepJobListIn(state.path());
        QVERIFY(!barShown(next));
        QCOMPARE(logText(next), QString());
    }

    // Discard removes what the dead run left where it wrote, as Restore does:
    // the hidden partial output and the empty name it reserved; the user's
    // files stay, an empty one too and a full one under a final name.
    void discardRemovesTheDeadRunsLeftovers()
    {
        QTemporaryDir state;
        QTemporaryDir out;
        const auto make = [&out](const QString &name, const QByteArray &content) {
            QFile file(out.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        make(QStringLiteral("trip one.mp4"), {}); // the dead run's reservation
        struct stat reserved;
        QCOMPARE(::stat(QFile::encodeName(out.filePath(QStringLiteral("trip one.mp4"))), &reserved),
                 0);
        make(QStringLiteral(".trip one.mp4.ambrell-%1-7f3a.part")
                 .arg(quint64(reserved.st_ino), 0, 16),
             QByteArray(4096, 'x'));
        make(QStringLiteral("trip two.mp4"), QByteArray("the user's own"));
        make(QStringLiteral("empty of mine.mp4"), {});
        leaveList(state.path(),
                  {job(QStringLiteral("/in/trip one.mp4"), JobState::Running, out.path()),
                   job(QStringLiteral("/in/trip two.mp4"), JobState::Waiting)});
        MainWindow window(programIdentity());
        window.keepJobListIn(state.path());
        QSignalSpy cleaned(&window.jobListKeeper(), &JobListKeeper::cleanedUp);
        part<QPushButton>(window, "discardButton")->click();
        QVERIFY(cleaned.wait(10000) || cleaned.size() == 1);
        QCOMPARE(window.jobList().count(), 0);
        QCOMPARE(
            QDir(out.path())
                .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                           QDir::Name),
            QStringList({QStringLiteral("empty of mine.mp4"), QStringLiteral("trip two.mp4")}));
        QVERIFY(logText(window).contains(QStringLiteral("Removed the unfinished output")));
    }

    // A file this version cannot take is told in the log and offers nothing.
    void badFileIgnored_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("corrupt") << QByteArray("{\"format\":1,\"jobs\":[{\"pa")
                                 << QStringLiteral("it is damaged");
        QTest::newRow("newer format")
            << QByteArray("{\"format\":7,\"program\":\"9.0\",\"jobs\":[]}")
            << QStringLiteral("it was written in another format (7, not 1) "
                              "by Ambrell 9.0");
    }
    void badFileIgnored()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir state;
        QFile out(state.filePath(QStringLiteral("joblist.json")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        MainWindow window(programIdentity());
        window.keepJobListIn(state.path());
        QVERIFY(!barShown(window));
        QVERIFY2(logText(window).contains(QStringLiteral("was ignored: ") + reason),
                 qPrintable(logText(window)));
    }

    // The window's log is out of sight: each fault that costs the user the
    // kept list, or the settings, shows on a bar above the list.
    void faultsShowOnTheNoticeBar_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the list's file is a folder") << "folder"
                                                     << "was ignored: it is not a regular file";
        QTest::newRow("the state folder cannot be made") << "under a file"
                                                         << "cannot be kept in";
        QTest::newRow("a damaged list") << "damaged"
                                        << "was ignored: it is damaged";
        QTest::newRow("a second window") << "second window"
                                         << "Another Ambrell window";
        QTest::newRow("the settings file is a FIFO") << "fifo"
                                                     << "is not a regular file";
    }
    void faultsShowOnTheNoticeBar()
    {
        QFETCH(QString, fault);
        QFETCH(QString, shown);
        QTemporaryDir state;
        QString folder = state.path();
        std::unique_ptr<MainWindow> first;
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(state.filePath(QStringLiteral("joblist.json"))));
        } else if (fault == QLatin1String("under a file")) {
            QFile file(state.filePath(QStringLiteral("file")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            folder = file.fileName() + QStringLiteral("/state");
        } else if (fault == QLatin1String("damaged")) {
            QFile file(state.filePath(QStringLiteral("joblist.json")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"jobs\":[") > 0);
        } else if (fault == QLatin1String("second window")) {
            first = std::make_unique<MainWindow>(programIdentity());
            first->keepJobListIn(folder);
        }
        MainWindow window(programIdentity());
        auto *bar = part<NoticeBar>(window, "noticeBar");
        QVERIFY(bar->isHidden());
        if (fault == QLatin1String("fifo")) {
            const QString fifo = state.filePath(QStringLiteral("ambrell.conf"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            window.rememberIn(SettingsStore::atFile(fifo));
        } else {
            window.keepJobListIn(folder);
        }
        QVERIFY(!bar->isHidden());
        QVERIFY2(bar->message().contains(shown), qPrintable(bar->message()));
    }

    // The second window keeps nothing and offers nothing: the first one's
    // file stays its own.
    void secondWindowLeavesTheFirstAlone()
    {
        QTemporaryDir state;
        MainWindow first(programIdentity());
        first.keepJobListIn(state.path());
        first.addJob(QStringLiteral("/in/first.mp4"));
        first.jobListKeeper().store()->writeNow();
        first.jobListKeeper().store()->waitForWriter();
        MainWindow second(programIdentity());
        second.keepJobListIn(state.path());
        QVERIFY(!second.jobListKeeper().isKeeping());
        QVERIFY(!barShown(second));
        QVERIFY(logText(second).contains(QStringLiteral("Another Ambrell window")));
        second.addJob(QStringLiteral("/in/second.mp4"));
        second.close();
        const DecodedJobList kept = readJobListFile(state.filePath(QStringLiteral("joblist.json")));
        QVERIFY(kept.list);
        QCOMPARE(kept.list->jobs.front().path, QStringLiteral("/in/first.mp4"));
    }

    // An added folder is each entry's source folder, kept in the file.
    void addedFolderIsTheSourceFolder()
    {
        QTemporaryDir state;
        QTemporaryDir tree;
        QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("sub"))));
        QFile(tree.filePath(QStringLiteral("sub/a.mp4"))).open(QIODevice::WriteOnly);
        MainWindow window(programIdentity());
        window.keepJobListIn(state.path());
        QSignalSpy finished(&window.folderScan(), &FolderScanFeed::finished);
        window.addPaths({tree.path()});
        QVERIFY(finished.wait(10000));
        window.jobListKeeper().store()->writeNow();
        window.jobListKeeper().store()->waitForWriter();
        const DecodedJobList kept = readJobListFile(state.filePath(QStringLiteral("joblist.json")));
        QVERIFY(kept.list);
        QCOMPARE(int(kept.list->jobs.size()), 1);
        QCOMPARE(kept.list->jobs.front().sourceFolder, tree.path());
        window.close();
    }

    // SIGKILL mid-encode with one and with two encoders: no final name holds
    // a broken or short file; the next start offers the list, Restore brings
    // it back with the cut-off entries to convert again and removes the dead
    // run's leftovers; converting then gives the plain names; after a clean
    // close nothing is offered.
    void killedMidEncode_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::newRow("one encoder") << 1;
        QTest::newRow("two encoders") << 2;
    }
    void killedMidEncode()
    {
        QFETCH(int, jobs);
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        // Long enough that the kept list names the running entries while
        // they still encode, short enough for a quick suite.
        constexpr double kSeconds = 60;
        const QString in = m_clips.filePath(QStringLiteral("in"));
        const QStringList names{QStringLiteral("long_one"), QStringLiteral("long_two"),
                                QStringLiteral("long_three")};
        if (!QDir(in).exists()) {
            QVERIFY(QDir().mkpath(in));
            for (const QString &name : names)
                QVERIFY(Fixtures::makeClip(in + u'/' + name + QStringLiteral(".mp4"), kSeconds,
                                           QStringLiteral("480x270")));
        }
        QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("out"));
        const QString state = work.filePath(QStringLiteral("state"));

        const QString settings = work.filePath(QStringLiteral("ambrell.conf"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_STATE_HOME"), state);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(kChildSwitch), in, out, QString::number(jobs), settings});
        QVERIFY(child.waitForStarted());
        // Mid-encode: the kept list names as many running entries as there are
        // encoders, and each of them has written part of its output.
        const QString listFile = state + QStringLiteral("/ambrell/joblist.json");
        const auto encoding = [&] {
            const DecodedJobList kept = readJobListFile(listFile);
            if (!kept.list)
                return false;
            int running = 0;
            for (const SavedJob &j : kept.list->jobs)
                running += j.state == JobState::Running;
            int written = 0;
            for (const QFileInfo &f : QDir(out).entryInfoList(QDir::Files | QDir::Hidden))
                written += f.fileName().endsWith(QLatin1String(".part")) && f.size() > 0;
            return running == jobs && written == jobs;
        };
        QTRY_VERIFY_WITH_TIMEOUT(encoding(), 60000);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));

        // No final name holds a file that is broken or shorter than its input;
        // a reservation (empty) has its dead partial beside it.
        int reservations = 0;
        for (const QFileInfo &f : QDir(out).entryInfoList(QDir::Files)) {
            if (f.size() == 0) {
                ++reservations;
                continue;
            }
            QVERIFY2(Fixtures::probeOk(f.filePath()), qPrintable(f.fileName()));
            QVERIFY2(Fixtures::duration(f.filePath()) > kSeconds - 0.5, qPrintable(f.fileName()));
        }
        QCOMPARE(reservations, jobs);
        const DecodedJobList left = readJobListFile(listFile);
        QVERIFY(left.list);
        const qsizetype unconverted = unconvertedCount(*left.list);

        // The choices were written as they were made, not at a close.
        const RememberedOptions chosen = chosenBeforeTheCrash(out);
        {
            MainWindow reread(programIdentity());
            reread.rememberIn(SettingsStore::atFile(settings));
            QCOMPARE(reread.currentOptions().profile, chosen.profile);
            QCOMPARE(int(reread.currentOptions().quality), int(Quality::Small));
            QCOMPARE(reread.filterOptions().resizeWidth, 640);
            QVERIFY(reread.filterOptions().fadeInEnabled);
        }
        QVERIFY(left.list->runChoices.size() > 0);

        // The next start, with nothing remembered: the list brings the run's choices.
        MainWindow window(programIdentity());
        window.keepJobListIn(state + QStringLiteral("/ambrell"));
        QVERIFY(barShown(window));
        QCOMPARE(part<QLabel>(window, "restoreMessage")->text(),
                 QStringLiteral("Ambrell did not close properly. %1 files had not been converted.")
                     .arg(unconverted));
        QSignalSpy cleaned(&window.jobListKeeper(), &JobListKeeper::cleanedUp);
        part<QPushButton>(window, "restoreButton")->click();
        QVERIFY(cleaned.wait(10000));
        QCOMPARE(window.jobList().count(), 3);
        QStringList wanted;
        for (const SavedJob &j : left.list->jobs)
            wanted << (j.state == JobState::Ok ? QStringLiteral("OK") : QString());
        QCOMPARE(statuses(window), wanted);
        QCOMPARE(part<QComboBox>(window, "profileCombo")->currentText(), QStringLiteral("MKV"));
        QCOMPARE(part<QComboBox>(window, "qualityCombo")->currentText(),
                 QStringLiteral("Small File"));
        QCOMPARE(part<QLineEdit>(window, "destinationEdit")->text(), out);
        QCOMPARE(part<QLabel>(window, "activeFiltersLabel")->toolTip(),
                 QStringLiteral("Filters: Resize 640×360, Fade In 25 frames"));
        QCOMPARE(QDir(out)
                     .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot)
                     .filter(QStringLiteral(".part")),
                 QStringList());
        QCOMPARE(logText(window).count(QStringLiteral("Removed the unfinished output")), jobs);
        for (const QFileInfo &f : QDir(out).entryInfoList(QDir::Files))
            QVERIFY2(f.size() > 0, qPrintable(f.fileName() + QStringLiteral(" is left empty")));

        // Converting again: what was cut off gets its plain name.
        window.show();
        QSignalSpy finished(&window.batchRun(), &BatchRun::runFinished);
        part<QPushButton>(window, "convertButton")->click();
        QVERIFY(finished.wait(120000));
        for (const QString &name : names) {
            const QString output = out + u'/' + name + QStringLiteral(".mkv");
            QVERIFY2(Fixtures::probeOk(output), qPrintable(output));
            QVERIFY(Fixtures::duration(output) > kSeconds - 0.5);
            QCOMPARE(Fixtures::codecs(output),
                     QStringList({QStringLiteral("h264"), QStringLiteral("vorbis")}));
            QCOMPARE(Fixtures::videoSize(output), QStringLiteral("640x360"));
        }
        window.close();
        QVERIFY(!QFile::exists(listFile));
        MainWindow after(programIdentity());
        after.keepJobListIn(state + QStringLiteral("/ambrell"));
        QVERIFY(!barShown(after));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kChildSwitch) == 0)
        return convertUntilKilled(argc, argv);
    QApplication app(argc, argv);
    TestRestoreList test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_restorelist.moc"
