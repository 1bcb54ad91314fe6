/*
 * Tests the main window's preset box: where its combo sits, the five actions of its menu, choosing
 * a built-in preset, saving, renaming, exporting, deleting and importing a user preset, and the
 * output-name preview. initTestCase points XDG_DATA_HOME at the temporary folder m_home, where
 * saved presets are expected as files under ambrell/presets, and makes a short clip in a folder
 * named Trip. Each test builds its own MainWindow, but m_home and the clip are shared by all of
 * them for the whole run.
 */
#include "modalwatcher.h"
#include "testwindow.h"
#include "windowrows.h"

#include "ui/noticebar.h"
#include "ui/outputnamesdialog.h"
#include "ui/outputpresets.h"
#include "ui/presetbox.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class TestPresetBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Set in initTestCase, before any test builds a window, so the preset file checked in
        // saveRenameDeleteImport is looked for under m_home.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        m_clip = m_home.filePath(QStringLiteral("Trip/clip.mov"));
        // The clip's folder is named Trip so that {folder} in a name pattern gives "Trip" in
        // outputNamesPreview.
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("Trip"))));
        // If any check in initTestCase fails, QTest runs none of the other tests.
        QVERIFY(Fixtures::makeClip(m_clip, 0.3));
    }

    // Above Profile, with the five items; built-in presets are listed and
    // set the panel, the Settings menu and the tabs when chosen.
    void choosingABuiltInSetsTheWindow()
    {
        MainWindow form(programIdentity());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *combo = part<QComboBox>(form, "presetCombo");
        auto *profile = part<QComboBox>(form, "profileCombo");
        auto *button = part<QToolButton>(form, "presetMenuButton");
        // Over Profile, in the tool bar, so the window keeps its height.
        const QPoint comboAt = combo->mapTo(&form, QPoint(0, combo->height()));
        const QPoint profileAt = profile->mapTo(&form, QPoint(0, 0));
        QVERIFY(comboAt.y() < profileAt.y());
        QVERIFY(qAbs(comboAt.x() - profileAt.x()) < 12);
        QVERIFY(button->isVisible());
        QCOMPARE(combo->accessibleName(), QStringLiteral("Preset"));
        // Only object names of non-separator actions are collected, so where the separators sit
        // does not change the comparison.
        QStringList items;
        for (QAction *action : part<QMenu>(form, "presetMenu")->actions())
            if (!action->isSeparator())
                items << action->objectName();
        QCOMPARE(
            items,
            (QStringList{QStringLiteral("presetSaveAsAction"), QStringLiteral("presetRenameAction"),
                         QStringLiteral("presetDeleteAction"), QStringLiteral("presetImportAction"),
                         QStringLiteral("presetExportAction")}));
        PresetBox &box = form.outputPresets().presetBox();
        // A lower-case "archive" is accepted, as the preset names are matched without regard to
        // case.
        QVERIFY(box.choose(QStringLiteral("archive")));
        QCOMPARE(profile->currentText(), QStringLiteral("MKV"));
        QCOMPARE(part<QComboBox>(form, "qualityCombo")->currentText(), QStringLiteral("High"));
        QVERIFY(part<QAction>(form, "copyStreamsAction")->isChecked());
        // A built-in preset cannot be deleted or renamed: both actions are disabled, and
        // deleteCurrent returns a non-empty message instead of an empty one.
        QVERIFY(!part<QAction>(form, "presetDeleteAction")->isEnabled());
        QVERIFY(!part<QAction>(form, "presetRenameAction")->isEnabled());
        QVERIFY(!box.deleteCurrent().isEmpty());
    }

    void saveRenameDeleteImport()
    {
        MainWindow form(programIdentity());
        PresetBox &box = form.outputPresets().presetBox();
        QVERIFY(box.choose(QStringLiteral("Web")));
        FilterOptions filters = form.filterOptions();
        filters.resizeEnabled = true;
        filters.resizeWidth = 480;
        filters.resizeHeight = 270;
        RememberedOptions options = form.currentOptions();
        options.filters = filters;
        options.namePattern = QStringLiteral("{name}-web");
        form.applyOptions(options);
        // An empty return means success; the path part of the name is not kept, so "../My web" is
        // saved as "-My web".
        QCOMPARE(box.saveAs(QStringLiteral("../My web")), QString());
        const QString file = m_home.filePath(QStringLiteral("ambrell/presets/-My web.ini"));
        QVERIFY(QFile::exists(file));
        QCOMPARE(box.currentName(), QStringLiteral("-My web"));
        QVERIFY(part<QAction>(form, "presetDeleteAction")->isEnabled());

        // Chosen again after the window changed: everything comes back.
        QVERIFY(box.choose(QStringLiteral("Archive")));
        QVERIFY(!form.filterOptions().resizeEnabled);
        QVERIFY(box.choose(QStringLiteral("-my WEB")));
        QCOMPARE(form.filterOptions().resizeWidth, 480);
        QCOMPARE(form.currentOptions().namePattern, QStringLiteral("{name}-web"));
        QCOMPARE(part<QComboBox>(form, "profileCombo")->currentText(), QStringLiteral("WEBM"));

        // Renaming moves the preset to a new file; the old file must be gone.
        QCOMPARE(box.renameCurrent(QStringLiteral("Web small")), QString());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(box.currentName(), QStringLiteral("Web small"));
        const QString exported = m_home.filePath(QStringLiteral("out.ini"));
        QCOMPARE(box.exportCurrent(exported), QString());
        QCOMPARE(box.deleteCurrent(), QString());
        QCOMPARE(box.currentName(), QString());

        // A shared file with a key this version does not know.
        QFile edited(exported);
        QVERIFY(edited.open(QIODevice::Append));
        edited.write("glitter=1\n");
        edited.close();
        // The import still goes ahead: the returned message names the unknown key as
        // "Filters/glitter", the preset becomes current again and its resize width comes back.
        QVERIFY(box.importFile(exported).contains(QStringLiteral("Filters/glitter")));
        QCOMPARE(box.currentName(), QStringLiteral("Web small"));
        QVERIFY(part<NoticeBar>(form, "noticeBar")
                    ->message()
                    .contains(QStringLiteral("Filters/glitter")));
        QCOMPARE(form.filterOptions().resizeWidth, 480);
    }

    // The line under the pattern shows the selected file's output name, or
    // why the pattern makes none.
    void outputNamesPreview()
    {
        MainWindow form(programIdentity());
        form.addJob(m_clip);
        WindowRows::clickRow(form, 0);
        // With the clip selected, {folder}, {name} and {height} give Trip, clip and 120, and the
        // profile adds .mp4.
        OutputPresets &presets = form.outputPresets();
        QCOMPARE(presets.previewName(QStringLiteral("{folder}-{name}-{height}p")),
                 QStringLiteral("Trip-clip-120p.mp4"));

        // Registered before the action is triggered, so it is in place when the dialog appears;
        // the pattern is read at the end only after the callback clicked OK.
        onNextModal([](QWidget *modal) {
            auto *edit = part<QLineEdit>(*modal, "namePatternEdit");
            auto *preview = part<QLabel>(*modal, "namePreviewLabel");
            auto *ok = modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            QCOMPARE(edit->text(), QStringLiteral("{name}"));
            QCOMPARE(preview->text(), QStringLiteral("Selected file: clip.mp4"));
            // Appending "-{size}" makes a pattern the preview cannot use: the line names {size}
            // and OK is disabled.
            QTest::keyClicks(edit, QStringLiteral("-{size}"));
            QVERIFY(preview->text().contains(QStringLiteral("{size}")));
            QVERIFY(!ok->isEnabled());
            // setText replaces the whole pattern; the clip's width gives "clip-160w.mp4".
            edit->setText(QStringLiteral("{name}-{width}w"));
            QCOMPARE(preview->text(), QStringLiteral("Selected file: clip-160w.mp4"));
            ok->click();
        });
        part<QAction>(form, "outputNamesAction")->trigger();
        QCOMPARE(form.currentOptions().namePattern, QStringLiteral("{name}-{width}w"));
    }

private:
    // Lives as long as the test object, so every test's presets and the clip stay in it until the
    // run ends.
    QTemporaryDir m_home;
    QString m_clip;
};

QTEST_MAIN(TestPresetBox)
#include "tst_presetbox.moc"
