#include "convert/output/outputnaming.h"
#include "convert/output/partialoutput.h"
#include "mediafixtures.h"
#include "platform/filelock.h"
#include "platform/filesync.h"
#include "recordingsync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Returns true only when the file opens and every byte is written; an empty array gives true as
// soon as the file opens.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Lists names that start with a dot, without "." and "..", so a test can check that no lock file
// or hidden folder is left behind.
QStringList hiddenIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The hidden outputs encoders are writing in `folder`: each file, or for a
// playlist its folder once it holds a segment.
QStringList growingPartials(const QString &folder)
{
    QStringList growing;
    for (const QFileInfo &info :
         QDir(folder).entryInfoList({QStringLiteral(".*.part"), QStringLiteral(".*.part.d")},
                                    QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // An empty hidden file or an empty segment folder is not counted, so a caller polling this
        // waits until encoding has really begun rather than until the file was only created.
        if ((info.isFile() && info.size() > 0) ||
            (info.isDir() && !QDir(info.filePath()).entryList({QStringLiteral("*.ts")}).isEmpty()))
            growing << info.filePath();
    }
    return growing;
}

// code stays -1 when the process crashed or was killed, so it can never pass a check for 0.
struct CliResult
{
    int code = -1;
    QString out;
    QString err;
};

CliResult runCli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(AMBRELL_CLI), args);
    p.waitForFinished(300000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestPartialOutput : public QObject
{
    Q_OBJECT
    QString m_clip;
    // Made once in initTestCase and kept in m_clips, which lives as long as the test object, so
    // every data row reuses the same clip.
    QString m_longClip;
    QTemporaryDir m_clips;

private slots:
    void initTestCase()
    {
        FIXTURES_NEED_SHARED_CLIP(m_clip);
        // Long enough to be caught mid-encode, made once.
        m_longClip = m_clips.filePath(QStringLiteral("long.mkv"));
        QVERIFY(Fixtures::makeClip(m_longClip, 30, QStringLiteral("640x480")));
    }

    // Before the encoder writes a byte, the reserved name and the hidden
    // file are on disk with their folder: after a power cut the clean-up
    // finds the hidden file, and by it the name to remove.
    void creationSyncsTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("file") << QStringLiteral("clip.mp4");
        QTest::newRow("playlist") << QStringLiteral("talk.m3u8");
    }
    void creationSyncsTheFolder()
    {
        QFETCH(QString, name);
        // Notes what the folder holds when it is synced.
        struct SeeingSync : RecordingSync
        {
            QStringList seen;
            // Lists the folder at the moment it is synced, so the test can prove that both names
            // already exist when that sync happens.
            int syncFolder(const QString &path) override
            {
                seen = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
                return RecordingSync::syncFolder(path);
            }
        };
        QTemporaryDir dest;
        QString error;
        const auto reservation = reserveOutputName(dest.filePath(name), error);
        QVERIFY2(reservation, qPrintable(error));
        SeeingSync sync;
        auto partial = PartialOutput::create(*reservation, error, sync);
        QVERIFY2(partial, qPrintable(error));
        // Nothing has been written yet, so the only step expected is the one sync of the
        // destination folder.
        QCOMPARE(sync.steps, QStringList{QStringLiteral("folder ") + dest.path()});
        QVERIFY(sync.seen.contains(name));
        // The lock file is the hidden partial, so its presence at sync time means a later clean-up
        // can find it.
        QVERIFY(sync.seen.contains(QFileInfo(partial->lockPath()).fileName()));
        // Removes the partial first and then the reservation, so the temporary folder is left
        // empty.
        partial->remove();
        reservation->removeFiles();
    }

    // A power cut must leave the old state or the whole file: each file is
    // synced before its rename, the folder after it, and a playlist's
    // segments are in place before the playlist.
    void writeOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("segments");
        QTest::newRow("file") << QStringLiteral("clip.mp4") << 0;
        QTest::newRow("playlist") << QStringLiteral("talk.m3u8") << 3;
    }
    void writeOrder()
    {
        QFETCH(QString, name);
        QFETCH(int, segments);
        QTemporaryDir dest;
        QString error;
        const auto reservation = reserveOutputName(dest.filePath(name), error);
        QVERIFY2(reservation, qPrintable(error));
        auto partial = PartialOutput::create(*reservation, error);
        QVERIFY2(partial, qPrintable(error));
        QVERIFY(writeFile(partial->encoderPath(), "whole"));
        QStringList segmentNames;
        for (int i = 0; i < segments; ++i) {
            // Fills "%d" with the segment index in the same way the encoder would, which gives 0,
            // 1 and 2 for three segments.
            const QString segment =
                partial->segmentPattern().replace(QStringLiteral("%d"), QString::number(i));
            QVERIFY(writeFile(segment, "segment"));
            segmentNames << QFileInfo(segment).fileName();
        }
        RecordingSync sync;
        QCOMPARE(partial->commit(sync), QString());

        const QStringList &steps = sync.steps;
        const QString folderSync = QStringLiteral("folder ") + dest.path();
        qsizetype lastRename = -1;
        // Every rename must come directly after a sync of its source file. For "rename /d/.x.part
        // > /d/x.mp4", the source taken from the text is "/d/.x.part", and "sync /d/.x.part" must
        // be the step just before it.
        for (qsizetype i = 0; i < steps.size(); ++i) {
            if (!steps[i].startsWith(QLatin1String("rename ")))
                continue;
            const QString from = steps[i].section(u' ', 1).section(QStringLiteral(" > "), 0, 0);
            QVERIFY2(steps.indexOf(QStringLiteral("sync ") + from) == i - 1, qPrintable(steps[i]));
            lastRename = i;
        }
        // If no rename happened, lastRename stays -1, value(-1) returns an empty string, and the
        // check fails.
        QVERIFY(steps.value(lastRename).endsWith(QStringLiteral(" > ") + reservation->path));
        // After the final rename, the only remaining step is one folder sync, which makes that
        // rename permanent on disk.
        QCOMPARE(steps.mid(lastRename + 1), QStringList{folderSync});
        if (segments > 0) {
            // Every segment moved and the folder synced before the playlist's turn.
            const qsizetype playlistSync = lastRename - 1;
            QCOMPARE(steps.value(playlistSync - 1), folderSync);
            // One rename per segment plus one for the playlist: 4 when there are 3 segments.
            QCOMPARE(steps.filter(QStringLiteral("rename ")).size(), segments + 1);
        }

        QFile output(reservation->path);
        QVERIFY(output.open(QIODevice::ReadOnly));
        QCOMPARE(output.readAll(), QByteArray("whole"));
        for (const QString &segment : std::as_const(segmentNames))
            QVERIFY(QFileInfo(dest.filePath(segment)).size() > 0);
        // A successful commit leaves no hidden lock file or segment folder behind.
        QCOMPARE(hiddenIn(dest.path()), QStringList());
    }

    // What a run leaves behind is removed by the next run only when that run
    // has died (its lock is free), and the reserved name only while it is
    // still the empty file reserved for that output.
    void leftoversOfDeadRunsOnly_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("partialRemoved");
        QTest::addColumn<QString>("newOutput");
        // newOutput is "clip (2).mp4" whenever the tool may not reuse the reserved name and has to
        // pick the next free one.
        QTest::newRow("dead run") << "MP4"
                                  << "dead" << true << "clip.mp4";
        QTest::newRow("live run") << "MP4"
                                  << "live" << false << "clip (2).mp4";
        QTest::newRow("name filled since") << "MP4"
                                           << "filled" << true << "clip (2).mp4";
        QTest::newRow("name is another empty file") << "MP4"
                                                    << "replaced" << true << "clip (2).mp4";
        QTest::newRow("dead playlist, a segment moved") << "M3U8"
                                                        << "dead" << true << "clip.m3u8";
    }
    void leftoversOfDeadRunsOnly()
    {
        QFETCH(QString, profile);
        QFETCH(QString, state);
        QFETCH(bool, partialRemoved);
        QFETCH(QString, newOutput);
        QTemporaryDir dest;
        // Gives "clip.mp4" or "clip.m3u8", following the profile.
        const QString reserved = dest.filePath(QStringLiteral("clip.") + profile.toLower());
        QString error;
        const auto reservation = reserveOutputName(reserved, error);
        QVERIFY2(reservation, qPrintable(error));
        // The leftover as a run names it (see PartialOutput), with no one
        // holding its lock; taken below for a run still going.
        const QString lockPath =
            dest.filePath(QStringLiteral(".%1.ambrell-%2-1.part")
                              .arg(QFileInfo(reserved).fileName())
                              .arg(Platform::identityOf(reserved).inode, 0, 16));
        // For a playlist this empty write only creates the file; its contents are written below.
        QVERIFY(writeFile(lockPath, profile == QLatin1String("M3U8") ? "" : "half"));
        if (profile == QLatin1String("M3U8")) {
            QVERIFY(QDir().mkdir(lockPath + QStringLiteral(".d")));
            QVERIFY(writeFile(lockPath + QStringLiteral(".d/clip.m3u8"), "half"));
            QVERIFY(writeFile(lockPath + QStringLiteral(".d/clip_1.ts"), "half"));
            // clip_0.ts has already been moved into the destination, while clip_1.ts is still in
            // the hidden folder.
            QVERIFY(writeFile(dest.filePath(QStringLiteral("clip_0.ts")), "moved"));
            // What the run recorded before it moved the segment out.
            QVERIFY(writeFile(
                lockPath,
                "reservation " + QByteArray::number(Platform::identityOf(reserved).inode, 16) +
                    "\nsegment " +
                    QByteArray::number(
                        Platform::identityOf(dest.filePath(QStringLiteral("clip_0.ts"))).inode,
                        16) +
                    " clip_0.ts\n"));
        }
        QVERIFY(QFile::exists(lockPath));
        Platform::FileLock liveLock;
        // The lock is held by this test process until liveLock goes out of scope, so during the
        // tool's run the leftover looks like it belongs to a live run.
        if (state == QLatin1String("live"))
            QVERIFY(Platform::FileLock::tryLock(lockPath, liveLock));
        if (state == QLatin1String("filled"))
            QVERIFY(writeFile(reserved, "the user's own"));
        if (state == QLatin1String("replaced")) {
            // The new empty file is created while the original still exists, so the two cannot
            // share an inode. It is then moved onto the reserved name, which now carries a
            // different inode.
            const QString other = dest.filePath(QStringLiteral("other"));
            QVERIFY(writeFile(other, QByteArray()));
            QVERIFY(QFile::rename(other, reserved + QStringLiteral(".x")));
            QVERIFY(QFile::remove(reserved));
            QVERIFY(QFile::rename(reserved + QStringLiteral(".x"), reserved));
        }
        // Recorded so the check below can show that the tool left the reserved file unchanged.
        const qint64 reservedSize = QFileInfo(reserved).size();

        const CliResult r = runCli(
            {QStringLiteral("--profile"), profile, QStringLiteral("--dest"), dest.path(), m_clip});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("OK\t%1\t%2\n").arg(m_clip, dest.filePath(newOutput)));
        QVERIFY(Fixtures::probeOk(dest.filePath(newOutput)));
        QCOMPARE(!QFile::exists(lockPath), partialRemoved);
        if (profile == QLatin1String("M3U8"))
            QCOMPARE(!QFile::exists(lockPath + QStringLiteral(".d")), partialRemoved);
        // The removal is reported on stderr only in the rows where the leftover is expected to go.
        QCOMPARE(r.err.contains(QStringLiteral("Removed the unfinished output")), partialRemoved);
        // In the dead-run rows the new output takes the reserved name itself, so this check
        // applies only to the rows that moved on to "clip (2).mp4".
        if (newOutput != reserved.section(u'/', -1)) {
            // The reserved name was left as it was found.
            QVERIFY(QFile::exists(reserved));
            QCOMPARE(QFileInfo(reserved).size(), reservedSize);
        }
        if (profile == QLatin1String("M3U8"))
            QVERIFY(Fixtures::probeOk(dest.filePath(QStringLiteral("clip_0.ts"))));
    }

    // A crash mid-encode leaves no broken file under a finished name, and the
    // same command run again cleans up and writes the plain name.
    void killedCliRunsAgain_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("jobs");
        QTest::newRow("MP4") << "MP4" << 1;
        QTest::newRow("M3U8") << "M3U8" << 1;
        QTest::newRow("MP4, two at once") << "MP4" << 2;
    }
    void killedCliRunsAgain()
    {
        QFETCH(QString, profile);
        QFETCH(int, jobs);
        QTemporaryDir dest;
        QStringList inputs = {m_longClip};
        if (jobs > 1) {
            const QString second = m_clips.filePath(QStringLiteral("long two.mkv"));
            // The copy is made only once, and later rows reuse it because m_clips lives as long as
            // the test object.
            QVERIFY(QFile::exists(second) || QFile::copy(m_longClip, second));
            inputs << second;
        }
        const QStringList args = QStringList{QStringLiteral("--profile"), profile,
                                             QStringLiteral("--jobs"),    QString::number(jobs),
                                             QStringLiteral("--dest"),    dest.path()} +
                                 inputs;
        QProcess cli;
        cli.start(QStringLiteral(AMBRELL_CLI), args);
        QVERIFY(cli.waitForStarted());
        // Waits up to 60 seconds until every job has a hidden output that is growing, so the kill
        // below lands in the middle of encoding.
        QTRY_VERIFY_WITH_TIMEOUT(growingPartials(dest.path()).size() == jobs, 60000);
        // On Linux this file lists the tool's direct child processes separated by spaces. It is
        // read before the kill, because once the parent dies those children get a new parent.
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(cli.processId()));
        QVERIFY(children.open(QIODevice::ReadOnly));
        const QList<QByteArray> encoders = children.readAll().simplified().split(' ');
        // A crash takes the encoders along; left running they would only
        // write on into files no one will use.
        cli.kill();
        QVERIFY(cli.waitForFinished(5000));
        for (const QByteArray &encoder : encoders)
            if (!encoder.isEmpty())
                ::kill(pid_t(encoder.toInt()), SIGKILL);

        // The hidden outputs are still on disk after the kill, and those are what the next run has
        // to clean up.
        QCOMPARE(growingPartials(dest.path()).size(), jobs);
        const QFileInfoList shown = QDir(dest.path()).entryInfoList(QDir::Files);
        // Each visible file must be either an empty reservation or a complete, valid output; a
        // half-written file under a final name fails this check.
        QCOMPARE(shown.size(), jobs); // the reservations, empty
        for (const QFileInfo &info : shown)
            QVERIFY2(info.size() == 0 || Fixtures::probeOk(info.filePath()),
                     qPrintable(info.fileName()));

        // The same arguments as the killed run, so the new run finds the leftovers under the same
        // names.
        const CliResult r = runCli(args);
        QCOMPARE(r.code, 0);
        for (const QString &input : inputs) {
            const QString output =
                dest.filePath(QFileInfo(input).completeBaseName() + u'.' + profile.toLower());
            QVERIFY2(r.out.contains(QStringLiteral("OK\t%1\t%2\n").arg(input, output)),
                     qPrintable(r.out));
            // Each output gets its own removal message naming the final path it was meant to have.
            QVERIFY2(r.err.contains(QStringLiteral("Removed the unfinished output of a run that "
                                                   "ended early: ") +
                                    output),
                     qPrintable(r.err));
            QVERIFY(Fixtures::probeOk(output));
        }
        // After the second run no hidden partials or locks remain.
        QCOMPARE(hiddenIn(dest.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPartialOutput)
#include "tst_partialoutput.moc"
