// The encoder's list of encoders: asked only when a command needs it, and
// kept between runs of ambrell-cli in the user's cache folder.
#include "convert/encoder/encoderprobe.h"
#include "mediafixtures.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

struct Sandbox
{
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }
    // A stand-in "ffmpeg" on PATH that counts the times it is asked for its
    // list and answers with `encoder` in it.
    void writeEncoder(const QString &encoder) const
    {
        // The bin folder is made here, not at sandbox creation, so each test that writes a script
        // gets it; dryRun() puts this folder first on PATH, so the tool finds this script before
        // any installed ffmpeg.
        QDir().mkpath(path(QStringLiteral("bin")));
        // Only a call whose first argument is -hide_banner appends one line to the asked file and
        // prints a single encoder line; any other call gets no output and no encoder entry, and
        // that call is not counted in the asked file.
        Fixtures::writeScript(
            path(QStringLiteral("bin/ffmpeg")),
            QStringLiteral("if [ \"$1\" = -hide_banner ]; then echo asked >> '%1'\n"
                           "  printf ' V....D %2          the encoder\\n'; exit 0; fi\n")
                .arg(path(QStringLiteral("asked")), encoder));
    }
    // Like writeEncoder(), and answers "-h muxer=NAME" with `muxerAnswer`
    // (printf's format, the name for %s), noting each muxer asked for.
    void writeEncoderWithMuxers(const QString &encoder, const QString &muxerAnswer,
                                int muxerExit = 0) const
    {
        // Rewriting bin/ffmpeg at the same path is how the tests replace the encoder between runs
        // while the cache still holds the old answer.
        QDir().mkpath(path(QStringLiteral("bin")));
        // The -h check comes first, so a muxer query is logged only in the muxers file, even if it
        // also begins with -hide_banner. The arg() chain fills %1,%2, then %3 with the exit code,
        // then %4,%5; for example, "-hide_banner -h muxer=mp4" logs "muxer=mp4" and prints the
        // answer with "mp4" in place of %s, because ${3#muxer=} strips the prefix.
        Fixtures::writeScript(
            path(QStringLiteral("bin/ffmpeg")),
            QStringLiteral("if [ \"$2\" = -h ]; then echo \"$3\" >> '%1'\n"
                           "  printf '%2' \"${3#muxer=}\"; exit %3; fi\n"
                           "if [ \"$1\" = -hide_banner ]; then echo asked >> '%4'\n"
                           "  printf ' V....D %5          the encoder\\n'; exit 0; fi\n")
                .arg(path(QStringLiteral("muxers")), muxerAnswer)
                .arg(muxerExit)
                .arg(path(QStringLiteral("asked")), encoder));
    }
    // Each muxer query left one line such as "muxer=mp4" in the file, in call order. A missing
    // file means no query was made and gives an empty list.
    QStringList muxersAsked() const
    {
        QFile f(path(QStringLiteral("muxers")));
        return f.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                   : QStringList();
    }
    // The cache's programs object is keyed by the absolute path of the script, so this finds the
    // entry for this sandbox only. A missing, unreadable or non-object file yields an empty
    // object.
    QJsonObject cachedProgram() const
    {
        QFile f(cacheFile());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QJsonObject programs = QJsonDocument::fromJson(f.readAll())
                                         .object()
                                         .value(QStringLiteral("programs"))
                                         .toObject();
        return programs.value(path(QStringLiteral("bin/ffmpeg"))).toObject();
    }
    // Counts the lines the script appended, one per encoder-list query; zero if the script was
    // never asked.
    int timesAsked() const
    {
        QFile f(path(QStringLiteral("asked")));
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }
    QString dryRun(const QStringList &options) const
    {
        // XDG_CACHE_HOME points into the sandbox, so runs share a cache with each other but never
        // with the user's real cache.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"),
                   path(QStringLiteral("bin")) + u':' + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        QProcess p;
        p.setProcessEnvironment(env);
        // --dry-run means /v/a.avi need not exist; the tests only read the command printed on
        // standard output.
        p.start(QStringLiteral(AMBRELL_CLI),
                QStringList{QStringLiteral("--dry-run"), QStringLiteral("--dest"), dir.path()} +
                    options + QStringList{QStringLiteral("/v/a.avi")});
        // A run that blocks, for example on a pipe, ends the wait after 60 seconds, and its output
        // then fails the checks.
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The file lies under the XDG_CACHE_HOME set in dryRun(), so a test can plant or inspect it
    // before and after runs.
    QString cacheFile() const { return path(QStringLiteral("cache/ambrell/encoders.json")); }
};

} // namespace

