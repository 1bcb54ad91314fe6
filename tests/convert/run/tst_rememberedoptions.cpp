/*
 * Checks how remembered options load and save through name-keyed callbacks: load asks a lookup for
 * each name's text, and save hands each name and text to a writer. The helpers back both callbacks
 * with a hash, so tests compare whole saved maps, and equal saved texts stand in for equal fields.
 * The tests cover the defaults when nothing is stored, the exact stored names with their default
 * texts, a round trip of unusual values, laying a run's choices over the window's own values, and
 * bad stored texts falling back one value at a time.
 */
#include "convert/filters/filterfields.h"
#include "convert/run/rememberedoptions.h"

#include <QHash>
#include <QTest>

namespace {

using Values = QHash<QString, QString>;

RememberedOptions loadFrom(const Values &values)
{
    // QHash::value gives an empty QString for a missing name, so loadFrom({}) answers every name
    // with an empty text.
    return OptionsMemory::load([&values](const QString &name) { return values.value(name); });
}

Values saved(const RememberedOptions &options)
{
    // A name written more than once would keep only its last text.
    Values values;
    OptionsMemory::save(options, [&values](const QString &name, const QString &text) {
        values.insert(name, text);
    });
    return values;
}

bool sameFilters(const FilterOptions &a, const FilterOptions &b)
{
    // Every field goes through the names, so comparing the saved texts
    // compares every field.
    RememberedOptions x, y;
    // Apart from the filters, both options are default-built alike, so any difference between the
    // saved texts comes from the filters.
    x.filters = a;
    y.filters = b;
    return saved(x) == saved(y);
}

} // namespace

class TestRememberedOptions : public QObject
{
    Q_OBJECT
private slots:
    void nothingStoredGivesTheDefaults()
    {
        // Every lookup here returns empty, so each field must fall back to its default.
        const RememberedOptions o = loadFrom({});
        QCOMPARE(o.profile.name(), QStringLiteral("MP4"));
        QVERIFY(o.destination.isEmpty());
        QVERIFY(o.openH264);
        QVERIFY(o.showErrors);
        QVERIFY(o.windowGeometry.isEmpty());
        QVERIFY(sameFilters(o.filters, defaultFilterOptions()));
    }

    // The names are the stored file's format: the field table must keep them.
    void storedNamesAndDefaults()
    {
        const Values expected = {
            {"Profile", "MP4"},
            {"Quality", "default"},
            {"Destination", ""},
            {"Encoder", "OpenH264"},
            {"ShowErrors", "1"},
            {"ResizeEnabled", "0"},
            {"ResizeWidth", "1280"},
            {"ResizeHeight", "720"},
            {"CropEnabled", "0"},
            {"CropWidth", "1280"},
            {"CropHeight", "720"},
            {"CropLeft", "320"},
            {"CropTop", "180"},
            {"PadEnabled", "0"},
            {"PadWidth", "1280"},
            {"PadHeight", "720"},
            {"PadAddWidth", "100"},
            {"PadAddHeight", "100"},
            {"OverlayEnabled", "0"},
            {"OverlayImageFile", ""},
            {"OverlayLeft", "0"},
            {"OverlayTop", "0"},
            {"TextEnabled", "0"},
            {"TextContent", "Norvelt"},
            {"TextLeft", "0"},
            {"TextTop", "0"},
            {"TextFontSize", "24"},
            {"TextColor", "white"},
            {"FadeInEnabled", "0"},
            {"FadeInFirstFrame", "1"},
            {"FadeInLastFrame", "100"},
            {"FadeInColor", "yellow"},
            {"FadeOutEnabled", "0"},
            {"FadeOutFirstFrame", "1"},
            {"FadeOutLastFrame", "100"},
            {"FadeOutColor", "red"},
            {"ColorBalanceEnabled", "0"},
            {"ColorBalanceRed", "0"},
            {"ColorBalanceGreen", "0.5"},
            {"ColorBalanceBlue", "1"},
            {"RotateEnabled", "0"},
            {"RotateMode", "0"},
            {"WindowGeometry", ""},
            {"AddFilesFolder", ""},
            {"AddFolderFolder", ""},
            {"ChosenFolder", ""},
            {"OutputNames", ""},
            {"ResizeKeepAspect", "0"},
            {"ResizeNoPad", "0"},
            {"FadeInUnit", "Frames"},
            {"FadeInStartSeconds", "0"},
            {"FadeInEndSeconds", "1"},
            {"FadeOutUnit", "Frames"},
            {"FadeOutStartSeconds", "2"},
            {"FadeOutEndSeconds", "0"},
        };
        // Comparing whole hashes fails on a missing, extra or changed entry, so renaming a key or
        // changing a default shows up here.
        QCOMPARE(saved(RememberedOptions::defaults()), expected);
    }

