#include "cli/cliarguments.h"
#include "convert/intake/steadyfiles.h"
#include "convert/intake/watchedfolders.h"
#include "platform/programpaths.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

bool writeFile(const QString &path, const QByteArray &data = QByteArrayLiteral("data"))
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

bool appendTo(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write("more") == 4;
}

// The files a spy on fileReady has seen, relative to `root`, with their
// source folders (relative too, "." for the root itself).
QStringList ready(const QSignalSpy &spy, const QString &root)
{
    QStringList out;
    for (const QList<QVariant> &call : spy)
        out << QDir(root).relativeFilePath(call.at(0).toString()) + u'@' +
                   QDir(root).relativeFilePath(call.at(1).toString());
    return out;
}

} // namespace

class TestWatchedFolders : public QObject
{
    Q_OBJECT

private slots:
    // A script of steps on real files "a", "b" and the empty "e", with the clock in seconds
    // given to each poll; "poll T = x y" expects x and y to come out then,
    // in that order. The steady time is 3 s.
    void steadiness_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("found and left alone") << "found a; poll 0 =; poll 2.9 =; poll 3 = a";
        QTest::newRow("growing between polls")
            << "found a; poll 0 =; append a; poll 2 =; poll 4.9 =; poll 5 = a";
        QTest::newRow("rewritten to the same size")
            << "found a; poll 0 =; touch a; poll 2 =; poll 5 = a";
        QTest::newRow("open until closed")
            << "changing a; poll 0 =; poll 60 =; written a; poll 61 =; poll 64 = a";
        QTest::newRow("closed: steady time starts again")
            << "found a; poll 0 =; poll 2 =; written a; poll 2.5 =; poll 5 =; poll 5.5 = a";
        QTest::newRow("empty until it has data")
            << "found e; poll 0 =; poll 9 =; append e; poll 10 =; poll 13 = e";
        QTest::newRow("vanished") << "found a; poll 0 =; delete a; poll 5 =; gone a";
        QTest::newRow("in the order they came") << "found b; found a; poll 0 =; poll 3 = b a";
        QTest::newRow("a rescan keeps what is known") << "found a; poll 0 =; found a; poll 3 = a";
        QTest::newRow("lost events free a file waiting for its close")
            << "changing a; poll 0 =; lost; poll 1 =; poll 3.9 =; poll 4 = a";
        QTest::newRow("taken once") << "found a; poll 0 =; poll 3 = a; poll 9 =; gone a";
    }
    void steadiness()
    {
        QFETCH(QString, script);
        QTemporaryDir dir;
        const auto path = [&dir](const QString &name) { return dir.filePath(name); };
        QVERIFY(writeFile(path(QStringLiteral("a"))));
        QVERIFY(writeFile(path(QStringLiteral("b"))));
        QVERIFY(writeFile(path(QStringLiteral("e")), QByteArray()));
        SteadyFiles files(3s, &Platform::fileStamp);
        const SteadyFiles::Clock::time_point start{};
        qint64 touched = 0;
        for (const QString &step : script.split(QStringLiteral("; "))) {
            const QString verb = step.section(u' ', 0, 0);
            const QString name = step.section(u' ', 1, 1);
            if (verb == QLatin1String("found")) {
                files.found(path(name));
            } else if (verb == QLatin1String("written")) {
                files.written(path(name));
            } else if (verb == QLatin1String("changing")) {
                files.changing(path(name));
            } else if (verb == QLatin1String("lost")) {
                files.lostTrack();
            } else if (verb == QLatin1String("append")) {
                QVERIFY(appendTo(path(name)));
            } else if (verb == QLatin1String("touch")) {
                // Same size, another modification time.
                QFile file(path(name));
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000 + ++touched),
                                         QFileDevice::FileModificationTime));
            } else if (verb == QLatin1String("delete")) {
                QVERIFY(QFile::remove(path(name)));
            } else if (verb == QLatin1String("gone")) {
                QVERIFY(!files.contains(path(name)));
            } else {
                QCOMPARE(verb, QStringLiteral("poll"));
                const auto at = std::chrono::duration<double>(name.toDouble());
                QStringList expected;
                for (const QString &n : step.section(u'=', 1).split(u' ', Qt::SkipEmptyParts))
                    expected << path(n);
                QCOMPARE(files.takeSteady(
                             start + std::chrono::duration_cast<SteadyFiles::Clock::duration>(at)),
                         expected);
            }
        }
    }

    // What is there at the start, in a subfolder that arrives later, and in
    // a folder moved in (its files were there before it could be watched):
    // each video file once, with the watched folder it came under.
    void findsEachVideoFileOnce()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("in"));
        QVERIFY(writeFile(root + QStringLiteral("/a.mp4")));
        QVERIFY(writeFile(root + QStringLiteral("/old/b.mkv")));
        QVERIFY(writeFile(root + QStringLiteral("/notes.txt")));
        QVERIFY(writeFile(root + QStringLiteral("/.hidden.mp4")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("elsewhere/deep/c.mov"))));
        WatchedFolders watched;
        watched.setTimes(200ms, 20ms);
        QSignalSpy spy(&watched, &WatchedFolders::fileReady);
        QString error;
        QVERIFY(watched.start({root + u'/'}, &error));
        QCOMPARE(watched.watchedCount(), 2);
        QTRY_COMPARE(ready(spy, root), (QStringList{"a.mp4@.", "old/b.mkv@."}));

        QVERIFY(QDir().rename(dir.filePath(QStringLiteral("elsewhere")),
                              root + QStringLiteral("/moved")));
        QVERIFY(QDir().mkdir(root + QStringLiteral("/new")));
        QVERIFY(writeFile(root + QStringLiteral("/new/d.webm")));
        QVERIFY(writeFile(root + QStringLiteral("/new/.d.webm.tmp"))); // a copier's temporary
        QVERIFY(writeFile(dir.filePath(QStringLiteral("f.mp4"))));
        // Whole at once under its new name: no event follows its making.
        QCOMPARE(::link(QFile::encodeName(dir.filePath(QStringLiteral("f.mp4"))).constData(),
                        QFile::encodeName(root + QStringLiteral("/new/f.mp4")).constData()),
                 0);
        QTRY_COMPARE(ready(spy, root).size(), 5);
        const QStringList later = ready(spy, root).mid(2);
        QCOMPARE(QSet<QString>(later.begin(), later.end()),
                 (QSet<QString>{"moved/deep/c.mov@.", "new/d.webm@.", "new/f.mp4@."}));
        QCOMPARE(watched.watchedCount(), 5);

        // Rewritten after it was handed out: not again. The later file
        // settles after it, so by then it would have come.
        QVERIFY(writeFile(root + QStringLiteral("/a.mp4"), "rewritten"));
        QVERIFY(writeFile(root + QStringLiteral("/e.mp4")));
        QTRY_COMPARE(ready(spy, root).size(), 6);
        QCOMPARE(ready(spy, root).constLast(), QStringLiteral("e.mp4@."));
    }

    // A file held open by its writer waits, however long it rests.
    void openFileWaitsForItsClose()
    {
        QTemporaryDir dir;
        WatchedFolders watched;
        watched.setTimes(100ms, 20ms);
        QSignalSpy spy(&watched, &WatchedFolders::fileReady);
        QString error;
        QVERIFY(watched.start({dir.path()}, &error));
        const int fd =
            ::open(QFile::encodeName(dir.filePath(QStringLiteral("slow.mp4"))).constData(),
                   O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "part", 4), ssize_t(4));
        QTest::qWait(300); // three steady times at rest, still open
        QVERIFY(writeFile(dir.filePath(QStringLiteral("quick.mp4"))));
        QTRY_COMPARE(ready(spy, dir.path()), QStringList{"quick.mp4@."});
        ::close(fd);
        QTRY_COMPARE(ready(spy, dir.path()), (QStringList{"quick.mp4@.", "slow.mp4@."}));
    }

    // The watch stays inside its folder by real path: a link that leads out
    // (to the folder above, to a file elsewhere), there at the start or made
    // later, is not followed and is told in the log; one that stays inside
    // is followed.
    void linksOutAreNotFollowed_data()
    {
        QTest::addColumn<QString>("link");   // made in the watched folder
        QTest::addColumn<QString>("target"); // relative to the watched folder
        QTest::addColumn<QString>("when");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<int>("told"); // lines in the log
        const QStringList inputOnly = {QStringLiteral("in.mp4@."),
                                       QStringLiteral("sub/deep.mp4@.")};
        QTest::newRow("the folder above, at the start") << "up"
                                                        << ".."
                                                        << "before" << inputOnly << 1;
        // A new link is no folder to the kernel's events: only a rescan reads it.
        QTest::newRow("the folder above, made later") << "up"
                                                      << ".."
                                                      << "after" << inputOnly << 0;
        QTest::newRow("a file elsewhere, at the start") << "far.mp4"
                                                        << "../outside.mp4"
                                                        << "before" << inputOnly << 1;
        QTest::newRow("a file elsewhere, made later") << "far.mp4"
                                                      << "../outside.mp4"
                                                      << "after" << inputOnly << 1;
        QTest::newRow("a folder inside") << "zz"
                                         << "sub"
                                         << "before" << inputOnly << 0;
    }
    void linksOutAreNotFollowed()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(QString, when);
        QFETCH(QStringList, taken);
        QFETCH(int, told);
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("watched"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("outside.mp4"))));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("other/converted.mp4"))));
        QVERIFY(writeFile(root + QStringLiteral("/in.mp4")));
        QVERIFY(writeFile(root + QStringLiteral("/sub/deep.mp4")));
        const auto makeLink = [&] { return QFile::link(target, root + u'/' + link); };
        if (when == QLatin1String("before"))
            QVERIFY(makeLink());
        WatchedFolders watched;
        watched.setTimes(100ms, 20ms);
        QSignalSpy spy(&watched, &WatchedFolders::fileReady);
        QSignalSpy notices(&watched, &WatchedFolders::notice);
        QString error;
        QVERIFY(watched.start({root}, &error));
        if (when == QLatin1String("after")) {
            QTest::qWait(50);
            QVERIFY(makeLink());
        }
        QTRY_VERIFY(!spy.isEmpty());
        QTest::qWait(400); // anything reached through the link would have come too
        QStringList got = ready(spy, root);
        got.sort();
        QCOMPARE(got, taken);
        QCOMPARE(notices.size(), told);
        if (told > 0)
            QVERIFY(notices.constFirst().constFirst().toString().startsWith(
                QStringLiteral("not following ") + root + u'/' + link));
    }

    // Outputs written inside a watched folder never come back as inputs:
    // the destination is neither watched nor read, when it is there at the
    // start, made later, or reached through a link.
    void destinationIsNeverTaken_data()
    {
        QTest::addColumn<QString>("destination"); // relative to the watched folder
        QTest::addColumn<QString>("when");
        QTest::newRow("there at the start") << "out"
                                            << "before";
        QTest::newRow("made later") << "out"
                                    << "after";
        QTest::newRow("below, made later") << "sub/out"
                                           << "after";
        QTest::newRow("named through a link") << "link"
                                              << "before";
    }
    void destinationIsNeverTaken()
    {
        QFETCH(QString, destination);
        QFETCH(QString, when);
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(QDir().mkdir(root + QStringLiteral("/sub")));
        const QString out = root + QStringLiteral("/sub/out");
        if (destination == QLatin1String("link"))
            QVERIFY(QFile::link(out, root + QStringLiteral("/link")));
        const QString made =
            destination == QLatin1String("out") ? root + QStringLiteral("/out") : out;
        if (when == QLatin1String("before"))
            QVERIFY(writeFile(made + QStringLiteral("/old.mp4")));
        WatchedFolders watched;
        watched.setTimes(100ms, 20ms);
        watched.setExcludedFolder(root + u'/' + destination);
        QSignalSpy spy(&watched, &WatchedFolders::fileReady);
        QString error;
        QVERIFY(watched.start({root}, &error));
        QTest::qWait(50);
        QVERIFY(writeFile(made + QStringLiteral("/new.mp4")));
        QTest::qWait(50);
        QVERIFY(writeFile(made + QStringLiteral("/more/new.mp4")));
        QVERIFY(writeFile(root + QStringLiteral("/sub/input.mp4")));
        QTRY_VERIFY(!spy.isEmpty());
        QTest::qWait(300); // any output would have settled too
        QCOMPARE(ready(spy, root), QStringList{"sub/input.mp4@."});
    }

    // Events lost to a full kernel queue: the folders are read again, so a
    // file whose events were lost still comes, and nothing comes twice.
    void fullQueueReadsTheFoldersAgain()
    {
        QFile limitFile(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
        QVERIFY(limitFile.open(QIODevice::ReadOnly));
        const int limit = limitFile.readAll().trimmed().toInt();
        if (limit <= 0 || limit > 200000)
            QSKIP("the kernel queues too many events to fill the queue quickly");
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("first.mp4"))));
        WatchedFolders watched;
        watched.setTimes(100ms, 20ms);
        QSignalSpy spy(&watched, &WatchedFolders::fileReady);
        QSignalSpy notices(&watched, &WatchedFolders::notice);
        QString error;
        QVERIFY(watched.start({dir.path()}, &error));
        QTRY_COMPARE(ready(spy, dir.path()), QStringList{"first.mp4@."});
        // Nobody reads while the queue fills: writes to two files in turn
        // queue an event each (the kernel merges only repeats of the last one);
        // the video file comes last, so its events are among the lost ones.
        QFile first(dir.filePath(QStringLiteral("x.txt"))),
            second(dir.filePath(QStringLiteral("y.txt")));
        QVERIFY(first.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QVERIFY(second.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        for (int i = 0; i <= limit; ++i)
            QCOMPARE((i % 2 ? first : second).write("x", 1), qint64(1));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("late.mp4"))));
        QTRY_COMPARE(ready(spy, dir.path()), (QStringList{"first.mp4@.", "late.mp4@."}));
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.at(0).at(0).toString().contains(QLatin1String("reading the watched")));
    }

    void destinationConflicts_data()
    {
        QTest::addColumn<QString>("watched"); // relative to a scratch folder
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("keepTree");
        QTest::addColumn<bool>("conflict");
        QTest::newRow("the watched folder") << "in"
                                            << "in" << false << true;
        QTest::newRow("the watched folder, with a slash") << "in/"
                                                          << "in" << false << true;
        QTest::newRow("through a link") << "in"
                                        << "link" << false << true;
        QTest::newRow("inside it: left out") << "in"
                                             << "in/out" << false << false;
        QTest::newRow("above it") << "in"
                                  << "." << false << false;
        QTest::newRow("above it, keeping the tree") << "in"
                                                    << "." << true << true;
        QTest::newRow("elsewhere, keeping the tree") << "in"
                                                     << "out" << true << false;
    }
    void destinationConflicts()
    {
        QFETCH(QString, watched);
        QFETCH(QString, destination);
        QFETCH(bool, keepTree);
        QFETCH(bool, conflict);
        QTemporaryDir dir;
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("in"))));
        QVERIFY(
            QFile::link(dir.filePath(QStringLiteral("in")), dir.filePath(QStringLiteral("link"))));
        const QString error = watchDestinationConflict(
            {dir.filePath(watched)}, QDir::cleanPath(dir.filePath(destination)), keepTree);
        QCOMPARE(!error.isEmpty(), conflict);
    }

    void cliArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("watch");
        QTest::addColumn<int>("existing");
        const int number = int(ExistingOutput::Number), skip = int(ExistingOutput::Skip);
        QTest::newRow("plain run") << QStringList{"in"} << "" << false << number;
        QTest::newRow("watch: skips existing outputs")
            << QStringList{"--watch", "in", "in2"} << "" << true << skip;
        QTest::newRow("watch after the folder")
            << QStringList{"in", "--watch"} << "" << true << skip;
        QTest::newRow("watch, told otherwise")
            << QStringList{"--watch", "--existing=number", "in"} << "" << true << number;
        QTest::newRow("nothing to watch")
            << QStringList{"--watch"} << "no folders to watch given" << false << number;
        QTest::newRow("no value") << QStringList{"--watch=in"} << "--watch takes no value" << false
                                  << number;
    }
    void cliArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        QFETCH(bool, watch);
        QFETCH(int, existing);
        QString got;
        const auto options = parseCliArguments(args, QStringLiteral("/out"), got);
        QCOMPARE(got, error);
        QCOMPARE(options.has_value(), error.isEmpty());
        if (!options)
            return;
        QCOMPARE(options->watch, watch);
        QCOMPARE(int(options->settings.existing), existing);
    }
};

QTEST_GUILESS_MAIN(TestWatchedFolders)
#include "tst_watchedfolders.moc"
