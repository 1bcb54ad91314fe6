// What a run keeps in step instead of recounting: the entries still to come
// and the output names it has handed out; and the --jobs option.
#include "cli/cliarguments.h"
#include "convert/jobs/jobindex.h"
#include "convert/output/outputnames.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class TestRunBookkeeping : public QObject
{
    Q_OBJECT

private slots:
    void countAfterMarkFollowsAddsAndRemovals()
    {
        JobIndex index;
        QList<quint64> ids;
        for (int i = 0; i < 6; ++i)
            ids << index.add(QStringLiteral("/v/%1.mp4").arg(i));
        index.setRunMark(0);
        QCOMPARE(index.countAfterRunMark(), 6);
        index.setRunMark(ids[0]);
        index.setRunMark(ids[1]);
        QCOMPARE(index.countAfterRunMark(), 4);
        index.remove(ids[0]); // behind the mark
        QCOMPARE(index.countAfterRunMark(), 4);
        index.remove(ids[1]); // the mark itself
        QCOMPARE(index.countAfterRunMark(), 4);
        index.remove(ids[3]); // ahead
        QCOMPARE(index.countAfterRunMark(), 3);
        QCOMPARE(index.add(QStringLiteral("/v/1.mp4")) != 0, true);
        QCOMPARE(index.countAfterRunMark(), 4);
        QCOMPARE(index.add(QStringLiteral("/v/2.mp4")), quint64(0)); // a duplicate
        QCOMPARE(index.countAfterRunMark(), 4);
        // The next entry after the removed mark, as a run would step.
        const auto next = index.nextAfter(ids[1]);
        QCOMPARE(next->id, ids[2]);
        index.setRunMark(next->id);
        QCOMPARE(index.countAfterRunMark(), 3);
        // A jump over several entries and back to the start.
        index.setRunMark(ids[5]);
        QCOMPARE(index.countAfterRunMark(), 1);
        index.setRunMark(0);
        QCOMPARE(index.countAfterRunMark(), index.size());
        index.clear();
        QCOMPARE(index.countAfterRunMark(), 0);
    }

    void outputNamesStartWhereTheLastSearchEnded()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clip.mkv"));
        QFile(dir.filePath(QStringLiteral("clip (2).mkv"))).open(QIODevice::WriteOnly);
        OutputNames names;
        QString error;
        const auto reserve = [&] {
            const auto r = names.reserve(path, error);
            return r ? r->path : error;
        };
        QCOMPARE(reserve(), path);
        QCOMPARE(reserve(), dir.filePath(QStringLiteral("clip (3).mkv")));
        QCOMPARE(reserve(), dir.filePath(QStringLiteral("clip (4).mkv")));
        // Another base name is its own family; the input's own name is skipped.
        const QString other = dir.filePath(QStringLiteral("other.mkv"));
        QCOMPARE(names.reserve(other, error, 2)->path,
                 dir.filePath(QStringLiteral("other (2).mkv")));
        // An entry that ended without leaving a file gives its name back ...
        QVERIFY(QFile::remove(path));
        names.release(path);
        QCOMPARE(reserve(), path);
        // ... one that left its file keeps it.
        names.release(dir.filePath(QStringLiteral("clip (3).mkv")));
        QCOMPARE(reserve(), dir.filePath(QStringLiteral("clip (5).mkv")));
        names.clear();
        QCOMPARE(reserve(), dir.filePath(QStringLiteral("clip (6).mkv")));
    }

    void outputNamesCheckEachCandidateOnce()
    {
        // With a thousand same-named outputs in the folder, a thousand more
        // entries cost about two thousand checks, not half a million.
        QSet<QString> taken;
        for (int n = 2; n <= 1000; ++n)
            taken << QStringLiteral("/d/clip (%1).mkv").arg(n);
        taken << QStringLiteral("/d/clip.mkv");
        const int existing = int(taken.size());
        int checks = 0;
        OutputNames names([&](const QString &wanted, QString &, qint64 first) {
            for (qint64 n = first;; ++n) {
                ++checks;
                const QString name = n == 1 ? wanted : QStringLiteral("/d/clip (%1).mkv").arg(n);
                if (!taken.contains(name)) {
                    taken << name;
                    return std::optional<OutputReservation>({name, QString(), n});
                }
            }
        });
        QString error;
        for (int i = 0; i < 1000; ++i)
            QVERIFY(names.reserve(QStringLiteral("/d/clip.mkv"), error));
        QCOMPARE(int(taken.size()), existing + 1000);
        QVERIFY2(checks <= 2000, qPrintable(QString::number(checks)));
    }

    void jobsOption_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("jobs");
        QTest::addColumn<QString>("error");
        QTest::newRow("default") << QStringList{"a"} << 1 << "";
        QTest::newRow("--jobs 2") << QStringList{"--jobs", "2", "a"} << 2 << "";
        QTest::newRow("-j 3") << QStringList{"-j", "3", "a"} << 3 << "";
        QTest::newRow("--jobs 0 is the processors")
            << QStringList{"--jobs", "0", "a"} << QThread::idealThreadCount() << "";
        QTest::newRow("negative") << QStringList{"-j", "-1", "a"} << 0 << "bad value for -j: -1";
        QTest::newRow("not a number")
            << QStringList{"--jobs", "many", "a"} << 0 << "bad value for --jobs: many";
        QTest::newRow("-j without value") << QStringList{"a", "-j"} << 0 << "-j needs a value";
        QTest::newRow("-j after --") << QStringList{"--", "-j"} << 1 << "";
    }
    void jobsOption()
    {
        QFETCH(QStringList, args);
        QFETCH(int, jobs);
        QFETCH(QString, error);
        QString got;
        const auto options = parseCliArguments(args, QStringLiteral("/desk"), got);
        // The accepted values that follow are the option table's own.
        QCOMPARE(error.contains(u'(') ? got : got.section(QStringLiteral(" ("), 0, 0), error);
        if (options)
            QCOMPARE(options->settings.jobs, jobs);
    }
};

QTEST_GUILESS_MAIN(TestRunBookkeeping)
#include "tst_runbookkeeping.moc"