    void roundTrip()
    {
        RememberedOptions o = RememberedOptions::defaults();
        o.profile = Profile::Mkv;
        // Leading and trailing spaces and a comma check that the text is stored as is, not trimmed
        // or split.
        o.destination = QStringLiteral(" /out, with comma ");
        o.openH264 = false;
        o.showErrors = false;
        // The 12 bytes include non-ASCII and control bytes, so geometry must survive as bytes
        // through a text value.
        o.windowGeometry = QByteArray("\x01\x02\xff geometry", 12);
        o.addFilesFolder = QStringLiteral("/home/u/Videos");
        o.chosenFolder = QStringLiteral("/media/ü");
        FilterOptions &f = o.filters;
        f.cropEnabled = f.fadeOutEnabled = f.rotateEnabled = true;
        f.cropLeft = 0;
        // Set to a large but still accepted value; the fallback rows show that an out-of-range
        // width is refused instead.
        f.textFontSize = 99999999;
        f.textContent = QString(); // emptied on purpose: stays empty
        f.colorBalanceGreen = QStringLiteral("-0.25");
        f.rotateMode = RotateMode::FlipVertical;
        f.resizeKeepAspect = f.resizeNoPad = true;
        f.fadeOutUnit = FadeUnit::Seconds;
        f.fadeOutStartSeconds = 12.125;
        f.fadeOutEndSeconds = 0.5;
        const RememberedOptions back = loadFrom(saved(o));
        // Comparing saved texts rather than fields checks every field of the reloaded options at
        // once.
        QCOMPARE(saved(back), saved(o));
        QCOMPARE(back.filters.textContent, QString());
    }

    // A run's choices go into the saved job list and come back over the
    // window's own values, which they leave alone.
    void runChoicesOverTheWindowsOwn()
    {
        RememberedOptions run = RememberedOptions::defaults();
        run.profile = *Profile::parse(QStringLiteral("MKV"));
        run.quality = Quality::Small;
        run.destination = QStringLiteral("/out");
        run.filters.resizeEnabled = true;
        run.filters.resizeWidth = 320;
        run.windowGeometry = QByteArray("run's window");
        run.addFilesFolder = QStringLiteral("/run");
        const RunChoiceTexts choices = OptionsMemory::runChoices(run);
        // These three names belong to the window, so a run's choices must never carry them.
        for (const auto &[name, text] : choices)
            QVERIFY2(name != QLatin1String("WindowGeometry") &&
                         name != QLatin1String("AddFilesFolder") &&
                         name != QLatin1String("ShowErrors"),
                     qPrintable(name));

        RememberedOptions window = RememberedOptions::defaults();
        window.windowGeometry = QByteArray("this window");
        window.addFilesFolder = QStringLiteral("/here");
        window.showErrors = false;
        // Profile, quality, destination and filters come from the run, while geometry, folder and
        // the error switch stay the window's.
        const RememberedOptions back = OptionsMemory::withRunChoices(window, choices);
        QCOMPARE(back.profile.name(), QStringLiteral("MKV"));
        QCOMPARE(int(back.quality), int(Quality::Small));
        QCOMPARE(back.destination, QStringLiteral("/out"));
        QVERIFY(back.filters.resizeEnabled);
        QCOMPARE(back.filters.resizeWidth, 320);
        QCOMPARE(back.windowGeometry, QByteArray("this window"));
        QCOMPARE(back.addFilesFolder, QStringLiteral("/here"));
        QVERIFY(!back.showErrors);
        // Nothing kept: the window as it was.
        QCOMPARE(OptionsMemory::withRunChoices(window, {}).profile, window.profile);
    }

    void badValuesFallBackOneByOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Each row puts one bad text under one name and leaves all the other texts valid.
        QTest::newRow("unknown profile") << "Profile"
                                         << "MP5";
        // Lower case is refused when reading stored text, even though Profile::parse accepts a
        // lower-case name.
        QTest::newRow("profile in other case") << "Profile"
                                               << "mkv";
        QTest::newRow("encoder") << "Encoder"
                                 << "x265";
        QTest::newRow("switch not 0 or 1") << "ShowErrors"
                                           << "yes";
        QTest::newRow("width below range") << "ResizeWidth"
                                           << "0";
        QTest::newRow("width above range") << "PadWidth"
                                           << "1000000000";
        QTest::newRow("not a number") << "CropTop"
                                      << "12abc";
        QTest::newRow("beyond 32 bits") << "FadeInLastFrame"
                                        << "99999999999";
        QTest::newRow("rotate mode none") << "RotateMode"
                                          << "5";
        QTest::newRow("enabled garbage") << "TextEnabled"
                                         << "\x01\x02";
        QTest::newRow("unit unknown") << "FadeOutUnit"
                                      << "Minutes";
        QTest::newRow("seconds below range") << "FadeInEndSeconds"
                                             << "-1";
        QTest::newRow("seconds with a unit") << "FadeOutStartSeconds"
                                             << "1.5s";
        QTest::newRow("keep aspect garbage") << "ResizeKeepAspect"
                                             << "true";
        QTest::newRow("geometry not base64") << "WindowGeometry"
                                             << "@@@";
    }
    void badValuesFallBackOneByOne()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        Values values = saved(RememberedOptions::defaults());
        // GIF is a valid value that differs from the default, so the test can see whether the
        // other values survived.
        values.insert(QStringLiteral("Profile"), QStringLiteral("GIF"));
        values.insert(name, text);
        const RememberedOptions o = loadFrom(values);
        // Only the bad name falls back, and GIF stays; when the bad name is Profile itself,
        // Profile falls back to MP4, so nothing else is reset with it.
        Values expected = saved(RememberedOptions::defaults());
        if (name != QLatin1String("Profile"))
            expected.insert(QStringLiteral("Profile"), QStringLiteral("GIF"));
        QCOMPARE(saved(o), expected);
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestRememberedOptions)
#include "tst_rememberedoptions.moc"
