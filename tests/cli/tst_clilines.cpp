// The lines ambrell-cli prints, made from values: the report line of a file,
// the progress line on a terminal and the watch's opening line.
#include "cli/progressline.h"
#include "cli/reportlines.h"
#include "convert/jobs/jobstate.h"
#include "cli/watchloop.h"
#include "core/filenametext.h"

#include <QTest>

// Each slot checks one text function against exact expected strings, so a change to any separator,
// escape, rounding or width rule shows up here.
class TestCliLines : public QObject
{
    Q_OBJECT

private slots:
    // Each expected line is the word, the input and the output joined by tabs and ended by a line
    // break; an absent output still leaves its tab, so every line keeps three fields.
    void reportLine_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "OK"
                               << "/v/a.mkv"
                               << "/out/a.mp4"
                               << "OK\t/v/a.mkv\t/out/a.mp4\n";
        QTest::newRow("no output") << "Error"
                                   << "/v/a.mkv" << QString() << "Error\t/v/a.mkv\t\n";
        // A tab or a line break in a name must not split the line into fields or lines.
        QTest::newRow("tab and line break") << "OK"
                                            << "/v/a\tb.mkv"
                                            << "/out/a\nb.mp4"
                                            << "OK\t/v/a\\tb.mkv\t/out/a\\nb.mp4\n";
        // A backslash in a name is doubled, so a real backslash followed by t can never be read
        // back as the escaped tab of the row above.
        QTest::newRow("backslash") << "Exists"
                                   << "/v/a\\tb.mkv"
                                   << "/out/a.mp4"
                                   << "Exists\t/v/a\\\\tb.mkv\t/out/a.mp4\n";
        // decodeFileName gives a string from bytes that are not valid UTF-8; the expected line
        // shows the byte 0xff as the four characters \xff, so the report still tells which byte
        // was there.
        QTest::newRow("not UTF-8") << "OK" << decodeFileName("/v/a\xff.mkv") << "/out/a.mp4"
                                   << "OK\t/v/a\\xff.mkv\t/out/a.mp4\n";
        // The escape character is printed as \x1b, so a name cannot act as a terminal command,
        // such as clearing the screen, when the report is shown.
        QTest::newRow("escape sequence")
            << "Stopped"
            << "/v/\x1b[2Ja.mkv" << QString() << "Stopped\t/v/\\x1b[2Ja.mkv\t\n";
    }
    void reportLine()
    {
        QFETCH(QString, word);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, line);
        // The leading :: picks the free function, since the slot itself is also named reportLine.
        QCOMPARE(::reportLine(word, input, output), line);
    }

    // The skipped line keeps the report format with an empty output field; the error line instead
    // joins path, reason and the encoder's text with ": ", turning the line break into a separator
    // and escaping the tab.
    void skippedAndErrorLines()
    {
        QCOMPARE(skippedLine(QStringLiteral("/v/a\tb.mkv")),
                 QStringLiteral("Skipped\t/v/a\\tb.mkv\t\n"));
        // The reason and the encoder's line under it, on one line.
        QCOMPARE(
            fileErrorLine(QStringLiteral("/v/a.mkv"),
                          QStringLiteral("no picture at 5 s\nInvalid data found\twhen reading")),
            QStringLiteral("ambrell-cli: /v/a.mkv: no picture at 5 s: Invalid data "
                           "found\\twhen reading\n"));
    }

    void success_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("success");
        // The casts to int let the enum travel through a test column; Ok and Exists are the states
        // that pass.
        QTest::newRow("OK") << int(JobState::Ok) << true;
        QTest::newRow("Exists") << int(JobState::Exists) << true;
        QTest::newRow("Error") << int(JobState::Error) << false;
        QTest::newRow("Stopped") << int(JobState::Stopped) << false;
        QTest::newRow("Skipped") << int(JobState::Skipped) << false;
    }
    void success()
    {
        QFETCH(int, state);
        QFETCH(bool, success);
        // Decides the exit code: an output that was there already counts as made.
        QCOMPARE(hasOutput(JobState(state)), success);
    }

    // Every expected text is built from done 2, total 5 and running 3, set in progressLine below;
    // a columns value of 0 means no width limit.
    void progressLine_data()
    {
        QTest::addColumn<bool>("manyAtOnce");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("checking");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("eta");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("line");
        const QString longName = QStringLiteral("abcdefghijklmnopqrst.mkv");
        // 0.427 shows as 42%, cut down rather than rounded, speed 2.34 as 2.3×, and the counter
        // reads [3/5] because the file being worked on follows the 2 done.
        QTest::newRow("one encoder") << false << "clip.mkv" << false << 0.427 << 12.0 << 2.34
                                     << 35.0 << 0 << "[3/5] clip.mkv  42%  2.3×  ETA 0:35";
        // With several encoders the counter states the counts instead of one file number; speed
        // 12.6 shows as 13× with no decimal, and 3725 s is 1 h, 2 min and 5 s, so ETA 1:02:05.
        QTest::newRow("several encoders")
            << true << "clip.mkv" << false << 0.1 << 3.0 << 12.6 << 3725.0 << 0
            << "[2 done of 5, 3 running] clip.mkv  10%  13×  ETA 1:02:05";
        // A negative fraction, speed or ETA means unknown: with position 0 as well, the line shows
        // … for progress, drops the speed and shows — for the ETA.
        QTest::newRow("nothing known yet") << false << "clip.mkv" << false << -1.0 << 0.0 << -1.0
                                           << -1.0 << 0 << "[3/5] clip.mkv  …  ETA —";
        // With the length unknown, the position reached takes the place of the percentage, 65 s
        // shown as 1:05.
        QTest::newRow("length unknown") << false << "clip.mkv" << false << -1.0 << 65.0 << 1.0
                                        << -1.0 << 0 << "[3/5] clip.mkv  1:05  1.0×  ETA —";
        // While checking, the word Checking replaces the percentage and the unknown speed is left
        // out.
        QTest::newRow("checking") << false << "clip.mkv" << true << 1.0 << 60.0 << -1.0 << 5.0 << 0
                                  << "[3/5] clip.mkv  Checking  ETA 0:05";
        QTest::newRow("control characters") << false << "a\tb\nc.mkv" << false << 0.5 << 1.0 << -1.0
                                            << 60.0 << 0 << "[3/5] a\\tb\\nc.mkv  50%  ETA 1:00";
        // 45 characters in full; a line as wide as the terminal would wrap.
        QTest::newRow("fits") << false << longName << false << 0.5 << 1.0 << -1.0 << 60.0 << 46
                              << "[3/5] abcdefghijklmnopqrst.mkv  50%  ETA 1:00";
        QTest::newRow("as wide as the terminal")
            << false << longName << false << 0.5 << 1.0 << -1.0 << 60.0 << 45
            << "[3/5] abcdefghij…nopqrst.mkv  50%  ETA 1:00";
        // At 40 columns the name drops to 17 characters, 8 before the … and 8 after it, for a line
        // of 38.
        QTest::newRow("name shortened in its middle")
            << false << longName << false << 0.5 << 1.0 << -1.0 << 60.0 << 40
            << "[3/5] abcdefgh…qrst.mkv  50%  ETA 1:00";
        // A 6-character name is not shortened; the full line of 27 characters is cut instead to
        // 19, one less than the 20 columns, which drops the ETA and leaves trailing spaces.
        QTest::newRow("name too short to shorten") << false << "ab.mkv" << false << 0.5 << 1.0
                                                   << -1.0 << 60.0 << 20 << "[3/5] ab.mkv  50%  ";
    }
    void progressLine()
    {
        QFETCH(bool, manyAtOnce);
        QFETCH(QString, name);
        QFETCH(bool, checking);
        QFETCH(double, fraction);
        QFETCH(double, position);
        QFETCH(double, speed);
        QFETCH(double, eta);
        QFETCH(int, columns);
        QFETCH(QString, line);
        ProgressLineValues values;
        values.manyAtOnce = manyAtOnce;
        values.done = 2;
        values.total = 5;
        values.running = 3;
        values.name = name;
        values.checking = checking;
        values.fraction = fraction;
        values.position = position;
        values.speed = speed;
        values.etaSeconds = eta;
        QCOMPARE(progressLineText(values, columns), line);
        // Beyond the exact text, every row with a limit also checks that the line stays strictly
        // narrower than the terminal.
        if (columns > 0)
            QVERIFY(progressLineText(values, columns).size() < columns);
    }

    // The expected message joins the folders with a comma, says folder or folders by the count,
    // and escapes control characters in folder names and destination alike.
    void watchingMessage_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<qsizetype>("watched");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << QStringList{QStringLiteral("/in")} << qsizetype(1)
                             << "watching /in (1 folder) for video files, converting to "
                                "/out\\t1, until SIGINT or SIGTERM";
        // The count is of every folder watched, the subfolders included.
        QTest::newRow("several") << QStringList{QStringLiteral("/in"), QStringLiteral("/b\nc")}
                                 << qsizetype(7)
                                 << "watching /in, /b\\nc (7 folders) for video files, "
                                    "converting to /out\\t1, until SIGINT or SIGTERM";
    }
    void watchingMessage()
    {
        QFETCH(QStringList, folders);
        QFETCH(qsizetype, watched);
        QFETCH(QString, message);
        // The destination holds a real tab, which the expected text shows as \t.
        QCOMPARE(::watchingMessage(folders, watched, QStringLiteral("/out\t1")), message);
    }
};

QTEST_GUILESS_MAIN(TestCliLines)
#include "tst_clilines.moc"
