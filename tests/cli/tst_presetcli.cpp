/*
 * Runs the command-line tool as a child process on a half-second 320x240 clip at in/Trip/clip.mov
 * and checks how --preset, --name, --profile and --quality combine. Table-driven rows compare the
 * output path a dry run prints, or the exit code 2 and error text of a refused option. The other
 * tests really write files and check what appears in a fresh destination folder. initTestCase must
 * run first: it makes the clip and the environment that every test shares, with XDG_DATA_HOME
 * pointing inside the test's temporary folder.
 */
#include "clirun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Splits one string on spaces and drops empty words, so a row's arguments fit on one line; an
// argument that itself holds a space cannot be written this way.
QStringList l(const char *words)
{
    return QString::fromUtf8(words).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// --preset and --name as a user types them, on real clips.
class TestPresetCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The clip sits in a folder named Trip so that {folder} has something to expand to.
        m_clip = m_dir.filePath(QStringLiteral("in/Trip/clip.mov"));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("in/Trip"))));
        QVERIFY(Fixtures::makeClip(m_clip, 0.5, QStringLiteral("320x240")));
        m_env = QProcessEnvironment::systemEnvironment();
        // A per-user data folder now resolves inside the temporary folder, so only what this test
        // puts there can reach the tool.
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    }

    // The options after --preset change what it sets; those before it are
    // set by it.
    void presetThenOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output");
        QTest::newRow("web") << l("--preset web") << "clip.webm";
        // The preset name is matched without regard to letter case; ARCHIVE still gives .mkv.
        QTest::newRow("letter case") << l("--preset=ARCHIVE") << "clip.mkv";
        // The later --profile mov overrides web's .webm; in the next row the preset comes later
        // and wins instead.
        QTest::newRow("after it") << l("--preset web --profile mov") << "clip.mov";
        QTest::newRow("before it") << l("--profile mov --preset web") << "clip.webm";
        // {name}-{height}p with the clip's 240 rows gives clip-240p, and phone supplies the .mp4.
        QTest::newRow("name after it")
            << l("--preset phone --name {name}-{height}p") << "clip-240p.mp4";
        // With no preset, the placeholders expand to Trip, clip, mov, MP4, high and 320x240;
        // --quality given after --name still reaches {quality}.
        QTest::newRow("every placeholder")
            << l("--name {folder}_{name}_{ext}_{profile}_{quality}_{width}x{height} --quality high")
            << "Trip_clip_mov_MP4_high_320x240.mp4";
    }
    void presetThenOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        QTemporaryDir dest;
        const CliResult r =
            runCli(QStringList{QStringLiteral("--dry-run"), QStringLiteral("--dest"), dest.path()} +
                       args + QStringList{m_clip},
                   m_env);
        QCOMPARE(r.code, 0);
        // A dry run prints each planned output as file: plus its full path; the trailing newline
        // keeps a longer name that merely starts with the expected one from passing.
        QVERIFY2(r.out.contains(QStringLiteral("file:") + dest.path() + u'/' + output + u'\n'),
                 qPrintable(r.out + r.err));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown placeholder") << l("--name {name}-{size}") << "{size}";
        // The slash is reported quoted, as "/", since a pattern may not make folders.
        QTest::newRow("slash") << l("--name a/{name}") << "\"/\"";
        // An unknown preset name is answered with the list of built-in names.
        QTest::newRow("no such preset") << l("--preset tablet") << "Phone, Web, Archive";
        // A value starting with ./ is read as a preset file, so the error names the missing file.
        QTest::newRow("no such file") << l("--preset ./nothing.ini") << "nothing.ini";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        const CliResult r = runCli(args + QStringList{m_clip}, m_env);
        // Exit code 2 marks a refused command line, apart from the 0 of every accepted run.
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(said), qPrintable(r.err));
    }

    // A file edited by hand, with a key this version does not know: it runs,
    // and says what it left out.
    void handEditedFileRunsWithANote()
    {
        const QString preset = m_dir.filePath(QStringLiteral("mine.ini"));
        QFile file(preset);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A comment line, Version=2 and the unknown key sparkle under [Output]; profile and name
        // must still be applied.
        file.write("# mine\n[Preset]\nName=Mine\nVersion=2\n\n[Output]\nprofile=mkv\n"
                   "name={name} small\nsparkle=on\n");
        file.close();
        QTemporaryDir dest;
        const CliResult r = runCli(
            {QStringLiteral("--preset"), preset, QStringLiteral("--dest"), dest.path(), m_clip},
            m_env);
        QCOMPARE(r.code, 0);
        // The left-out key is named with its section, as Output/sparkle.
        QVERIFY2(r.err.contains(QStringLiteral("Output/sparkle")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("newer version (2)")), qPrintable(r.err));
        // No --dry-run, so the file is really written; the space from the pattern survives into
        // the name.
        QVERIFY(QFile::exists(dest.filePath(QStringLiteral("clip small.mkv"))));
    }

    // A made name is held like any other: a second run with the same pattern
    // numbers its output, and skip leaves the first alone.
    void existingRuleAppliesToTheMadeName()
    {
        QTemporaryDir dest;
        const QStringList args{QStringLiteral("--dest"), dest.path(), QStringLiteral("--name"),
                               QStringLiteral("{name}-{height}p"), m_clip};
        QCOMPARE(runCli(args, m_env).code, 0);
        // The second identical run finds clip-240p.mp4 taken and puts (2) before the extension.
        QCOMPARE(runCli(args, m_env).code, 0);
        QVERIFY(QFile::exists(dest.filePath(QStringLiteral("clip-240p.mp4"))));
        QVERIFY(QFile::exists(dest.filePath(QStringLiteral("clip-240p (2).mp4"))));
        const CliResult skipped =
            runCli(QStringList{QStringLiteral("--existing"), QStringLiteral("skip")} + args, m_env);
        QCOMPARE(skipped.code, 0);
        QVERIFY2(skipped.out.contains(QStringLiteral("Exists")), qPrintable(skipped.out));
        QCOMPARE(QDir(dest.path()).entryList(QDir::Files).size(), 2);
    }

    // Names made of a hostile file name stay in the kept tree's folder.
    void hostileInputNameStaysInside()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("in/..odd"));
        QVERIFY(QDir().mkpath(folder));
        // The folder name starts with two dots and the file name holds a newline, and
        // {folder}{name} copies both into the made name.
        const QString input = folder + QStringLiteral("/new\nline.mov");
        QVERIFY(QFile::copy(m_clip, input));
        QTemporaryDir dest;
        // --keep-tree mirrors the input folder under dest, so the output must land in dest/..odd
        // and nowhere above dest.
        const CliResult r =
            runCli({QStringLiteral("--dest"), dest.path(), QStringLiteral("--keep-tree"),
                    QStringLiteral("--name"), QStringLiteral("{folder}{name}"), folder},
                   m_env);
        QCOMPARE(r.code, 0);
        const QStringList made =
            QDir(dest.filePath(QStringLiteral("..odd"))).entryList(QDir::Files | QDir::Hidden);
        // The leading dots are dropped from {folder} and the newline becomes an underscore: ..odd
        // with new\nline gives oddnew_line.mp4.
        QCOMPARE(made, QStringList{QStringLiteral("oddnew_line.mp4")});
    }

private:
    // Holds the clip and the data folder for all tests; it is removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_clip;
    QProcessEnvironment m_env;
};

QTEST_GUILESS_MAIN(TestPresetCli)
#include "tst_presetcli.moc"
