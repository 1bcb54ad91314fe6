// The kept job list: what a file holds comes back as it was, a file that is
// not ours to read is refused with a reason, a write is atomic and gathered
// to one a second, and a write that fails is told once and stops nothing.
#include "convert/jobs/joblistmodel.h"
#include "convert/jobs/jobliststore.h"
#include "platform/wholefile.h"
#include "recordingsync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

SavedJobList sampleList()
{
    SavedJobList list;
    list.programVersion = QStringLiteral("1.2.3");
    list.jobs = {
        {QStringLiteral("/in/a.mp4"), JobState::Ok, {}, {}, {}},
        {QStringLiteral("/in/tree/b c.mkv"), JobState::Running, QStringLiteral("/in/tree"),
         QStringLiteral("/out"), {}},
        {QStringLiteral("/in/tree/sub/\u00e9t\u00e9.avi"),
         JobState::Waiting,
         QStringLiteral("/in/tree"),
         {},
         {}},
        {QStringLiteral("/in/d.webm"), JobState::Error, {}, {}, {}},
        {QStringLiteral("/in/e.mov"), JobState::Stopped, QStringLiteral("/other"), {}, {}},
        // Names as users have them: quotes, a backslash, a tab and a line
        // break, an emoji, and a byte that is not UTF-8 (decodeFileName).
        {QStringLiteral("/in/\"q\" \\ \t\n \U0001F600 ") + QChar(0xDCFF) + QStringLiteral(".mp4"),
         JobState::Running, QStringLiteral("/in/") + QChar(0xDC80), QStringLiteral("/o\"ut"), {}},
    };
    return list;
}

bool sameList(const SavedJobList &a, const SavedJobList &b)
{
    if (a.programVersion != b.programVersion || a.jobs.size() != b.jobs.size())
        return false;
    for (size_t i = 0; i < a.jobs.size(); ++i) {
        const SavedJob &x = a.jobs[i];
        const SavedJob &y = b.jobs[i];
        if (x.path != y.path || x.state != y.state || x.sourceFolder != y.sourceFolder ||
            x.destinationFolder != y.destinationFolder)
            return false;
    }
    return true;
}

} // namespace

