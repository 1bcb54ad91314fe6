/*
 * Drives BatchProgress through scripted runs and checks the text helpers around it. Each row of
 * the estimate test is a list of timed steps. The test function replays them in order, sending
 * encoder lines through one ProgressTracker per entry and passing that tracker's position and
 * duration to BatchProgress with the step's wall time. After the replay it reads one entry's
 * fraction and position, the batch fraction, the speed and the ETA at a chosen wall time. It
 * compares them in the forms that formatSpeed and formatClock give. Further tests cover end-of-run
 * status counts, clock text, BoundedLog's trimming and the choice of the line that explains a
 * failure.
 */
#include "convert/encoder/boundedlog.h"
#include "convert/encoder/progress.h"
#include "convert/run/batchprogress.h"

#include <QTest>

#include <map>

namespace {

// Lines recorded from the real encoder (statistics lines end with CR).
const QString kDuration20 =
    QStringLiteral("  Duration: 00:00:20.00, start: 0.000000, bitrate: 112 kb/s\n");
const QString kDuration10 =
    QStringLiteral("  Duration: 00:00:10.00, start: 0.000000, bitrate: 112 kb/s\n");
const QString kDurationNA = QStringLiteral("  Duration: N/A, bitrate: N/A\n");
// Builds one statistics line with the given time= value; every other field stays fixed, so only
// the time moves progress in the rows below.
QString stats(const char *time)
{
    return QStringLiteral("frame=  344 fps=0.0 q=3.4 size=     512kB time=") + QLatin1String(time) +
           QStringLiteral(" bitrate= 304.8kbits/s speed=25.5x    \r");
}

// One step of a run: at wall time `at`, entry `entry` starts ("start"),
// ends ("end:STATUS"), leaves the list ("removed"), or prints `text`;
// "total:N" is the batch's size as the list now stands.
struct Step
{
    // Wall time in seconds, on the same clock as start(0) and the `now` column.
    double at;
    // Entry id; it becomes the quint64 that the progress calls take, and it is the key of that
    // entry's ProgressTracker.
    int entry;
    QString text;
};

} // namespace

// Lets QList<Step> be a QTest data column.
Q_DECLARE_METATYPE(QList<Step>)

class TestBatchProgress : public QObject
{
    Q_OBJECT

private slots:
    void estimatesFromEncoderLines_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<double>("now");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("entryText"); // empty: nothing to show yet
        QTest::addColumn<int>("batchPercent");  // -1: unknown
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("eta");

