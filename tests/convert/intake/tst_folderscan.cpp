/*
 * Tests natural-order comparison of names and the recursive folder scan: its order, symlink loops,
 * names that are not UTF-8, unreadable folders, and path expansion. It also tests FolderScanner:
 * its request order, its bounded take portions, cancelling and the source folder it reports. Trees
 * come from Fixtures::makeVideoTree; its returned list of relative paths is the expected scan
 * order, and under() makes it absolute. When run as root, the unreadable-folder test checks the
 * CLI as a child process run under another user id.
 */
#include "convert/intake/folderscan.h"
#include "convert/intake/folderscanner.h"
#include "convert/intake/naturalorder.h"
#include "core/filenametext.h"
#include "foldertree.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Fixtures::makeVideoTree;
using Fixtures::touchFile;

namespace {
QStringList under(const QString &root, const QStringList &relative)
{
    return Fixtures::underFolder(root, relative);
}
} // namespace

class TestFolderScan : public QObject
{
    Q_OBJECT
private slots:
    void naturalOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        // Digit runs compare by value, so 9 comes before 10.
        QTest::newRow("numbers by value") << "clip9.mp4"
                                          << "clip10.mp4" << -1;
        // Letters are first compared without case, so "Beach" comes after "alps".
        QTest::newRow("letters without case") << "Beach.mp4"
                                              << "alps.mp4" << 1;
        // Names that differ only in case still get an order, never 0.
        QTest::newRow("case only: still ordered") << "A.mp4"
                                                  << "a.mp4" << -1;
        // Equal values: the one with fewer leading zeros comes first.
        QTest::newRow("leading zeros tie-break") << "7.mp4"
                                                 << "007.mp4" << -1;
        // The value decides before leading zeros: 10 is after 9.
        QTest::newRow("zeros then value") << "0010.mp4"
                                          << "9.mp4" << 1;
        QTest::newRow("prefix first") << "clip"
                                      << "clip 2" << -1;
        // Both digit runs are larger than a 64-bit integer can hold, and the 21-digit one must
        // still count as larger.
        QTest::newRow("huge numbers") << "x123456789012345678901"
                                      << "x99999999999999999999" << 1;
        QTest::newRow("equal") << "same.mp4"
                               << "same.mp4" << 0;
    }
    void naturalOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const auto sgn = [](int v) { return (v > 0) - (v < 0); };
        QCOMPARE(sgn(naturalCompare(a, b)), sign);
        // Swapping the arguments must flip the sign.
        QCOMPARE(sgn(naturalCompare(b, a)), -sign);
    }

    void scanTreeInOrder()
    {
        QTemporaryDir dir;
        const QStringList expected = makeVideoTree(dir.path());
        QStringList found, folders;
        // The first callback gets each folder entered and the second each file found; the trailing
        // slash on the root must not change the paths reported.
        QVERIFY(scanFolder(dir.path() + u'/', {[&](const QString &f) { folders << f; },
                                               [&](const QString &f) { found << f; }}));
        // Files arrive in the order makeVideoTree lists them.
        QCOMPARE(found, under(dir.path(), expected));
        // Each folder once: the loop back to "b" is not walked again.
        QCOMPARE(folders.count(dir.path() + QStringLiteral("/b")), 1);
        QVERIFY(!folders.contains(dir.path() + QStringLiteral("/b/sub/loop")));
    }

    void expandKeepsTheGivenOrder()
    {
        QTemporaryDir dir;
        makeVideoTree(dir.path());
        const QString file = dir.filePath(QStringLiteral("clip10.mp4"));
        const QString text = dir.filePath(QStringLiteral("notes.txt"));
        const QString sub = dir.filePath(QStringLiteral("b"));
        // Paths keep their given order, and a folder expands in place to its video files. Without
        // the command-line flag, notes.txt is dropped.
        QCOMPARE(expandPaths({file, sub, text}, false),
                 (QStringList{file, sub + QStringLiteral("/x.3gp"),
                              sub + QStringLiteral("/sub/y.mkv")}));
        // Named on a command line, a file is kept whatever its type.
        QCOMPARE(expandPaths({text}, true), QStringList{text});
    }

    // Names from old media or archives may not be UTF-8. Each must stay an
    // entry of its own (two such names once decoded alike and one was
    // dropped as a duplicate) and lead back to its file, also inside a
    // folder whose own name is not UTF-8.
    void namesThatAreNotUtf8StayApart()
    {
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path());
        // The names are built from raw bytes and created with POSIX calls, so no QString decoding
        // happens on the way in.
        const QList<QByteArray> made = {root + "/caf\xe9.mp4", root + "/caf\xe8.mp4",
                                        root + "/Vid\xe9os/clip.mp4"};
        QCOMPARE(::mkdir(QByteArray(root + "/Vid\xe9os").constData(), 0755), 0);
        for (const QByteArray &path : made) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        // The folder's name as a QString. isFolderPath must find the folder created under the raw
        // bytes from this text.
        const QString top =
            dir.path() + QStringLiteral("/Vid") + QChar(0xDCE9) + QStringLiteral("os");
        QVERIFY(isFolderPath(top));
        QStringList found;
        QVERIFY(scanFolder(dir.path(), {{}, [&](const QString &f) { found << f; }}));
        QCOMPARE(found.size(), 3);
        // Three files give three distinct strings: none is merged with another.
        QCOMPARE(QSet<QString>(found.cbegin(), found.cend()).size(), 3);
        for (const QString &path : std::as_const(found))
            QVERIFY2(made.contains(encodeFileName(path)), qPrintable(escapeControls(path)));
        // The folder named by itself, as a drop or the command line gives it.
        QCOMPARE(expandPaths({top}, false), QStringList{top + QStringLiteral("/clip.mp4")});
    }

    // An unreadable folder is skipped and the rest still comes. Permissions
    // do not stop root, so then the CLI, which uses the same scan, walks the
    // tree as an unprivileged user.
    void unreadableFolderSkipped()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7755)));
        QStringList expected = makeVideoTree(dir.path());
        touchFile(dir.filePath(QStringLiteral("a/locked/secret.mp4")));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("a/locked")), {}));
        const QStringList wanted = under(dir.path(), expected);

        // As an ordinary user the scan runs in-process: the locked folder is skipped, and
        // secret.mp4, which is not in the expected list, never appears.
        if (geteuid() != 0) {
            QStringList found;
            scanFolder(dir.path(), {{}, [&](const QString &f) { found << f; }});
            QCOMPARE(found, wanted);
            return;
        }
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("setpriv is not installed");
        QProcess cli;
        // setpriv drops to another user and group with no extra groups before running the CLI. The
        // dry run only prints its commands, so the destination never has to exist.
        cli.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                            QStringLiteral("--clear-groups"), QStringLiteral(AMBRELL_CLI),
                            QStringLiteral("--dry-run"), QStringLiteral("--dest"),
                            QStringLiteral("/nonexistent"), dir.path()});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        QStringList found;
        for (const QString &line : QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n'))
            if (const qsizetype at = line.indexOf(QStringLiteral(" -i file:")); at >= 0)
                found << line.mid(at + 9).section(u' ', 0, 0);
        QCOMPARE(found, wanted);
    }

    void scannerKeepsRequestOrderAndCancels()
    {
        QTemporaryDir dir;
        const QStringList expected = under(dir.path(), makeVideoTree(dir.path()));
        FolderScanner scanner;
        QSignalSpy idle(&scanner, &FolderScanner::idle);
        // Takes what is found, in small portions, until the scanner is idle.
        const auto takeAll = [&] {
            QStringList taken;
            QElapsedTimer waited;
            waited.start();
            while (idle.isEmpty() && waited.elapsed() < 10000) {
                const QStringList part = scanner.take(4);
                if (part.size() > 4)
                    return QStringList{QStringLiteral("portion too large")};
                taken += part;
                // With nothing new it waits 5 ms; otherwise it only lets events run.
                QTest::qWait(part.isEmpty() ? 5 : 0);
            }
            return taken;
        };
        const QString first = dir.filePath(QStringLiteral("clip10.mp4"));
        // Two requests, a single file and then a folder: everything from the first comes before
        // anything from the second.
        scanner.enqueue({first});
        scanner.enqueue({dir.path()});
        QCOMPARE(takeAll(), QStringList{first} + expected);
        // The count of found paths includes the single file.
        QCOMPARE(scanner.status().found, expected.size() + 1);
        QVERIFY(!scanner.isBusy());
        // A short wait confirms that idle fires once only.
        QTest::qWait(20);
        QCOMPARE(idle.size(), 1);

        // Cancelled: nothing more is handed over, and it can start again.
        idle.clear();
        scanner.enqueue({dir.path()});
        // Cancelled straight after queueing: idle still arrives, and nothing is handed over
        // afterwards.
        scanner.cancel();
        QVERIFY(idle.wait(10000));
        QVERIFY(scanner.take(1000).isEmpty());
        idle.clear();
        // The scanner takes new work after a cancel; folder b holds two video files.
        scanner.enqueue({dir.filePath(QStringLiteral("b"))});
        QCOMPARE(takeAll().size(), 2);
    }

    // Each found path comes with the folder of the request it was found
    // under (the job list's source folder); a plain file has none.
    void scannerTellsTheSourceFolder()
    {
        QTemporaryDir dir;
        const QStringList tree = under(dir.path(), makeVideoTree(dir.path()));
        const QString single = dir.filePath(QStringLiteral("clip10.mp4"));
        const QString sub = dir.filePath(QStringLiteral("b"));
        FolderScanner scanner;
        QSignalSpy idle(&scanner, &FolderScanner::idle);
        scanner.enqueue({single, dir.path(), sub});
        QStringList taken;
        QStringList folders;
        QElapsedTimer waited;
        waited.start();
        while (idle.isEmpty() && waited.elapsed() < 10000) {
            QString folder;
            // Each portion comes from one request, so the one folder returned applies to every
            // path in `part`.
            const QStringList part = scanner.take(3, &folder);
            for (const QString &path : part) {
                taken << path;
                folders << folder;
            }
            QTest::qWait(part.isEmpty() ? 5 : 0);
        }
        const QStringList fromSub = {sub + QStringLiteral("/x.3gp"),
                                     sub + QStringLiteral("/sub/y.mkv")};
        // Folder b's files come twice, once inside the tree and once for the request naming b;
        // requests are not merged.
        QCOMPARE(taken, QStringList{single} + tree + fromSub);
        // The single file was named by itself, so its source folder is empty.
        QStringList wanted{QString()};
        for (qsizetype i = 0; i < tree.size(); ++i)
            wanted << dir.path();
        wanted << sub << sub;
        QCOMPARE(folders, wanted);
    }
};

QTEST_GUILESS_MAIN(TestFolderScan)
#include "tst_folderscan.moc"
