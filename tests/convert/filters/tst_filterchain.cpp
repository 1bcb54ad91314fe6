/*
 * Checks the filter chain builder three ways. Table rows from addBuilderRows compare the exact
 * -vf/-filter_complex and extra-input strings. Each command-line filter option is run through
 * BatchRun and the real ffmpeg on a clip made here. A rendering check shows that escaped drawtext
 * text draws the same pixels as the same text read literally from a file. The clip and image are
 * made once, on first need, and kept in members for the later rows.
 */
#include "cli/cliarguments.h"
#include "convert/filters/filterchain.h"
#include "convert/filters/filterfields.h"
#include "convert/run/batchrun.h"
#include "mediafixtures.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "filterchaincases.h"

namespace {

// A JobSource with whatever index the test fills. It keeps only the word for the last state set,
// which the test compares with "OK".
class OneJob : public JobSource
{
public:
    JobIndex index;
    QString status;
    const JobIndex &jobs() const override { return index; }
    void setState(quint64, JobState state, JobProgress) override { status = jobStateWord(state); }
    void clearStates() override { status.clear(); }
};

} // namespace

class TestFilterChain : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_clip;
    QString m_image;

private slots:
    void builder_data() { addBuilderRows(); }
    void builder()
    {
        QFETCH(FilterOptions, options);
        QFETCH(QString, filterArg);
        QFETCH(QString, extraInputArg);
        // caseImageExists accepts only the table's image path, so the overlay rows depend on
        // nothing on disk.
        const FilterChain chain = buildFilterChain(options, caseImageExists);
        QCOMPARE(chain.filterArg(), filterArg);
        QCOMPARE(chain.extraInputArg(), extraInputArg);
    }

    void emptyPathIsNeverAsked()
    {
        bool asked = false;
        FilterOptions o;
        o.overlayEnabled = true;
        // The callback records that it was called. With overlay enabled but no image path set, the
        // builder must never call it.
        buildFilterChain(o, [&](const QString &) { return asked = true; });
        QVERIFY(!asked);
    }

    // With the real encoder: every filter alone, all together, the overlay
    // alone, each on a clip made here.
    void realEncoder_data()
    {
        QTest::addColumn<QStringList>("cliFilters");
        // IMAGE is replaced by the generated image path in realEncoder, since the file exists only
        // once the test runs.
        const QString image = QStringLiteral("IMAGE");
        QTest::newRow("resize") << QStringList{"--resize", "320:240"};
        QTest::newRow("crop") << QStringList{"--crop", "80:60:10:10"};
        QTest::newRow("pad") << QStringList{"--pad", "200:160:20:20"};
        QTest::newRow("overlay alone") << QStringList{"--overlay", "IMAGE:5:5"};
        QTest::newRow("text") << QStringList{"--text", "Norvelt"};
        QTest::newRow("text with : ' , \" \\ %") << QStringList{"--text", "a: 'b', \"c\" \\ 100%"};
        QTest::newRow("fade-in") << QStringList{"--fade-in", "1:10"};
        QTest::newRow("fade-out") << QStringList{"--fade-out", "1:10"};
        QTest::newRow("colour balance") << QStringList{"--color-balance", "0:0.5:1"};
        for (const char *mode : {"cw90", "ccw90", "180", "hflip", "vflip"})
            QTest::addRow("rotate %s", mode) << QStringList{"--rotate", mode};
        QTest::newRow("everything") << QStringList{
            "--resize",      "320:240",   "--crop",     "200:160:10:10", "--pad",
            "240:200:20:20", "--overlay", "IMAGE",      "--text",        "Time: 10:00",
            "--fade-in",     "1:10",      "--fade-out", "1:10",          "--color-balance",
            "0:0.5:1",       "--rotate",  "180"};
    }
    void realEncoder()
    {
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        // The clip and logo are made on the first row that runs and kept in m_dir for every later
        // row.
        if (m_clip.isEmpty()) {
            m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
            m_image = m_dir.filePath(QStringLiteral("logo.png"));
            QVERIFY(Fixtures::makeClip(m_clip));
            QVERIFY(Fixtures::makeImage(m_image));
        }
        QFETCH(QStringList, cliFilters);
        cliFilters.replaceInStrings(QStringLiteral("IMAGE"), m_image);
        QString error;
        // The clip path is appended as the input. On failure, options is empty and error says why.
        const auto options = parseCliArguments(cliFilters << m_clip, QString(), error);
        QVERIFY2(options, qPrintable(error));
        QTemporaryDir dest;
        OneJob job;
        job.index.add(m_clip);
        const FilterOptions filters = options->filters;
        BatchRun run(job, {[&] {
                               return RunSettings{dest.path(), Profile::Mp4, true, false};
                           },
                           [&] {
                               // Unlike the table, this asks the real filesystem whether the
                               // overlay image exists.
                               return buildFilterChain(
                                   filters, [](const QString &p) { return QFile::exists(p); });
                           },
                           nullptr});
        QSignalSpy done(&run, &BatchRun::runFinished);
        QVERIFY(run.start());
        QVERIFY(done.wait(60000));
        // The run's log is printed on failure, showing ffmpeg's complaint about the generated
        // graph.
        QVERIFY2(job.status == QLatin1String("OK"), qPrintable(run.log()));
        QVERIFY(Fixtures::probeOk(dest.filePath(QStringLiteral("clip.mp4"))));
    }

    // The escaped text draws exactly what a text file with expansion off
    // draws: the user's characters, literally.
    void drawnTextIsLiteral_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("colon") << QStringLiteral("Time: 10:00");
        QTest::newRow("quotes") << QStringLiteral("it's \"quoted\"");
        QTest::newRow("graph characters") << QStringLiteral("a,b;c[d]e=f");
        QTest::newRow("backslash and percent") << QStringLiteral("C:\\dir 100% %{pts}");
        QTest::newRow("blanks around") << QStringLiteral("  x  ");
    }
    void drawnTextIsLiteral()
    {
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        QFETCH(QString, text);
        QTemporaryDir dir;
        QFile textFile(dir.filePath(QStringLiteral("text.txt")));
        QVERIFY(textFile.open(QIODevice::WriteOnly));
        textFile.write(text.toUtf8());
        textFile.close();
        FilterOptions o = defaultFilterOptions();
        o.textEnabled = true;
        o.textContent = text;
        // filterGraph is the bare graph without -vf and quotes, so it can be passed straight to
        // ffmpeg as one argument. No callback is needed because no overlay is enabled.
        const QString ours = buildFilterChain(o, nullptr).filterGraph;
        const QString reference =
            QStringLiteral("drawtext=textfile=") + textFile.fileName() +
            QStringLiteral(":expansion=none:x=0:y=0:fontsize=24:fontcolor=white");
        // Draws one 400x40 black frame through the graph, and ffmpeg's md5 format prints a hash of
        // the pixels. On failure the result starts with "failed: " followed by stderr, so a
        // comparison shows the error.
        auto md5 = [](const QString &graph) {
            QProcess p;
            p.start(Fixtures::ffmpeg(),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                     QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("color=c=black:size=400x40"), QStringLiteral("-vf"), graph,
                     QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"),
                     QStringLiteral("md5"), QStringLiteral("-")});
            p.waitForFinished(30000);
            return p.exitCode() == 0 ? p.readAllStandardOutput()
                                     : QByteArray("failed: ") + p.readAllStandardError();
        };
        const QByteArray expected = md5(reference);
        // The reference graph must render, or an equal failure on both sides would pass unnoticed.
        QVERIFY2(expected.startsWith("MD5="), expected.constData());
        QCOMPARE(md5(ours), expected);
    }
};

QTEST_GUILESS_MAIN(TestFilterChain)
#include "tst_filterchain.moc"
