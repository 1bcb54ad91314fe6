/*
 * Tests how presets are written as text, read back, and kept by PresetStore on disk. busyPreset
 * builds one preset that differs from the defaults in every part it carries, and most tests run it
 * through save, exportTo, importFile, readPreset and presetText. The checks cover a byte-for-byte
 * round trip, the match between the written keys and the runOptions and filterFields tables,
 * lenient reading that reports what it ignored, refusal of text that is no preset, random
 * mutation, protected built-ins, and file names made safe. initTestCase points XDG_DATA_HOME at
 * m_home so that a default-constructed store stays inside a temporary folder.
 */
#include "convert/filters/fieldcodec.h"
#include "convert/run/preset.h"
#include "convert/run/presetstore.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array rather than failing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Succeeds only when the whole array was written, so a short write also counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A preset with something other than the default in every part it carries.
Preset busyPreset()
{
    Preset p;
    p.name = QStringLiteral("Busy one");
    p.settings.profile = Profile::parse(u"MKV").value();
    p.settings.quality = Quality::Small;
    p.settings.copyStreams = true;
    p.settings.keepTree = true;
    p.settings.existing = ExistingOutput::Skip;
    p.settings.openH264 = false;
    p.settings.namePattern = QStringLiteral("{name}-{height}p");
    p.settings.audioRule = *AudioRule::parse(u"fra,eng");
    p.settings.subtitleRule = *SubtitleRule::parse(u"burn:deu");
    p.filters = defaultFilterOptions();
    p.filters.resizeEnabled = true;
    p.filters.resizeWidth = 640;
    p.filters.resizeHeight = 360;
    p.filters.textEnabled = true;
    // Leading and trailing spaces, a newline, a backslash and quotes must all survive the trip
    // through the file format.
    p.filters.textContent = QStringLiteral(" two\nlines, a \\ and \"quotes\" ");
    p.filters.fadeOutEnabled = true;
    p.filters.fadeOutUnit = FadeUnit::Seconds;
    p.filters.fadeOutEndSeconds = 2.5;
    return p;
}

} // namespace