        const QString start = QStringLiteral("start");
        // 10 s done of 20 is 50%. 10 s of media in 4 s of wall time is 2.5×. The 10 s left at 2.5×
        // take 4 s, shown as 0:04.
        QTest::newRow("one file halfway") << 1
                                          << QList<Step>{{0, 1, start},
                                                         {0.1, 1, kDuration20},
                                                         {2, 1, stats("00:00:05.00")},
                                                         {4, 1, stats("00:00:10.00")}}
                                          << 4.0 << 1 << QStringLiteral("50%") << 50
                                          << QStringLiteral("2.5×") << QStringLiteral("0:04");
        // Entry 1 counts as 20 s, entry 2 as 10 s, and the unstarted third as their mean, 15 s,
        // for 45 s in all. 20 + 5 = 25 s done gives 55%, 25 s in 10 s of wall time is 2.5×, and
        // the 20 s left take 8 s.
        QTest::newRow("second of three, the third's length guessed from the others")
            << 3 << QList<Step>{{0, 1, start},
                                {0, 1, kDuration20},
                                {8, 1, stats("00:00:20.00")},
                                {8, 1, QStringLiteral("end:OK")},
                                {8, 2, start},
                                {8, 2, kDuration10},
                                {10, 2, stats("00:00:05.00")}}
            << 10.0 << 2 << QStringLiteral("50%") << 55 << QStringLiteral("2.5×")
            << QStringLiteral("0:08");
        // With no length, the entry shows its position (12.16 s as 0:12), the batch fraction reads
        // 0 rather than unknown, the speed is 12.16 / 4 ≈ 3.0×, and no ETA can be given.
        QTest::newRow("unknown duration: time done instead of a percentage")
            << 1 << QList<Step>{{0, 1, start}, {0.1, 1, kDurationNA}, {4, 1, stats("00:00:12.16")}}
            << 4.0 << 1 << QStringLiteral("0:12") << 0 << QStringLiteral("3.0×")
            << QStringLiteral("—");
        // Twelve seconds after the last statistics line, the speed falls to 0.0× and the ETA
        // becomes unknown, while both percentages stay where that line left them.
        QTest::newRow("stall: no progress for the whole window")
            << 1 << QList<Step>{{0, 1, start}, {0.1, 1, kDuration20}, {2, 1, stats("00:00:05.00")}}
            << 14.0 << 1 << QStringLiteral("25%") << 25 << QStringLiteral("0.0×")
            << QStringLiteral("—");
        // Five seconds after the last line, the speed is the 5 s done over all 7 s of wall time,
        // about 0.71×, and the 15 s left at that pace give 0:21.
        QTest::newRow("stall: slows the speed, stretches the estimate")
            << 1 << QList<Step>{{0, 1, start}, {0.1, 1, kDuration20}, {2, 1, stats("00:00:05.00")}}
            << 7.0 << 1 << QStringLiteral("25%") << 25 << QStringLiteral("0.7×")
            << QStringLiteral("0:21");
        // Both entries run from time 0. Entry 1 alone is 4 of 10 s (40%), the batch is 6 of 20 s
        // (30%), the speed is 6 s over 2 s (3.0×), and the 14 s left take about 4.7 s, shown as
        // 0:05.
        QTest::newRow("two encoders at once add up")
            << 2
            << QList<Step>{{0, 1, start},
                           {0, 2, start},
                           {0, 1, kDuration10},
                           {0, 2, kDuration10},
                           {2, 1, stats("00:00:04.00")},
                           {2, 2, stats("00:00:02.00")}}
            << 2.0 << 1 << QStringLiteral("40%") << 30 << QStringLiteral("3.0×")
            << QStringLiteral("0:05");
        // After entry 1 goes and the total drops to 1, only entry 2 counts: 6 of 10 s is 60% for
        // entry and batch alike. The speed is 6 s over the 4 s since the batch began (1.5×), so
        // entry 1's 5 s were not kept, and the 4 s left take about 2.7 s.
        QTest::newRow("an entry removed while converting no longer counts")
            << 2
            << QList<Step>{{0, 1, start},
                           {0, 1, kDuration20},
                           {2, 1, stats("00:00:05.00")},
                           {2, 1, QStringLiteral("removed")},
                           {2, 2, QStringLiteral("total:1")},
                           {2, 2, start},
                           {2, 2, kDuration10},
                           {4, 2, stats("00:00:06.00")}}
            << 4.0 << 2 << QStringLiteral("60%") << 60 << QStringLiteral("1.5×")
            << QStringLiteral("0:03");
        // Nothing is known yet: no entry text, 0% for the batch, and a dash for both speed and
        // ETA.
        QTest::newRow("before the first statistics line")
            << 2 << QList<Step>{{0, 1, start}} << 0.5 << 1 << QString() << 0 << QStringLiteral("—")
            << QStringLiteral("—");
        // The expected 70% fits the failed entry counting as done at 10 s, the other entry's
        // length: (10 + 4) / 20. The speed counts only the 4 s actually encoded, 4 / 2.2 ≈ 1.8×,
        // and the 6 s left take about 3.3 s.
        QTest::newRow("a failure counts as done")
            << 2
            << QList<Step>{{0, 1, start},
                           {0.2, 1, QStringLiteral("junk.mp4: Invalid data found\n")},
                           {0.2, 1, QStringLiteral("end:Error")},
                           {0.2, 2, start},
                           {0.3, 2, kDuration10},
                           {2.2, 2, stats("00:00:04.00")}}
            << 2.2 << 2 << QStringLiteral("40%") << 70 << QStringLiteral("1.8×")
            << QStringLiteral("0:03");
        // Entry 1 ended at 3 s of an unknown length but counts as 10 s, like entry 2, so (10 + 5)
        // / 20 is 75%. The speed uses the real 3 + 5 s over 4 s (2.0×), and the 5 s left take 2.5
        // s, shown as 0:03.
        QTest::newRow("a finished file of unknown length counts as long as the others")
            << 2
            << QList<Step>{{0, 1, start},
                           {0.1, 1, kDurationNA},
                           {2, 1, stats("00:00:03.00")},
                           {2, 1, QStringLiteral("end:OK")},
                           {2, 2, start},
                           {2.1, 2, kDuration10},
                           {4, 2, stats("00:00:05.00")}}
            << 4.0 << 2 << QStringLiteral("50%") << 75 << QStringLiteral("2.0×")
            << QStringLiteral("0:03");
    }
    void estimatesFromEncoderLines()
    {
        QFETCH(int, total);
        QFETCH(QList<Step>, steps);
        QFETCH(double, now);
        QFETCH(int, entry);
        QFETCH(QString, entryText);
        QFETCH(int, batchPercent);
        QFETCH(QString, speed);
        QFETCH(QString, eta);

        BatchProgress progress;
        // Batch wall time starts at 0, the time the rows' steps and speeds are measured from.
        progress.start(0);
        progress.setTotal(total);
        // One parser per entry, so a Duration line that an entry printed earlier still applies to
        // its later statistics lines, and entries never read each other's lines.
        std::map<int, ProgressTracker> trackers;
        for (const Step &step : std::as_const(steps)) {
            const quint64 id = quint64(step.entry);
            if (step.text == QLatin1String("start")) {
                progress.entryStarted(id, step.at);
            } else if (step.text == QLatin1String("removed")) {
                progress.entryRemoved(id);
            } else if (step.text.startsWith(QLatin1String("total:"))) {
                progress.setTotal(step.text.mid(6).toInt());
            } else if (step.text.startsWith(QLatin1String("end:"))) {
                // The word after "end:" becomes the entry's final state.
                progress.entryFinished(id, *jobStateFromWord(step.text.mid(4)), step.at);
            } else {
                ProgressTracker &tracker = trackers[step.entry];
                tracker.feed(step.text);
                // Every other step is encoder output; after it is fed in, the tracker's current
                // position and duration are reported, even when the line changed neither.
                progress.entryProgress(id, tracker.position(), tracker.duration(), step.at);
            }
        }
        const double fraction = progress.entryFraction(quint64(entry));
        const double position = progress.entryPosition(quint64(entry));
        // Empty text stands for an entry with neither a fraction nor any position yet; otherwise
        // the text is what the running entry would show, a percentage or, with no length, the time
        // done.
        QCOMPARE(fraction < 0 && position <= 0 ? QString() : runningStatusText(fraction, position),
                 entryText);
        const double batch = progress.fraction();
        // A negative batch fraction means unknown and is compared as -1; a known one is truncated,
        // so 55.5% reads as 55.
        QCOMPARE(batch < 0 ? -1 : int(batch * 100), batchPercent);
        QCOMPARE(formatSpeed(progress.speed(now)), speed);
        QCOMPARE(formatClock(progress.etaSeconds(now)), eta);
    }

    void countsAfterTheEnd_data()
    {
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing converted") << QStringList{} << QStringLiteral("Finished");
        // A count above one turns Error into Errors but leaves OK as it is.
        QTest::newRow("all well") << QStringList{QStringLiteral("OK"), QStringLiteral("OK")}
                                  << QStringLiteral("Finished — 2 OK");
        QTest::newRow("all failed") << QStringList{QStringLiteral("Error"), QStringLiteral("Error")}
                                    << QStringLiteral("Finished — 2 Errors");
        // Groups are listed in the order each status first appeared, not sorted.
        QTest::newRow("mixed, in order of first appearance")
            << QStringList{QStringLiteral("Error"), QStringLiteral("OK"), QStringLiteral("OK"),
                           QStringLiteral("Stopped")}
            << QStringLiteral("Finished — 1 Error, 2 OK, 1 Stopped");
    }
    void countsAfterTheEnd()
    {
        QFETCH(QStringList, statuses);
        QFETCH(QString, text);
        BatchProgress progress;
        progress.start(0);
        quint64 id = 0;
        for (const QString &status : std::as_const(statuses)) {
            // Ids start at 1; every entry starts at time 0 and ends at time 1.
            progress.entryStarted(++id, 0);
            progress.entryFinished(id, *jobStateFromWord(status), 1);
        }
        QCOMPARE(withCounts(QStringLiteral("Finished"), progress.counts()), text);
    }

    void clockTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown") << -1.0 << QStringLiteral("—");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0:00");
        // 59.6 s rounds up to the next whole second, which carries into the minutes.
        QTest::newRow("rounded") << 59.6 << QStringLiteral("1:00");
        // Past an hour the hours come first: 3723 s is 1 h 2 min 3 s.
        QTest::newRow("hours") << 3723.0 << QStringLiteral("1:02:03");
    }
    void clockTexts()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatClock(seconds), text);
    }

    void logKeepsCommandAndTail()
    {
        // A 4096-character bound, far below the more than 40,000 characters the loop below writes.
        BoundedLog log(4096);
        log.reset(QStringLiteral("ffmpeg -y -i in.mp4 out.mp4"));
        for (int i = 0; i < 2000; ++i)
            log.append(QStringLiteral("line %1 of the storm\n").arg(i));
        QVERIFY(log.droppedCharacters() > 0);
        const QString text = log.text();
        // The command line is kept whole at the top, followed by a note that output was dropped,
        // while the last line written survives at the end.
        QVERIFY(text.startsWith(
            QStringLiteral("ffmpeg -y -i in.mp4 out.mp4\n[earlier output left out: ")));
        QVERIFY(text.endsWith(QStringLiteral("line 1999 of the storm\n")));
        // Kept output may go past the bound by a quarter plus a margin (under 5220 characters) but
        // does not grow with the input; the text size is printed on failure.
        QVERIFY2(log.output().size() < 4096 * 5 / 4 + 100,
                 qPrintable(QString::number(text.size())));
        // The kept tail starts at a line's start.
        QVERIFY(log.output().section(u'\n', 1, 1).startsWith(QStringLiteral("line ")));

        log.append(QString(10000, u'x')); // one line longer than the whole bound
        // A single line longer than the bound, with no newline, leaves exactly 4096 characters
        // after the output's first line.
        QCOMPARE(log.output().size() - log.output().indexOf(u'\n') - 1, 4096);
        // reset() drops all kept output, so no dropped-output note remains and only the new
        // command and its newline are left.
        log.reset(QStringLiteral("next"));
        QCOMPARE(log.text(), QStringLiteral("next\n"));
    }

    void lastMeaningfulLine_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("line");
        // Tails recorded from the real encoder.
        QTest::newRow("missing input") << QStringLiteral("nope.mp4: No such file or directory\n\n")
                                       << QStringLiteral("nope.mp4: No such file or directory");
        // A bracketed library line comes first; the expected answer is the later plain line that
        // names the file.
        QTest::newRow("not a video")
            << QStringLiteral("[mov,mp4,m4a,3gp,3g2,mj2 @ 0x5647afffa880] moov atom not found\n"
                              "junk.mp4: Invalid data found when processing input\n")
            << QStringLiteral("junk.mp4: Invalid data found when processing input");
        // After the real error, the trailing aac lines and the closing "Conversion failed!" are
        // passed over, which gives the last line before them.
        QTest::newRow("bad filter, closing noise skipped")
            << QStringLiteral("[Parsed_scale_0 @ 0x556e642c6a40] Invalid size 'abc'\n"
                              "Error reinitializing filters!\n"
                              "Failed to inject frame into filter network: Invalid argument\n"
                              "Error while processing the decoded data for stream #0:0\n"
                              "[aac @ 0x556e63d43c40] Qavg: 102.568\n"
                              "[aac @ 0x556e63d43c40] 2 frames left in the queue on closing\n"
                              "Conversion failed!\n")
            << QStringLiteral("Error while processing the decoded data for stream #0:0");
        // Statistics lines end in CR, not newline, and are never the answer even when they come
        // last.
        QTest::newRow("statistics lines are not reasons")
            << QStringLiteral("Press [q] to stop, [?] for help\n") + stats("00:00:01.00") +
                   stats("00:00:02.00")
            << QStringLiteral("Press [q] to stop, [?] for help");
        // A lone newline yields a null QString, not an empty line.
        QTest::newRow("nothing printed") << QStringLiteral("\n") << QString();
        // An output the encoder called good but the check did not.
        QTest::newRow("short output, warnings before")
            << QStringLiteral("[matroska,webm @ 0x55d] Read error at pos. 1048576 (0x100000)\n") +
                   stats("00:00:09.90") +
                   QStringLiteral("The output lasts 9.9 s of the input's 20.0 s.\n")
            << QStringLiteral("The output lasts 9.9 s of the input's 20.0 s.");
        // The last line wins even when an earlier one contains the word error.
        QTest::newRow("silent encoder")
            << QStringLiteral("Stream mapping: error in nothing\nThe encoder stopped responding.\n")
            << QStringLiteral("The encoder stopped responding.");
    }
    void lastMeaningfulLine()
    {
        QFETCH(QString, output);
        QFETCH(QString, line);
        // Calls the global function, not this slot of the same name.
        QCOMPARE(::lastMeaningfulLine(output), line);
    }
};

QTEST_GUILESS_MAIN(TestBatchProgress)
#include "tst_batchprogress.moc"
