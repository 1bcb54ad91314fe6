/*
 * Tests Platform::FolderWatch, which reports changes inside the folders given to add(). Each
 * signal carries the affected path as local file-name bytes. add() returns an empty string on
 * success or the error text. Each test builds folders in a temporary directory, acts on them
 * directly through Qt or POSIX calls, and checks the signals with QSignalSpy. Events arrive
 * through the event loop, so checks wait with QTRY macros or qWait.
 */
#include "platform/folderwatch.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using Platform::FolderWatch;

namespace {

// The watch takes and reports paths in the local 8-bit file-name encoding, so expected paths are
// encoded the same way.
QByteArray bytes(const QString &path)
{
    return QFile::encodeName(path);
}

bool writeFile(const QString &path, const QByteArray &data = QByteArrayLiteral("data"))
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The paths a spy has seen, in order.
QList<QByteArray> paths(const QSignalSpy &spy)
{
    // The first argument of each emitted signal is the path.
    QList<QByteArray> out;
    for (const QList<QVariant> &call : spy)
        out << call.at(0).toByteArray();
    return out;
}

} // namespace

class TestFolderWatch : public QObject
{
    Q_OBJECT

private slots:
    // Each row does one thing in a watched folder holding "sub" (watched too)
    // and, outside, "away"; each of `expected` must then name `path`
    // (relative to the watched folder) and no other signal of the watch may come.
    void reportsWhatHappens_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("subStillWatched");
        // A complete write: the file is created, written to, then closed.
        const QStringList written{QStringLiteral("fileCreated"), QStringLiteral("fileChanging"),
                                  QStringLiteral("fileWritten")};
        QTest::newRow("new file") << "write new.mp4" << written << "new.mp4" << true;
        QTest::newRow("new file in a subfolder")
            << "write sub/new.mp4" << written << "sub/new.mp4" << true;
        QTest::newRow("file moved in")
            << "move in file" << QStringList{"fileMovedIn"} << "in.mp4" << true;
        // The descriptor stays open through the checks, so the write is never finished and
        // fileWritten must not come.
        QTest::newRow("file still open")
            << "open new.mp4" << QStringList{"fileCreated", "fileChanging"} << "new.mp4" << true;
        // A hard link creates a name without any write, so only fileCreated is expected.
        QTest::newRow("file linked in")
            << "link in file" << QStringList{"fileCreated"} << "in.mp4" << true;
        QTest::newRow("new subfolder")
            << "mkdir fresh" << QStringList{"folderArrived"} << "fresh" << true;
        QTest::newRow("subfolder moved in")
            << "move in folder" << QStringList{"folderArrived"} << "moved" << true;
        // Losing the folder also drops its watch, so isWatched(sub) turns false.
        QTest::newRow("deleted folder")
            << "rmdir sub" << QStringList{"folderGone"} << "sub" << false;
        QTest::newRow("folder moved away")
            << "move out sub" << QStringList{"folderGone"} << "sub" << false;
    }
    void reportsWhatHappens()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        QFETCH(QString, path);
        QFETCH(bool, subStillWatched);
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("root"));
        const QString sub = root + QStringLiteral("/sub");
        QVERIFY(QDir().mkpath(sub));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("away/folder"))));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("away/in.mp4"))));

        FolderWatch watch;
        // A new watch starts without an error.
        QCOMPARE(watch.error(), QString());
        QCOMPARE(watch.add(bytes(root)), QString());
        QCOMPARE(watch.add(bytes(sub)), QString());
        QVERIFY(watch.isWatched(bytes(sub)));
        // The spies live on the heap because QSignalSpy cannot be copied into the map; the guard
        // below deletes them.
        const QMap<QString, QSignalSpy *> spies{
            {QStringLiteral("fileCreated"), new QSignalSpy(&watch, &FolderWatch::fileCreated)},
            {QStringLiteral("fileWritten"), new QSignalSpy(&watch, &FolderWatch::fileWritten)},
            {QStringLiteral("fileMovedIn"), new QSignalSpy(&watch, &FolderWatch::fileMovedIn)},
            {QStringLiteral("fileChanging"), new QSignalSpy(&watch, &FolderWatch::fileChanging)},
            {QStringLiteral("folderArrived"), new QSignalSpy(&watch, &FolderWatch::folderArrived)},
            {QStringLiteral("folderGone"), new QSignalSpy(&watch, &FolderWatch::folderGone)},
            {QStringLiteral("overflowed"), new QSignalSpy(&watch, &FolderWatch::overflowed)}};
        const auto cleanup = qScopeGuard([&] { qDeleteAll(spies); });

        int openFile = -1;
        if (action.startsWith(QLatin1String("write ")))
            QVERIFY(writeFile(root + u'/' + action.mid(6)));
        else if (action == QLatin1String("move in file"))
            QVERIFY(QFile::rename(dir.filePath(QStringLiteral("away/in.mp4")),
                                  root + QStringLiteral("/in.mp4")));
        else if (action == QLatin1String("link in file"))
            QCOMPARE(::link(bytes(dir.filePath(QStringLiteral("away/in.mp4"))).constData(),
                            bytes(root + QStringLiteral("/in.mp4")).constData()),
                     0); // a hard link: the whole file under a new name
        else if (action == QLatin1String("open new.mp4")) {
            // A raw descriptor, kept open past the wait so that no close event is produced during
            // the checks.
            openFile = ::open(bytes(root + QStringLiteral("/new.mp4")).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            QVERIFY(openFile >= 0);
            QCOMPARE(::write(openFile, "part", 4), ssize_t(4));
        } else if (action == QLatin1String("mkdir fresh"))
            QVERIFY(QDir().mkdir(root + QStringLiteral("/fresh")));
        else if (action == QLatin1String("move in folder"))
            QVERIFY(QDir().rename(dir.filePath(QStringLiteral("away/folder")),
                                  root + QStringLiteral("/moved")));
        else if (action == QLatin1String("rmdir sub"))
            QVERIFY(QDir().rmdir(sub));
        else if (action == QLatin1String("move out sub"))
            QVERIFY(QDir().rename(sub, dir.filePath(QStringLiteral("away/sub"))));
        // Closes the descriptor only when the test ends, after all signals are checked.
        const auto closeFile = qScopeGuard([&] {
            if (openFile >= 0)
                ::close(openFile);
        });

        for (const QString &signal : expected) {
            QTRY_VERIFY2(!spies.value(signal)->isEmpty(), qPrintable(signal));
            // Only the first emission of each expected signal is compared with the row's path.
            QCOMPARE(paths(*spies.value(signal)).constFirst(), bytes(root + u'/' + path));
        }
        // After 50 ms any late event has been delivered; every signal not listed, including
        // overflowed, must then be silent.
        QTest::qWait(50); // any further event has been read
        for (auto it = spies.cbegin(); it != spies.cend(); ++it)
            QVERIFY2(expected.contains(it.key()) == !it.value()->isEmpty(), qPrintable(it.key()));
        QCOMPARE(watch.isWatched(bytes(sub)), subStillWatched);
        QCOMPARE(watch.isWatched(bytes(root)), true);
    }

    // A removed watch says nothing more; the folders below it go with it.
    void removeTakesTheFoldersBelow()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a"));
        QVERIFY(QDir().mkpath(a + QStringLiteral("/b/c")));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("ab"))));
        FolderWatch watch;
        for (const QString &folder :
             QStringList{a, a + QStringLiteral("/b"), a + QStringLiteral("/b/c"),
                         dir.filePath(QStringLiteral("ab"))})
            QCOMPARE(watch.add(bytes(folder)), QString());
        // Removing "a" also drops "a/b" and "a/b/c" but not "ab", so the match is by path
        // component, not by text prefix.
        watch.remove(bytes(a));
        QCOMPARE(watch.folders(), QList<QByteArray>{bytes(dir.filePath(QStringLiteral("ab")))});
        QSignalSpy written(&watch, &FolderWatch::fileWritten);
        QVERIFY(writeFile(a + QStringLiteral("/b/c/x.mp4")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("ab/y.mp4"))));
        // Only the write in "ab" is reported; the write under the removed folders produces
        // nothing.
        QTRY_COMPARE(written.size(), 1);
        QCOMPARE(paths(written).constFirst(), bytes(dir.filePath(QStringLiteral("ab/y.mp4"))));
    }

    void missingFolderIsAnError()
    {
        QTemporaryDir dir;
        FolderWatch watch;
        // The error text is the system's message for a missing path, and nothing is added to the
        // watched folders.
        QCOMPARE(watch.add(bytes(dir.filePath(QStringLiteral("none")))),
                 QStringLiteral("No such file or directory"));
        QVERIFY(watch.folders().isEmpty());
    }

    // More changes than the kernel queues while nobody reads them: the watch
    // says events were lost.
    void fullQueueIsReported()
    {
        QFile limitFile(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
        QVERIFY(limitFile.open(QIODevice::ReadOnly));
        // The kernel's per-watch event queue limit.
        const int limit = limitFile.readAll().trimmed().toInt();
        // A very large limit would take too long to fill, so the test is skipped.
        if (limit <= 0 || limit > 200000)
            QSKIP("the kernel queues too many events to fill the queue quickly");
        QTemporaryDir dir;
        FolderWatch watch;
        QCOMPARE(watch.add(bytes(dir.path())), QString());
        QSignalSpy overflowed(&watch, &FolderWatch::overflowed);
        QSignalSpy changing(&watch, &FolderWatch::fileChanging);
        // Nobody reads while the queue fills: writes to two files in turn
        // queue an event each (the kernel merges only repeats of the last one).
        QFile first(dir.filePath(QStringLiteral("x.txt"))),
            second(dir.filePath(QStringLiteral("y.txt")));
        QVERIFY(first.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QVERIFY(second.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // From 0 up to limit gives limit + 1 writes. Alternating between two files stops the
        // kernel from merging consecutive events, so the queue overflows.
        for (int i = 0; i <= limit; ++i)
            QCOMPARE((i % 2 ? first : second).write("x", 1), qint64(1));
        // The overflow is reported once. Fewer than limit fileChanging signals arrive because the
        // lost events are never delivered.
        QTRY_COMPARE(overflowed.size(), 1);
        QVERIFY(changing.size() < limit);
    }
};

QTEST_GUILESS_MAIN(TestFolderWatch)
#include "tst_folderwatch.moc"