class TestEncoderCache : public QObject
{
    Q_OBJECT

private slots:
    // The default command depends on the H.264 encoder, so the first run must ask the script once
    // and write the cache.
    void askedOnceThenKeptAndRenewedWhenTheEncoderChanges()
    {
        Sandbox box;
        box.writeEncoder(QStringLiteral("libopenh264"));
        QVERIFY(box.dryRun({}).contains(QStringLiteral("-vcodec libopenh264")));
        QCOMPARE(box.timesAsked(), 1);
        QVERIFY(QFileInfo::exists(box.cacheFile()));

        // A second run starts without asking, and still knows the answer.
        QVERIFY(box.dryRun({}).contains(QStringLiteral("-vcodec libopenh264")));
        QCOMPARE(box.timesAsked(), 1);

        // A replaced encoder is asked afresh.
        box.writeEncoder(QStringLiteral("libx264"));
        // The path is unchanged, so the second query shows the cache notices the rewritten script
        // itself rather than trusting the path alone.
        QVERIFY(box.dryRun({}).contains(QStringLiteral("-vcodec libx264")));
        QCOMPARE(box.timesAsked(), 2);
        QVERIFY(box.dryRun({}).contains(QStringLiteral("-vcodec libx264")));
        QCOMPARE(box.timesAsked(), 2);
    }