class TestPresets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // QTest runs initTestCase before any test function, so findsByNameOrFile's default store
        // resolves its folder under m_home, which lives as long as the test object.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
    }

    void roundTripsByteForByte()
    {
        QTemporaryDir dir;
        // Each store gets its own folder inside dir, so the import below cannot see the first
        // store's file.
        PresetStore store(dir.filePath(QStringLiteral("presets")));
        QCOMPARE(store.save(busyPreset()), QString());
        const QString exported = dir.filePath(QStringLiteral("shared.ini"));
        QCOMPARE(store.exportTo(QStringLiteral("Busy one"), exported), QString());

        PresetStore other(dir.filePath(QStringLiteral("elsewhere")));
        PresetReading reading;
        // An empty string means success; an empty ignored list means every key in the exported
        // file was understood.
        QCOMPARE(other.importFile(exported, reading), QString());
        QVERIFY(reading.ignored.isEmpty());
        const QString again = dir.filePath(QStringLiteral("again.ini"));
        QCOMPARE(other.exportTo(QStringLiteral("Busy one"), again), QString());
        // Exporting the imported copy must give the same bytes, so the written form depends only
        // on the preset's values.
        QCOMPARE(readAll(again), readAll(exported));

        // And every value came back as it was.
        const Preset back = *reading.preset;
        const Preset busy = busyPreset();
        QCOMPARE(back.name, busy.name);
        QCOMPARE(back.settings.profile.name(), QStringLiteral("MKV"));
        QCOMPARE(back.settings.namePattern, busy.settings.namePattern);
        // Only rows the preset carries are compared; text rows go through getText and all others
        // through get.
        for (const RunOption &option : runOptions()) {
            if (!presetCarries(option))
                continue;
            if (option.kind == RunOption::Kind::Text)
                QCOMPARE(option.getText(back.settings), option.getText(busy.settings));
            else
                QCOMPARE(option.get(back.settings), option.get(busy.settings));
        }
        // Filter fields are compared in the form they are stored, one field at a time.
        for (const FilterField &field : filterFields())
            QCOMPARE(storedText(field, back.filters), storedText(field, busy.filters));
    }

    // What the preset holds follows the tables: a row is carried by its
    // command-line name, a field by its settings key.
    void carriesTheTablesRows()
    {
        const QString text = QString::fromUtf8(presetText(busyPreset()));
        for (const RunOption &option : runOptions()) {
            // A row without a command-line name is looked up as "-", which no line starts with, so
            // such a row passes only if presetCarries says it is not carried.
            const QString key = QLatin1String(option.cliName ? option.cliName : "-");
            // The leading newline makes the key match from the start of a line, so a key that
            // merely ends a longer key does not count as written.
            const bool written = text.contains(QString(QStringLiteral("\n") + key + u'='));
            QCOMPARE(written, presetCarries(option));
        }
        // The number of parallel jobs belongs to the run, not to the preset.
        QVERIFY(!text.contains(QLatin1String("jobs=")));
        QVERIFY(text.contains(QLatin1String("\nResizeWidth=640\n")));
        // A field at its default is left out: a preset stays short.
        QVERIFY(!text.contains(QLatin1String("CropWidth")));
    }

    void unknownKeysLoadWithAMessage_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("unknown key")
            << QByteArray("[Preset]\nName=Mine\nVersion=1\n[Output]\nprofile=MOV\nsparkle=yes\n")
            << QStringList{QStringLiteral("Output/sparkle")};
        // The reader goes on past a newer version number, and names the version, the unknown
        // section and the unknown key.
        QTest::newRow("newer version")
            << QByteArray("[Preset]\nName=Mine\nVersion=7\n[Output]\nprofile=MOV\n"
                          "[Chapters]\nEvery=5m\n[Filters]\nBlurEnabled=1\n")
            << QStringList{QStringLiteral("newer version (7)"), QStringLiteral("[Chapters]"),
                           QStringLiteral("Filters/BlurEnabled")};
        // Each bad value is reported as key = "value", and the key keeps its default, as the
        // checks on quality and resizeWidth below show.
        QTest::newRow("bad values, one per key")
            << QByteArray("[Preset]\nName=Mine\n[Output]\nprofile=MOV\nquality=ultra\n"
                          "copy-streams=maybe\nname={name}-{size}\n[Filters]\nResizeWidth=-4\n"
                          "FadeInUnit=Hours\n")
            << QStringList{QStringLiteral("quality = \"ultra\""),
                           QStringLiteral("copy-streams = \"maybe\""),
                           QStringLiteral("name = \"{name}-{size}\""),
                           QStringLiteral("ResizeWidth = \"-4\""),
                           QStringLiteral("FadeInUnit = \"Hours\"")};
        QTest::newRow("line of no form")
            << QByteArray("[Preset]\nName=Mine\n[Output]\nprofile=MOV\njust words\n")
            << QStringList{QStringLiteral("line 5")};
    }
    void unknownKeysLoadWithAMessage()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, named);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("hand edited.ini"));
        QVERIFY(writeAll(file, text));
        PresetStore store(dir.filePath(QStringLiteral("presets")));
        PresetReading reading;
        // The import succeeds despite the problems and also stores the preset, so names() lists it
        // afterwards.
        QCOMPARE(store.importFile(file, reading), QString());
        QVERIFY(reading.preset);
        // What is known is taken; the rest stays at its default.
        QCOMPARE(reading.preset->name, QStringLiteral("Mine"));
        QCOMPARE(reading.preset->settings.profile.name(), QStringLiteral("MOV"));
        QCOMPARE(reading.preset->settings.quality, Quality::ProfileDefault);
        QCOMPARE(reading.preset->filters.resizeWidth, defaultFilterOptions().resizeWidth);
        const QString message = reading.ignoredMessage();
        for (const QString &name : named)
            QVERIFY2(message.contains(name), qPrintable(message));
        QVERIFY(store.names().contains(QStringLiteral("Mine")));
    }

    void refusesWhatIsNoPreset_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("other ini") << QByteArray("[General]\nkey=value\n");
        QTest::newRow("not utf-8") << QByteArray("[Preset]\nName=\xff\xfe\n");
        QTest::newRow("nul") << (QByteArray("[Preset]\nName=a") + char(0) + QByteArray("b\n"));
        // A [Preset] header followed by more than 70000 bytes.
        QTest::newRow("too long") << QByteArray("[Preset]\n") + QByteArray(70000, 'x');
    }
    void refusesWhatIsNoPreset()
    {
        QFETCH(QByteArray, text);
        const PresetReading reading = readPreset(text);
        QVERIFY(!reading.preset);
        QVERIFY(!reading.error.isEmpty());
    }

    // Random bytes and mangled presets never crash the reader, and what it
    // reads is always a preset it can write again.
    void survivesNoise()
    {
        const QByteArray good = presetText(busyPreset());
        // The fixed seed makes the 2000 rounds the same mutations on every run.
        QRandomGenerator random(31);
        for (int round = 0; round < 2000; ++round) {
            QByteArray text = good;
            const int changes = 1 + int(random.bounded(8));
            for (int i = 0; i < changes; ++i) {
                const int at = int(random.bounded(text.size()));
                // Three mutations: overwrite a byte, remove up to 19 bytes, or insert one of the
                // seven characters =, {, }, [, ], backslash or newline that carry meaning in the
                // format.
                switch (random.bounded(3)) {
                case 0:
                    text[at] = char(random.bounded(256));
                    break;
                case 1:
                    text.remove(at, int(random.bounded(20)));
                    break;
                default:
                    text.insert(at, "={}[]\\\n"[random.bounded(7)]);
                }
            }
            const PresetReading reading = readPreset(text);
            // Whatever reads as a preset must write out as text that reads back with nothing
            // ignored.
            if (reading.preset)
                QVERIFY(readPreset(presetText(*reading.preset)).ignored.isEmpty());
        }
    }

    void builtInsStay()
    {
        QTemporaryDir dir;
        PresetStore store(dir.filePath(QStringLiteral("presets")));
        const QStringList builtIn = PresetStore::builtInNames();
        // The built-in names come in this fixed order: Phone, Web, Archive.
        QCOMPARE(builtIn, (QStringList{QStringLiteral("Phone"), QStringLiteral("Web"),
                                       QStringLiteral("Archive")}));
        for (const QString &name : builtIn) {
            const PresetReading reading = store.load(name);
            QVERIFY2(reading.preset, qPrintable(reading.error));
            QVERIFY2(reading.ignored.isEmpty(), qPrintable(reading.ignoredMessage()));
            // Remove and rename of a built-in, and saving under its lowercased name, each return
            // an error, so built-in names are protected whatever their case.
            QVERIFY(!store.remove(name).isEmpty());
            QVERIFY(!store.rename(name, QStringLiteral("Other")).isEmpty());
            Preset taken = busyPreset();
            taken.name = name.toLower();
            QVERIFY(!store.save(taken).isEmpty());
        }
        // The lowercase "phone" loads the built-in Phone.
        QCOMPARE(store.load(QStringLiteral("phone")).preset->settings.profile.name(),
                 QStringLiteral("MP4"));
        QVERIFY(store.load(QStringLiteral("Archive")).preset->settings.copyStreams);
    }

    void savesRenamesDeletes()
    {
        QTemporaryDir dir;
        PresetStore store(dir.filePath(QStringLiteral("presets")));
        QCOMPARE(store.save(busyPreset()), QString());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("presets/Busy one.ini"))));
        // The old name is found whatever its case.
        QCOMPARE(store.rename(QStringLiteral("busy ONE"), QStringLiteral("Quiet")), QString());
        // names() lists the built-ins first, so what follows them is the user's presets alone.
        QCOMPARE(store.names().mid(PresetStore::builtInNames().size()),
                 QStringList{QStringLiteral("Quiet")});
        QCOMPARE(store.load(QStringLiteral("Quiet")).preset->settings.namePattern,
                 QStringLiteral("{name}-{height}p"));
        QCOMPARE(store.remove(QStringLiteral("Quiet")), QString());
        QCOMPARE(store.names(), PresetStore::builtInNames());
    }

    void namesAreSafe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "For my phone"
                               << "For my phone";
        QTest::newRow("slash") << "a/b"
                               << "a-b";
        // The slashes turn into dashes, giving "..-..-x", and stripping the leading dots leaves
        // "-..-x".
        QTest::newRow("parent") << "../../x"
                                << "-..-x";
        QTest::newRow("leading dot") << ".hidden"
                                     << "hidden";
        QTest::newRow("dots only") << ".."
                                   << "";
        QTest::newRow("control") << "a\nb\x01"
                                 << "ab";
        QTest::newRow("blank") << "   "
                               << "";
        // Names are cut to 100 characters.
        QTest::newRow("long") << QString(300, u'x') << QString(100, u'x');
    }
    void namesAreSafe()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(safePresetName(name), safe);
        QTemporaryDir dir;
        PresetStore store(dir.filePath(QStringLiteral("presets")));
        Preset p = busyPreset();
        p.name = name;
        const QString error = store.save(p);
        // A name that comes out empty cannot be saved, and any other name saves as its safe form
        // plus ".ini".
        QCOMPARE(error.isEmpty(), !safe.isEmpty());
        if (!safe.isEmpty())
            QVERIFY(QFile::exists(
                dir.filePath(QStringLiteral("presets/") + safe + QStringLiteral(".ini"))));
    }

    // --preset takes a name or a file; the user's presets folder is under
    // the XDG data folder.
    void findsByNameOrFile()
    {
        PresetStore store;
        // The default folder is ambrell/presets under XDG_DATA_HOME.
        QCOMPARE(store.folder(), m_home.filePath(QStringLiteral("ambrell/presets")));
        QCOMPARE(store.save(busyPreset()), QString());
        // Lookup by name ignores case and also finds built-ins.
        QVERIFY(store.find(QStringLiteral("busy one")).preset);
        QVERIFY(store.find(QStringLiteral("web")).preset);
        const QString file = store.folder() + QStringLiteral("/Busy one.ini");
        QCOMPARE(store.find(file).preset->name, QStringLiteral("Busy one"));
        QVERIFY(!store.find(QStringLiteral("nothing")).error.isEmpty());
        // A missing file and an unknown name both give an error rather than a preset.
        QVERIFY(!store.find(m_home.filePath(QStringLiteral("missing.ini"))).error.isEmpty());
    }

private:
    // Serves as XDG_DATA_HOME for the whole run, set in initTestCase.
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TestPresets)
#include "tst_presets.moc"
