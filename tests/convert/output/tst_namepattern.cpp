/*
 * Checks how an output file name is built from a pattern of brace placeholders. The fields of one
 * clip fill the placeholders, then the profile's extension is added, and the result must be a
 * single safe file name. Patterns that namePatternError refuses fall back to the plain input name.
 * Hostile field values are passed through entryOutputFolder and OutputNames::reserve, to show the
 * file lands in the destination folder with and without a kept tree. The file also covers
 * outputPictureSize through resize, crop and rotation, and the {date} fallback to the modification
 * day.
 */
#include "convert/output/namepattern.h"
#include "convert/output/outputnames.h"
#include "convert/output/treeplacement.h"
#include "convert/run/namedoutput.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fields every row starts from. name and ext describe the input, while the extension that ends
// the output name is a separate argument: "{name}.{ext}" with "mp4" gives "clip.mov.mp4".
NameFields clipFields()
{
    NameFields f;
    f.name = QStringLiteral("clip");
    f.ext = QStringLiteral("mov");
    f.profile = QStringLiteral("MP4");
    f.width = 1280;
    f.height = 720;
    f.quality = QStringLiteral("high");
    f.date = QDate(2024, 6, 1);
    f.folder = QStringLiteral("Trip");
    return f;
}

} // namespace

class TestNamePattern : public QObject
{
    Q_OBJECT
private slots:
    void makesNames_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "{name}"
                               << "clip.mp4";
        QTest::newRow("height") << "{name}-{height}p"
                                << "clip-720p.mp4";
        // The date is written as year-month-day with zero padding, and width and height as plain
        // numbers, so one pattern exercises all seven fields at once.
        QTest::newRow("every placeholder")
            << "{folder} {date} {name}.{ext} {profile} {width}x{height} {quality}"
            << "Trip 2024-06-01 clip.mov MP4 1280x720 high.mp4";
        QTest::newRow("literal only") << "out"
                                      << "out.mp4";
        QTest::newRow("twice") << "{name}{name}"
                               << "clipclip.mp4";
        // Dots at the start are stripped so the name can be neither hidden nor a parent reference:
        // "..clip" becomes "clip".
        QTest::newRow("leading dots dropped") << "..{name}"
                                              << "clip.mp4";
        // Found by the fuzzer: the dot after the space led again.
        QTest::newRow("dots and spaces dropped") << ". .{name}"
                                                 << "clip.mp4";
        // Only an opening brace starts a placeholder, so a closing brace with no opener is kept as
        // text, while "{name" with no close is refused below.
        QTest::newRow("lone closing brace") << "a}b"
                                            << "a}b.mp4";
        // A control character is not refused; it is replaced by an underscore inside the name.
        QTest::newRow("control character in the pattern") << "a\tb"
                                                          << "a_b.mp4";
    }
    void makesNames()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        // Every accepted pattern must first pass the check with an empty error; only then is the
        // name it makes compared.
        QCOMPARE(namePatternError(pattern), QString());
        QCOMPARE(fileNameFromPattern(pattern, clipFields(), QStringLiteral("mp4")), expected);
    }

    void refusesPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        // The second column is a fragment the error text must contain: the offending placeholder
        // itself, "not closed", the slash, or "empty". A pattern of spaces counts as empty.
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown") << "{name}-{size}"
                                 << "{size}";
        QTest::newRow("letter case") << "{Name}"
                                     << "{Name}";
        QTest::newRow("empty braces") << "{}"
                                      << "{}";
        QTest::newRow("open") << "{name"
                              << "not closed";
        QTest::newRow("slash") << "{folder}/{name}"
                               << "/";
        QTest::newRow("empty") << ""
                               << "empty";
        QTest::newRow("blank") << "  "
                               << "empty";
    }
    void refusesPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, named);
        const QString error = namePatternError(pattern);
        QVERIFY2(error.contains(named), qPrintable(error));
        // A run that meets it anyway names the output as always.
        QCOMPARE(fileNameFromPattern(pattern, clipFields(), QStringLiteral("mp4")),
                 QStringLiteral("clip.mp4"));
    }

    // Whatever a field holds, the name is one name: written into the
    // destination (a kept tree's folder too), it lands there and nowhere else.
    void hostileFieldsStayInside_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("parent name") << "name"
                                     << "../../etc/passwd"
                                     << "{name}";
        QTest::newRow("dot dot alone") << "name"
                                       << ".."
                                       << "{name}";
        QTest::newRow("slash folder") << "folder"
                                      << "/"
                                      << "{folder}/";
        QTest::newRow("absolute ext") << "ext"
                                      << "/tmp/x"
                                      << "{ext}";
        QTest::newRow("newlines") << "name"
                                  << "a\nb\r\nc"
                                  << "{name}";
        QTest::newRow("escape and bell") << "quality"
                                         << "\x1b[31m\x07"
                                         << "{quality}";
        QTest::newRow("line separator")
            << "profile" << QString(QChar::LineSeparator) << "{profile}";
        QTest::newRow("empty") << "name"
                               << ""
                               << "{name}";
        QTest::newRow("empty after dots") << "folder"
                                          << "."
                                          << "{folder}";
        QTest::newRow("very long") << "name" << QString(400, QChar(0x00e9)) << "{name}-{name}";
    }
    void hostileFieldsStayInside()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, pattern);
        // Rows like "{folder}/" give the field's content room to misbehave; the pattern itself
        // must stay valid, so its own slash is removed.
        pattern.remove(u'/'); // the row names the field; "/" is never the pattern's
        NameFields f = clipFields();
        if (field == QLatin1String("name"))
            f.name = value;
        else if (field == QLatin1String("folder"))
            f.folder = value;
        else if (field == QLatin1String("ext"))
            f.ext = value;
        else if (field == QLatin1String("quality"))
            f.quality = value;
        else
            f.profile = value;
        // The checks below must hold for every hostile value. In the "very long" row each é is two
        // UTF-8 bytes, so "{name}-{name}" asks for 1601 bytes before the extension, and the name
        // must be cut to 255 bytes or fewer.
        const QString name = fileNameFromPattern(pattern, f, QStringLiteral("mp4"));
        QVERIFY(!name.contains(u'/'));
        QVERIFY(!name.startsWith(u'.'));
        QVERIFY(name.endsWith(QLatin1String(".mp4")));
        QVERIFY(name.toUtf8().size() <= 255);
        for (const QChar c : name)
            QVERIFY(c.category() != QChar::Other_Control);

        // The input sits two levels down, in in/Trip/day1, so that a kept tree adds subfolders to
        // the destination and a stray ".." or "/" in the name would have somewhere to climb to.
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("in/Trip"));
        QVERIFY(QDir().mkpath(source + QStringLiteral("/day1")));
        // Both placements are tried: with keepTree false the folder is the destination itself,
        // with true it is the kept subfolder below it.
        for (const bool keepTree : {false, true}) {
            const QString destination = dir.filePath(QStringLiteral("out"));
            const QString folder = entryOutputFolder(
                destination, source, source + QStringLiteral("/day1/a.mov"), keepTree);
            QVERIFY(QDir().mkpath(folder));
            OutputNames names;
            QString error;
            // Reserving creates the file on disk, so the checks that follow test where the name
            // really lands, not just the string.
            const auto reserved = names.reserve(folder + u'/' + name, error);
            QVERIFY2(reserved, qPrintable(error));
            const QFileInfo made(reserved->path);
            QVERIFY(made.exists());
            // The file's parent must be exactly the chosen folder, not a deeper or higher one.
            QCOMPARE(made.absolutePath(), QFileInfo(folder).absoluteFilePath());
            // The trailing slash keeps a sibling such as "out2" from passing the prefix test;
            // canonical paths resolve links and "..".
            const QString inside = QFileInfo(destination).canonicalFilePath() + u'/';
            QVERIFY(made.canonicalFilePath().startsWith(inside));
            // The reservation's files are removed before the next pass reserves in its own folder.
            reserved->removeFiles();
        }
    }

    // The picture size is the one the filters make.
    void pictureSize_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("input") << 0 << QSize(1920, 1080);
        QTest::newRow("resize") << 1 << QSize(640, 480);
        QTest::newRow("fit without padding") << 2 << QSize(640, 360);
        QTest::newRow("crop after resize") << 3 << QSize(100, 50);
        QTest::newRow("quarter turn") << 4 << QSize(1080, 1920);
    }
    void pictureSize()
    {
        QFETCH(int, step);
        QFETCH(QSize, expected);
        // The input is 1920x1080 in every row; the steps change only the filter options.
        InputFacts facts;
        facts.hasVideo = true;
        facts.width = 1920;
        facts.height = 1080;
        FilterOptions o;
        if (step == 1 || step == 2 || step == 3) {
            o.resizeEnabled = true;
            o.resizeWidth = 640;
            o.resizeHeight = 480;
            // Both flags are true only in step 2. There, 1920x1080 is fitted into 640x480 with no
            // padding: the scale is 1/3, giving 640x360. Step 1 stretches to exactly 640x480.
            o.resizeKeepAspect = o.resizeNoPad = step == 2;
        }
        // In step 3 the crop follows the resize, so the expected size is the crop's 100x50
        // whatever the resize made.
        if (step == 3) {
            o.cropEnabled = true;
            o.cropWidth = 100;
            o.cropHeight = 50;
        }
        // A quarter turn swaps the sides: 1920x1080 becomes 1080x1920.
        if (step == 4) {
            o.rotateEnabled = true;
            o.rotateMode = RotateMode::Clockwise90;
        }
        QCOMPARE(outputPictureSize(o, facts), expected);
    }

    // {date}: the creation date the input holds, else the day it last changed.
    void dateFallsBackToModification()
    {
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("a.mov"));
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The input has no creation date in its facts, so its modification time is set to a known
        // day. Noon keeps the day the same under any time-zone offset of up to twelve hours.
        const QDateTime changed(QDate(2021, 3, 4), QTime(12, 0));
        QFile touched(input);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(changed, QFileDevice::FileModificationTime));
        touched.close();
        RunSettings settings;
        settings.namePattern = QStringLiteral("{date}");
        InputFacts facts;
        // With facts.created unset, {date} comes from the modification day, and default settings
        // give the ".mp4" extension.
        QCOMPARE(patternFileName(input, settings, {}, facts), QStringLiteral("2021-03-04.mp4"));
        // Once a creation date is known, it wins over the modification day.
        facts.created = QDateTime(QDate(2019, 1, 2), QTime(12, 0), Qt::UTC);
        QCOMPARE(patternFileName(input, settings, {}, facts), QStringLiteral("2019-01-02.mp4"));
        // The folder field is the name of the input's own parent folder, here the temporary
        // folder.
        QCOMPARE(nameFieldsFor(input, settings, {}, facts).folder,
                 QFileInfo(dir.path()).fileName());
    }
};

QTEST_GUILESS_MAIN(TestNamePattern)
#include "tst_namepattern.moc"