    void corruptCacheIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Each row is a different kind of broken cache: bytes that are not JSON, JSON cut off
        // mid-string, a program entry that is an array instead of an object, and a version number
        // the tool does not accept.
        QTest::newRow("garbage") << QByteArray("\x00\xff not json {", 14);
        QTest::newRow("cut short") << QByteArray("{\"version\":1,\"programs\":{\"/usr");
        QTest::newRow("wrong shape")
            << QByteArray("{\"version\":1,\"programs\":{\"x\":[1,2]},\"extra\":true}");
        QTest::newRow("other version") << QByteArray("{\"version\":99,\"programs\":{}}");
    }
    void corruptCacheIsIgnored()
    {
        QFETCH(QByteArray, content);
        Sandbox box;
        box.writeEncoder(QStringLiteral("libopenh264"));
        QVERIFY(QDir().mkpath(QFileInfo(box.cacheFile()).path()));
        QFile bad(box.cacheFile());
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(content);
        bad.close();
        // The broken file must not stop the run: the encoder is asked once as if no cache existed.
        QVERIFY(box.dryRun({}).contains(QStringLiteral("-vcodec libopenh264")));
        QCOMPARE(box.timesAsked(), 1);
        // The cache is whole again afterwards and used.
        QFile again(box.cacheFile());
        QVERIFY(again.open(QIODevice::ReadOnly));
        // The run overwrote the bad content with a well-formed object, and the next run finds its
        // answer there without asking.
        QVERIFY(QJsonDocument::fromJson(again.readAll()).isObject());
        QVERIFY(box.dryRun({}).contains(QStringLiteral("-vcodec libopenh264")));
        QCOMPARE(box.timesAsked(), 1);
    }

    // An answer past the bound is no answer, however it ends: the H.264
    // route falls back as when the query fails, and nothing is kept.
    void overlongAnswerIsIgnored()
    {
        Sandbox box;
        QDir().mkpath(box.path(QStringLiteral("bin")));
        // The valid encoder line comes only after 400000 bytes of filler. If the tool read the
        // whole answer and accepted it, the command would show libopenh264 instead of the
        // fallback.
        Fixtures::writeScript(
            box.path(QStringLiteral("bin/ffmpeg")),
            QStringLiteral(
                "if [ \"$1\" = -hide_banner ]; then\n"
                "  head -c 400000 /dev/zero | tr '\\0' x\n"
                "  printf '\\n V....D libopenh264          the encoder\\n'; exit 0; fi\n"));
        QVERIFY(box.dryRun({}).contains(QStringLiteral("-vcodec libx264")));
        // No cache file is written, so a later run asks again instead of keeping a truncated
        // answer.
        QVERIFY(!QFileInfo::exists(box.cacheFile()));
    }

    // A pipe where the cache belongs is never opened for a wait: ignored,
    // and replaced by the file.
    void cacheThatIsNotAFileIsReplaced()
    {
        Sandbox box;
        box.writeEncoder(QStringLiteral("libopenh264"));
        QVERIFY(QDir().mkpath(QFileInfo(box.cacheFile()).path()));
        // mkfifo must succeed, or the test would only repeat the plain first-run case.
        QCOMPARE(::mkfifo(QFile::encodeName(box.cacheFile()).constData(), 0600), 0);
        QVERIFY(box.dryRun({}).contains(QStringLiteral("-vcodec libopenh264")));
        QCOMPARE(box.timesAsked(), 1);
        // After the run a regular file stands where the pipe was, and the second run uses it
        // without a new query.
        QVERIFY(QFileInfo(box.cacheFile()).isFile());
        QVERIFY(box.dryRun({}).contains(QStringLiteral("-vcodec libopenh264")));
        QCOMPARE(box.timesAsked(), 1);
    }

    void notAskedWhenTheCommandDoesNotDependOnIt_data()
    {
        QTest::addColumn<QStringList>("options");
        // None of these commands uses the H.264 encoder: three profiles with other formats and an
        // explicit mpeg4 encoder.
        QTest::newRow("WEBM") << QStringList{QStringLiteral("--profile"), QStringLiteral("webm")};
        QTest::newRow("MP3") << QStringList{QStringLiteral("--profile"), QStringLiteral("mp3")};
        QTest::newRow("GIF") << QStringList{QStringLiteral("--profile"), QStringLiteral("gif")};
        QTest::newRow("MP4 with Mpeg4")
            << QStringList{QStringLiteral("--encoder"), QStringLiteral("mpeg4")};
    }
    void notAskedWhenTheCommandDoesNotDependOnIt()
    {
        QFETCH(QStringList, options);
        Sandbox box;
        box.writeEncoder(QStringLiteral("libopenh264"));
        // Finding the input path in the output shows a command was printed even though the script
        // was never asked and no cache file was made.
        QVERIFY(box.dryRun(options).contains(QStringLiteral("/v/a.avi")));
        QCOMPARE(box.timesAsked(), 0);
        QVERIFY(!QFileInfo::exists(box.cacheFile()));
    }

    // The codecs a container defaults to, asked for copying streams: once
    // per container, kept beside the encoder list of the same program.
    void containerCodecsAskedOnceAndKeptBesideTheEncoders()
    {
        Sandbox box;
        const QString mp4Answer =
            QStringLiteral("Muxer %s [MP4]:\\n    Default video codec: h264.\\n"
                           "    Default audio codec: aac.\\n");
        box.writeEncoderWithMuxers(QStringLiteral("libopenh264"), mp4Answer);
        // A run without --copy-streams asks for encoders only, never for muxers.
        box.dryRun({});
        QCOMPARE(box.timesAsked(), 1);
        QCOMPARE(box.muxersAsked(), QStringList());

        const QStringList copy = {QStringLiteral("--copy-streams")};
        // Two copying runs with the default profile produce a single muxer=mp4 query, so the
        // second run found the answer in the cache.
        box.dryRun(copy);
        box.dryRun(copy);
        QCOMPARE(box.muxersAsked(), QStringList{QStringLiteral("muxer=mp4")});
        QCOMPARE(box.timesAsked(), 1);
        QJsonObject kept = box.cachedProgram();
        QVERIFY(kept.value(QStringLiteral("encoders"))
                    .toArray()
                    .contains(QStringLiteral("libopenh264")));
        // The Default video and audio codec lines of the answer are kept as plain codec names
        // under muxers/mp4.
        const QJsonObject mp4 =
            kept.value(QStringLiteral("muxers")).toObject().value(QStringLiteral("mp4")).toObject();
        QCOMPARE(mp4.value(QStringLiteral("video")).toString(), QStringLiteral("h264"));
        QCOMPARE(mp4.value(QStringLiteral("audio")).toString(), QStringLiteral("aac"));

        // Another container is asked for once more, beside the first.
        box.dryRun(copy + QStringList{QStringLiteral("--profile"), QStringLiteral("mkv")});
        QCOMPARE(box.muxersAsked().size(), 2);
        // The mkv profile asks for the muxer named matroska, and the new entry is added beside mp4
        // rather than replacing it.
        QCOMPARE(box.muxersAsked().last(), QStringLiteral("muxer=matroska"));
        kept = box.cachedProgram();
        QVERIFY(kept.value(QStringLiteral("muxers")).toObject().contains(QStringLiteral("mp4")));
        QVERIFY(
            kept.value(QStringLiteral("muxers")).toObject().contains(QStringLiteral("matroska")));

        // A replaced encoder is asked afresh, and what was kept of the old one goes.
        box.writeEncoderWithMuxers(QStringLiteral("libx264"), mp4Answer);
        // With the encoder list renewed, the old muxer answers are dropped too. Only mp4 is asked
        // again and kept, while matroska is gone.
        box.dryRun(copy);
        QCOMPARE(box.muxersAsked().size(), 3);
        QCOMPARE(box.timesAsked(), 2);
        kept = box.cachedProgram();
        QCOMPARE(kept.value(QStringLiteral("muxers")).toObject().keys(),
                 QStringList{QStringLiteral("mp4")});
    }

    void containerCodecsThatAreNoAnswerAreNotKept_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("exitCode");
        // Three ways a muxer answer is rejected: text without a Muxer header, a non-zero exit
        // despite a valid body, and a body padded 16 characters past
        // EncoderProbe::kMostAnswerBytes.
        QTest::newRow("unknown muxer") << QStringLiteral("Unknown format %s.\\n") << 0;
        QTest::newRow("encoder fails")
            << QStringLiteral("Muxer %s [X]:\\n    Default video codec: h264.\\n") << 1;
        QTest::newRow("past the bound")
            << QStringLiteral("Muxer %s [X]:\\n    Default video codec: h264.\\n") +
                   QString(EncoderProbe::kMostAnswerBytes + 16, u'x')
            << 0;
    }
    void containerCodecsThatAreNoAnswerAreNotKept()
    {
        QFETCH(QString, answer);
        QFETCH(int, exitCode);
        Sandbox box;
        box.writeEncoderWithMuxers(QStringLiteral("libopenh264"), answer, exitCode);
        const QStringList copy = {QStringLiteral("--copy-streams")};
        // Nothing is copied then: the command is today's.
        QVERIFY(box.dryRun(copy).contains(QStringLiteral("-vcodec libopenh264")));
        // A rejected answer leaves no muxers key, and the second run asks again, so the file holds
        // two queries.
        QVERIFY(!box.cachedProgram().contains(QStringLiteral("muxers")));
        box.dryRun(copy);
        QCOMPARE(box.muxersAsked().size(), 2);
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestEncoderCache)
#include "tst_encodercache.moc"
