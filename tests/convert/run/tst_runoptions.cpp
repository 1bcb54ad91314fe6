// The word tables, the profile rows and the run-option table that the
// menu, the settings and the command line are made from: every word reads
// back as its value, and no two options claim one name.
#include "cli/cliarguments.h"
#include "convert/filters/filterfields.h"
#include "convert/format/profile.h"
#include "convert/run/finishaction.h"
#include "convert/run/runoptions.h"

#include <QSet>
#include <QTest>

class TestRunOptions : public QObject
{
    Q_OBJECT

    template <typename E> static void addWordRows(const char *table)
    {
        for (const E value : EnumWords<E>::all())
            QTest::addRow("%s %s", table, qPrintable(EnumWords<E>::stored(value)))
                << EnumWords<E>::stored(value) << EnumWords<E>::cli(value) << int(value)
                << int(EnumWords<E>::parse(EnumWords<E>::stored(value).toUpper()).value_or(E(-1)))
                << int(EnumWords<E>::parse(EnumWords<E>::cli(value)).value_or(E(-1)))
                << int(EnumWords<E>::parseStored(EnumWords<E>::stored(value)).value_or(E(-1)));
    }

private slots:
    void wordsReadBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("cli");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("fromStoredInCapitals");
        QTest::addColumn<int>("fromCli");
        QTest::addColumn<int>("fromStoredExactly");
        addWordRows<ExistingOutput>("existing");
        addWordRows<OutputCheck>("check");
        addWordRows<Quality>("quality");
        addWordRows<FinishAction>("finish");
        addWordRows<FadeUnit>("unit");
        addWordRows<EncoderChoice>("encoder");
    }

    void wordsReadBack()
    {
        QFETCH(int, value);
        QFETCH(int, fromStoredInCapitals);
        QFETCH(int, fromCli);
        QFETCH(int, fromStoredExactly);
        QCOMPARE(fromStoredInCapitals, value);
        QCOMPARE(fromCli, value);
        QCOMPARE(fromStoredExactly, value);
    }

    void profilesReadBack()
    {
        QList<Profile::Kind> kinds;
        for (const Profile &profile : Profile::all()) {
            QCOMPARE(Profile::parse(profile.name().toLower()), profile);
            // The H.265 and AV1 profiles share their container's extension.
            QVERIFY(profile.name().toLower().startsWith(profile.extension()));
            QVERIFY(!profile.muxer().isEmpty());
            // Sound only has no picture to encode, and every other profile has.
            QCOMPARE(profile.ownVideoEncoder().isEmpty(), profile.isAudioOnly());
            kinds << profile.kind();
        }
        // The list's order is the enum's, which the profile box's index follows.
        for (qsizetype i = 0; i < kinds.size(); ++i)
            QCOMPARE(int(kinds[i]), int(i));
    }

    // A settings key or an option taken twice would make two options one.
    void namesAreOwnedOnce()
    {
        QSet<QString> keys, cliNames;
        for (const FilterFlag *flag : filterFlags())
            cliNames << QLatin1String(flag->name).mid(2);
        for (const RunOption &option : runOptions()) {
            if (option.settingsKey) {
                QVERIFY2(!keys.contains(QLatin1String(option.settingsKey)), option.settingsKey);
                keys << QLatin1String(option.settingsKey);
            }
            if (option.cliName) {
                QVERIFY2(!cliNames.contains(QLatin1String(option.cliName)), option.cliName);
                cliNames << QLatin1String(option.cliName);
                QVERIFY2(cliUsage().contains(u"--" + QLatin1String(option.cliName)),
                         option.cliName);
            }
            if (option.kind == RunOption::Kind::Choice)
                QVERIFY(option.choices().values().contains(option.defaultValue()));
        }
    }

    // Every word the help offers for a run option is taken by the parser.
    void commandLineTakesEveryChoice_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("value");
        for (const RunOption &option : runOptions()) {
            if (!option.cliName || option.kind != RunOption::Kind::Choice)
                continue;
            const RunChoices &choices = option.choices();
            for (const int value : choices.values())
                QTest::addRow("--%s=%s", option.cliName, qPrintable(choices.cli(value)))
                    << int(option.id) << choices.cli(value) << value;
        }
    }

    void commandLineTakesEveryChoice()
    {
        QFETCH(int, id);
        QFETCH(QString, word);
        QFETCH(int, value);
        const RunOption &option = runOption(RunOptionId(id));
        QString error;
        QStringList args{u"--" + QLatin1String(option.cliName) + u'=' + word};
        // Target Size needs its size.
        if (word == QLatin1String("target-size"))
            args << QStringLiteral("--target-size=25MB");
        const auto parsed = parseCliArguments(args << QStringLiteral("clip.mp4"),
                                              QStringLiteral("/tmp"), error);
        QVERIFY2(parsed.has_value(), qPrintable(error));
        QCOMPARE(option.get(parsed->settings), value);
    }
};

QTEST_GUILESS_MAIN(TestRunOptions)
#include "tst_runoptions.moc"