class TestJobListStore : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString file(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void roundTrip()
    {
        const QString path = file("roundtrip.json");
        QCOMPARE(writeJobListFile(path, sampleList()), QString());
        const DecodedJobList back = readJobListFile(path);
        QCOMPARE(back.problem, QString());
        QVERIFY(back.list);
        QVERIFY(sameList(*back.list, sampleList()));
        QVERIFY(!QFile::exists(path + QStringLiteral(".new")));
    }

    // The choices a run was started with come back; a list written before
    // they were kept still reads, with none.
    void runChoicesKept()
    {
        SavedJobList list = sampleList();
        list.runChoices = {{QStringLiteral("Profile"), QStringLiteral("MKV")},
                           {QStringLiteral("Destination"), QStringLiteral("/o\"ut \U0001F600")},
                           {QStringLiteral("ResizeEnabled"), QStringLiteral("1")}};
        const DecodedJobList back = decodeJobList(encodeJobList(list));
        QVERIFY(back.list);
        QVERIFY(sameList(*back.list, list));
        RunChoiceTexts read = back.list->runChoices;
        RunChoiceTexts wanted = list.runChoices;
        std::sort(read.begin(), read.end());
        std::sort(wanted.begin(), wanted.end());
        QVERIFY(read == wanted);

        const DecodedJobList older = decodeJobList(
            "{\"format\":1,\"program\":\"2.4.0\",\"folders\":[],"
            "\"jobs\":[{\"path\":\"/in/a.mp4\",\"status\":\"running\",\"destination\":\"/o\"}]}");
        QCOMPARE(older.problem, QString());
        QVERIFY(older.list);
        QCOMPARE(int(older.list->jobs.size()), 1);
        QVERIFY(older.list->runChoices.empty());
    }

    // Each file is refused whole, with the reason the log shows.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        const QByteArray good = encodeJobList(sampleList());
        QByteArray newer = good;
        newer.replace("\"format\":1", "\"format\":2");
        QVERIFY(newer != good);
        QTest::newRow("another format") << newer << QStringLiteral("another format (2, not 1)");
        QByteArray older = good;
        older.replace("\"format\":1", "\"format\":0");
        QTest::newRow("an older format") << older << QStringLiteral("another format (0, not 1)");
        QTest::newRow("cut short") << good.left(good.size() / 2) << QStringLiteral("damaged");
        QTest::newRow("not json") << QByteArray("\x7f"
                                                "ELF\x02\x01",
                                                6)
                                  << QStringLiteral("damaged");
        QTest::newRow("a list, not an object") << QByteArray("[1,2]") << QStringLiteral("damaged");
        QTest::newRow("no format") << QByteArray("{\"jobs\":[]}") << QStringLiteral("damaged");
        QByteArray unknown = good;
        unknown.replace("\"ok\"", "\"done\"");
        QTest::newRow("unknown status") << unknown << QStringLiteral("damaged");
        QByteArray folder = good;
        folder.replace("\"folder\":0", "\"folder\":7");
        QTest::newRow("folder number past the table") << folder << QStringLiteral("damaged");
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("damaged");
    }
    void refused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString path = file("refused.json");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.close();
        const DecodedJobList back = readJobListFile(path);
        QVERIFY(!back.list);
        QVERIFY2(back.problem.contains(reason), qPrintable(back.problem));
    }

    // Files that are not read at all: too large (sparse, so nothing is
    // written), a folder, a FIFO (which would block a plain open).
    void notRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("huge") << QStringLiteral("huge") << QStringLiteral("larger than 64 MiB");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("not a regular file");
        QTest::newRow("fifo") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
    }
    void notRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(kind + QStringLiteral(".json"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("huge")) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.resize(kMostJobListBytes + 1));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        }
        const DecodedJobList back = readJobListFile(path);
        QVERIFY(!back.list);
        QVERIFY2(back.problem.contains(reason), qPrintable(back.problem));
    }

    void missingFileIsNoProblem()
    {
        const DecodedJobList back = readJobListFile(file("never.json"));
        QVERIFY(!back.list);
        QCOMPARE(back.problem, QString());
    }

    // Written beside, synced, renamed over, the folder synced: a power cut
    // leaves the old list or the new one.
    void replacedInDurableOrder()
    {
        const QString path = file("order.json");
        QVERIFY(QFile(path).open(QIODevice::WriteOnly)); // an old list
        RecordingSync sync;
        QCOMPARE(Platform::replaceWholeFile(path, "new", sync), 0);
        QCOMPARE(sync.steps,
                 QStringList({QStringLiteral("sync ") + path + QStringLiteral(".new"),
                              QStringLiteral("rename ") + path + QStringLiteral(".new > ") + path,
                              QStringLiteral("folder ") + QFileInfo(path).path()}));
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), QByteArray("new"));
    }

    void emptyListLeavesNoFile()
    {
        const QString path = file("empty.json");
        QCOMPARE(writeJobListFile(path, sampleList()), QString());
        QCOMPARE(writeJobListFile(path, SavedJobList{}), QString());
        QVERIFY(!QFile::exists(path));
    }

    // Many changes, one write when the timer fires (fired here by hand:
    // no test waits on a clock); the file goes when the program ends cleanly.
    void changesGatheredIntoOneWrite()
    {
        const QString path = file("gathered.json");
        int snapshots = 0;
        JobListStore store(path, [&] {
            ++snapshots;
            return sampleList();
        });
        QVERIFY(!store.writePending());
        for (int i = 0; i < 50; ++i)
            store.markChanged();
        QVERIFY(store.writePending());
        QCOMPARE(snapshots, 0);
        store.writeNow();
        QVERIFY(!store.writePending());
        QCOMPARE(snapshots, 1);
        store.waitForWriter();
        QVERIFY(readJobListFile(path).list);
        store.markChanged();
        QVERIFY(store.writePending());
        store.clear();
        QVERIFY(!QFile::exists(path));
        store.markChanged();
        QVERIFY(!store.writePending());
        QCOMPARE(snapshots, 1);
    }

    // A folder that cannot hold the file (a file stands where the folder
    // should be; root writes anywhere else): told once however often it fails,
    // told again only after a write worked in between.
    void unwritableToldOnce()
    {
        QVERIFY(QFile(file("plainfile")).open(QIODevice::WriteOnly));
        QString path = file("plainfile") + QStringLiteral("/joblist.json");
        JobListStore store(path, [] { return sampleList(); });
        QSignalSpy problems(&store, &JobListStore::problem);
        for (int i = 0; i < 3; ++i) {
            store.writeNow();
            store.waitForWriter();
            QCoreApplication::processEvents();
        }
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().first().toString().contains(QStringLiteral("Not a directory")),
                 qPrintable(problems.first().first().toString()));
        QCOMPARE(store.writesStarted(), 3);
    }

    // What a snapshot makes of the list: running entries by the run's word,
    // the status cells otherwise, the source folders as the model has them.
    void snapshotOfTheModel()
    {
        JobListModel model;
        model.addPaths({QStringLiteral("/t/a.mp4"), QStringLiteral("/t/s/b.mp4")},
                       QStringLiteral("/t"));
        const quint64 c = model.add(QStringLiteral("/x/c.mp4"));
        const quint64 d = model.add(QStringLiteral("/x/d.mp4"));
        const quint64 e = model.add(QStringLiteral("/x/e.mp4"));
        model.setState(c, JobState::Ok);
        model.setState(d, JobState::Running, {0.42, 4.2});
        model.setState(e, JobState::Error);
        const SavedJobList list = jobListSnapshot(
            model, [d](quint64 id) { return id == d ? QStringLiteral("/out/d.mp4") : QString(); },
            QStringLiteral("9.9"));
        QCOMPARE(list.programVersion, QStringLiteral("9.9"));
        QCOMPARE(int(list.jobs.size()), 5);
        QCOMPARE(list.jobs[0].sourceFolder, QStringLiteral("/t"));
        QCOMPARE(list.jobs[1].sourceFolder, QStringLiteral("/t"));
        QCOMPARE(list.jobs[2].sourceFolder, QString());
        QCOMPARE(int(list.jobs[0].state), int(JobState::Waiting));
        QCOMPARE(int(list.jobs[2].state), int(JobState::Ok));
        QCOMPARE(int(list.jobs[3].state), int(JobState::Running));
        QCOMPARE(list.jobs[3].destinationFolder, QStringLiteral("/out"));
        QCOMPARE(int(list.jobs[4].state), int(JobState::Error));
        QCOMPARE(unconvertedCount(list), qsizetype(4));
        QCOMPARE(runningDestinations(list), std::vector<QString>{QStringLiteral("/out")});
    }

    void restoredStatuses_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("status");
        QTest::newRow("waiting") << int(JobState::Waiting) << QString();
        QTest::newRow("running: converted again") << int(JobState::Running) << QString();
        QTest::newRow("ok") << int(JobState::Ok) << QStringLiteral("OK");
        QTest::newRow("error") << int(JobState::Error) << QStringLiteral("Error");
        QTest::newRow("stopped") << int(JobState::Stopped) << QStringLiteral("Stopped");
        QTest::newRow("exists") << int(JobState::Exists) << QStringLiteral("Exists");
    }
    void restoredStatuses()
    {
        QFETCH(int, state);
        QFETCH(QString, status);
        QCOMPARE(jobStateWord(restoredState(JobState(state))), status);
        if (!status.isEmpty()) {
            // The word goes into the file and comes back as it was.
            QCOMPARE(int(savedStateOf(*jobStateFromWord(status), false)), state);
            SavedJobList list;
            list.jobs = {{QStringLiteral("/in/a.mp4"), JobState(state), QStringLiteral("/in"), {}, {}}};
            const DecodedJobList decoded = decodeJobList(encodeJobList(list));
            QVERIFY(decoded.list);
            QCOMPARE(int(decoded.list->jobs.front().state), state);
            // An output that was there already is no file still to convert.
            const bool converted =
                status == QLatin1String("OK") || status == QLatin1String("Exists");
            QCOMPARE(unconvertedCount(*decoded.list), converted ? 0 : 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestJobListStore)
#include "tst_jobliststore.moc"
