/*
 * Checks the main window's quality combo from four angles: the levels it lists, where it sits and
 * how it is labelled, when it is disabled, and how the choice is saved and reaches a conversion.
 * Each test builds a fresh MainWindow and reaches its widgets by object name through part<>(). The
 * persistence test shares one settings file between two windows, one after the other. It then runs
 * a dry batch on an empty input file and reads the command the batch run emits.
 */
#include "testwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Each call builds a new store over the same settings.ini in dir, so two windows given stores from
// one dir read and write the same saved settings; the shared_ptr owns the store atFile returns.
std::shared_ptr<SettingsStore> storeIn(const QTemporaryDir &dir)
{
    return std::shared_ptr<SettingsStore>(
        SettingsStore::atFile(dir.filePath(QStringLiteral("settings.ini"))));
}

// Texts are collected in index order, so comparing the lists checks the order of the levels as
// well as their names.
QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}
} // namespace

class TestQualityChoice : public QObject
{
    Q_OBJECT
private slots:
    void besideProfileWithTheFourLevels()
    {
        MainWindow form(programIdentity());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *profile = part<QComboBox>(form, "profileCombo");
        auto *quality = part<QComboBox>(form, "qualityCombo");
        QCOMPARE(itemTexts(quality),
                 (QStringList{QStringLiteral("Profile Default"), QStringLiteral("High"),
                              QStringLiteral("Balanced"), QStringLiteral("Small File"),
                              QStringLiteral("Target 25MB…")}));
        QCOMPARE(quality->currentText(), QStringLiteral("Profile Default"));
        QCOMPARE(quality->accessibleName(), QStringLiteral("Quality"));
        // On the same line, right of Profile, neither covering the other.
        QCOMPARE(quality->y(), profile->y());
        // geometry().right() is x + width - 1, so a strictly greater x means the two combos do not
        // overlap.
        QVERIFY(quality->x() > profile->geometry().right());
        QVERIFY(quality->parentWidget()->rect().contains(quality->geometry()));
        const auto labels = quality->parentWidget()->findChildren<QLabel *>();
        // The label is found by its buddy, not by name, so the check holds whatever the label is
        // called.
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](QLabel *l) { return l->buddy() == quality; });
        QVERIFY(label != labels.end());
        QCOMPARE((*label)->text(), QStringLiteral("Quality:"));
        // Every level's name shows whole.
        for (int i = 0; i < quality->count(); ++i)
            QVERIFY(quality->fontMetrics().horizontalAdvance(quality->itemText(i)) <
                    quality->width() - 20);
    }

    // Sound and GIF have no rate control to set; the level comes back with a
    // video profile.
    void offWhereNothingChanges_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("WAV") << "WAV" << false;
        QTest::newRow("MP3") << "MP3" << false;
        QTest::newRow("GIF") << "GIF" << false;
        QTest::newRow("WEBM") << "WEBM" << true;
        QTest::newRow("AVI") << "AVI" << true;
    }
    void offWhereNothingChanges()
    {
        QFETCH(QString, profile);
        QFETCH(bool, enabled);
        MainWindow form(programIdentity());
        auto *quality = part<QComboBox>(form, "qualityCombo");
        quality->setCurrentIndex(3);
        part<QComboBox>(form, "profileCombo")->setCurrentText(profile);
        QCOMPARE(quality->isEnabled(), enabled);
        // The explanatory tooltip is expected exactly when the combo is disabled.
        QCOMPARE(quality->toolTip().contains(QLatin1String("same at every quality")), !enabled);
        part<QComboBox>(form, "profileCombo")->setCurrentText(QStringLiteral("MKV"));
        QVERIFY(quality->isEnabled());
        QCOMPARE(quality->currentText(), QStringLiteral("Small File"));
    }

    void rememberedAndCarriedIntoTheRun()
    {
        QTemporaryDir dir;
        {
            MainWindow form(programIdentity());
            form.rememberIn(storeIn(dir));
            part<QComboBox>(form, "qualityCombo")->setCurrentText(QStringLiteral("High"));
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QVERIFY(form.close());
        }
        MainWindow again(programIdentity());
        again.rememberIn(storeIn(dir));
        QCOMPARE(part<QComboBox>(again, "qualityCombo")->currentText(), QStringLiteral("High"));
        // The combo's text must also map to the Quality::High value in the options the run uses.
        QCOMPARE(again.currentOptions().quality, Quality::High);

        // The run reads the level like the profile, afresh for each file.
        QFile input(dir.filePath(QStringLiteral("clip.mp4")));
        QVERIFY(input.open(QIODevice::WriteOnly));
        input.close();
        again.setDestinationFolder(dir.path());
        again.addJob(input.fileName());
        again.batchRun().setDryRun(true);
        // Both spies are attached before start(), so no emission is missed even if the run ends at
        // once.
        QSignalSpy commands(&again.batchRun(), &BatchRun::entryCommand);
        QSignalSpy finished(&again.batchRun(), &BatchRun::runFinished);
        QVERIFY(again.batchRun().start());
        // wait() only counts emissions that happen while it waits; if runFinished already fired,
        // it times out and returns false, so count() == 1 accepts that case.
        QVERIFY(finished.wait(30000) || finished.count() == 1);
        QCOMPARE(commands.count(), 1);
        // The command line is the entry's second signal argument; High must appear in it as " -crf
        // 18 -preset slow ", and on failure the whole command is printed.
        QVERIFY2(commands.at(0).at(1).toString().contains(QLatin1String(" -crf 18 -preset slow ")),
                 qPrintable(commands.at(0).at(1).toString()));
    }
};

QTEST_MAIN(TestQualityChoice)
#include "tst_qualitychoice.moc"
