// A target size: sizes read as people write them, and outputs that land
// between 90% and 100% of the size asked for, whatever the input.
#include "convert/command/targetsize.h"
#include "convert/run/batchrun.h"
#include "listjobs.h"
#include "mediafixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Noise keeps the encoder from reaching a size with ease: every bit counts.
// Without it, a small test pattern is smaller than 1 MB at any quality.
bool makeClip(const QString &path, const QString &size, bool sound, bool noise)
{
    QStringList args = {"-v",
                        "error",
                        "-y",
                        "-f",
                        "lavfi",
                        "-i",
                        "testsrc2=size=" + size + ":rate=25" +
                            (noise ? QStringLiteral(",noise=alls=30:allf=t") : QString())};
    if (sound)
        args << QStringList{"-f", "lavfi", "-i", "sine=frequency=330", "-c:a", "aac"};
    args << QStringList{"-t", "3", "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", path};
    QProcess p;
    p.start(Fixtures::ffmpeg(), args);
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

} // namespace

class TestTargetSize : public QObject
{
    Q_OBJECT
    QTemporaryDir m_work;

private slots:
    // The passes' logs of this test only, where it can see them.
    void initTestCase()
    {
        QVERIFY(QDir(m_work.path()).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", m_work.filePath(QStringLiteral("tmp")).toLocal8Bit());
    }

    void sizesAreRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("MB") << QStringLiteral("25MB") << qint64(25000000);
        QTest::newRow("MiB") << QStringLiteral("8MiB") << qint64(8 * 1048576);
        QTest::newRow("lower case, space") << QStringLiteral("700 kb") << qint64(700000);
        QTest::newRow("fraction") << QStringLiteral("1.5GB") << qint64(1500000000);
        QTest::newRow("bytes") << QStringLiteral("123456") << qint64(123456);
        QTest::newRow("no number") << QStringLiteral("MB") << qint64(-1);
        QTest::newRow("negative") << QStringLiteral("-5MB") << qint64(-1);
        QTest::newRow("zero") << QStringLiteral("0MB") << qint64(-1);
        QTest::newRow("unknown unit") << QStringLiteral("5 parsecs") << qint64(-1);
        QTest::newRow("past a terabyte") << QStringLiteral("2000GB") << qint64(-1);
    }
    void sizesAreRead()
    {
        QFETCH(QString, text);
        QFETCH(qint64, bytes);
        QCOMPARE(parseTargetSize(text).value_or(-1), bytes);
        if (bytes > 0)
            QCOMPARE(parseTargetSize(targetSizeText(bytes)).value_or(-1), bytes);
    }

    void tooSmallIsSaid()
    {
        const TargetRate rate = targetRate(20000, 60, true, true, QStringLiteral("aac"));
        QVERIFY(!rate.problem.isEmpty());
        QCOMPARE(rate.videoKbps, 0);
    }

    // Short inputs keep the suite fast; bench/target_size.sh measures 1, 5
    // and 25 MB on the real-world set and a larger clip.
    void outputLandsUnderAndNearTheTarget_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("noise");
        QTest::addColumn<QString>("profile");
        // The input is smaller than the target even at the encoder's best
        // quality: the only output allowed under 90%, and the log says why.
        QTest::addColumn<bool>("bestQualitySmaller");
        QTest::newRow("noisy, with sound, MP4")
            << QStringLiteral("320x240") << true << true << QStringLiteral("MP4") << false;
        QTest::newRow("noisy, with sound, AVI (mpeg4)")
            << QStringLiteral("400x224") << true << true << QStringLiteral("AVI") << false;
        QTest::newRow("plain test pattern, MKV")
            << QStringLiteral("240x180") << false << false << QStringLiteral("MKV") << true;
    }
    void outputLandsUnderAndNearTheTarget()
    {
        QFETCH(QString, size);
        QFETCH(bool, sound);
        QFETCH(bool, noise);
        QFETCH(QString, profile);
        QFETCH(bool, bestQualitySmaller);
        const qint64 target = 1000000;
        const QString input = m_work.filePath(QTest::currentDataTag() + QStringLiteral(".mkv"));
        QVERIFY(makeClip(input, size, sound, noise));
        PlainJobList jobs;
        RunSettings settings;
        settings.destination = m_work.filePath(QStringLiteral("out-") + QTest::currentDataTag());
        settings.profile = *Profile::parse(profile);
        settings.quality = Quality::TargetSize;
        settings.targetBytes = target;
        BatchRun run(jobs, BatchRun::Hooks{[&settings] { return settings; }, nullptr});
        QString output, log;
        QObject::connect(&run, &BatchRun::logAppended, &run,
                         [&log](quint64, const QString &text) { log += text; });
        QObject::connect(
            &run, &BatchRun::entryFinished, &run,
            [&output](quint64, JobState, const QString &, const QString &path) { output = path; });
        const quint64 id = jobs.index.add(input);
        QVERIFY(runBatchToEnd(run, 300000));
        QVERIFY2(jobs.statuses.value(id) == QStringLiteral("OK"), qPrintable(log.right(1500)));
        const double share = double(QFileInfo(output).size()) / double(target);
        const QString note = QString::number(share) + u'\n' + log.right(1500);
        QVERIFY2(share <= 1.0, qPrintable(note));
        const bool saidBest =
            log.contains(QStringLiteral("best quality is smaller than the target"));
        QCOMPARE(saidBest, bestQualitySmaller);
        if (bestQualitySmaller) {
            QVERIFY2(share < 0.9, qPrintable(note));
            // The encoder was offered more and could not spend it.
            QVERIFY2(log.contains(QStringLiteral("encoding again at")), qPrintable(note));
        } else {
            QVERIFY2(share >= 0.9, qPrintable(note));
        }
        // The passes' log went with the entry, and never beside the output.
        QCOMPARE(QDir(settings.destination).entryList(QDir::Files).size(), 1);
        QCOMPARE(QDir::tempPath(), m_work.filePath(QStringLiteral("tmp")));
        QVERIFY(QDir::temp().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTargetSize)
#include "tst_targetsize.moc"
