/*
 * Each slot builds a fresh MainWindow and checks the filter options panel the way a user meets it.
 * Spin boxes are checked for range, starting value and how they read text that is not a number,
 * captions for their words and place, and switches for enabling only their own group. Values are
 * compared through the saved setting texts, and the defaults are checked against the filter chain
 * they build. Tabs made late must keep their values, and the window must make them once it is
 * shown. The file dialogs are answered through onNextModal, which is always set up before the
 * click that opens the dialog.
 */
#include "convert/filters/filterfields.h"
#include "convert/run/rememberedoptions.h"
#include "modalwatcher.h"
#include "panelcontrols.h"
#include "testwindow.h"
#include "ui/optionspanel.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every field goes through the settings names, so comparing the saved texts
// compares every field.
QHash<QString, QString> savedTexts(const FilterOptions &filters)
{
    // The options are default apart from the filters, so when two results are compared only the
    // filter fields can differ. A name that is saved twice keeps its last text in the hash.
    RememberedOptions options;
    options.filters = filters;
    QHash<QString, QString> texts;
    OptionsMemory::save(
        options, [&texts](const QString &name, const QString &text) { texts.insert(name, text); });
    return texts;
}

} // namespace

class TestOptionsPanel : public QObject
{
    Q_OBJECT
private slots:
    // Each row is a spin box key with its expected minimum, maximum and starting value. Left, top
    // and added-size boxes may be 0, while sizes, font size and frame numbers start at 1.
    void spinEdits_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        const struct
        {
            const char *key;
            int min, max, value;
        } rows[] = {{"resizeWidth", 1, 999999999, 1280},    {"resizeHeight", 1, 999999999, 720},
                    {"cropWidth", 1, 999999999, 1280},      {"cropHeight", 1, 999999999, 720},
                    {"cropLeft", 0, 999999999, 320},        {"cropTop", 0, 999999999, 180},
                    {"padWidth", 1, 999999999, 1280},       {"padHeight", 1, 999999999, 720},
                    {"padAddWidth", 0, 999999999, 100},     {"padAddHeight", 0, 999999999, 100},
                    {"overlayLeft", 0, 999999999, 0},       {"overlayTop", 0, 999999999, 0},
                    {"textLeft", 0, 999999999, 0},          {"textTop", 0, 999999999, 0},
                    {"textFontSize", 1, 99999999, 24},      {"fadeInFirstFrame", 1, 999999999, 1},
                    {"fadeInLastFrame", 1, 999999999, 100}, {"fadeOutFirstFrame", 1, 999999999, 1},
                    {"fadeOutLastFrame", 1, 999999999, 100}};
        for (const auto &row : rows)
            QTest::newRow(row.key)
                << QString::fromLatin1(row.key) << row.min << row.max << row.value;
    }
    // The defaults checked here are the numbers the filter chain in defaultsMatchTheBuilderTable
    // is built from.
    void spinEdits()
    {
        QFETCH(QString, key);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        MainWindow form(programIdentity());
        auto *s = panelControl<QSpinBox>(form, key);
        QCOMPARE(s->minimum(), min);
        QCOMPARE(s->maximum(), max);
        QCOMPARE(s->value(), value);
        // Every box starts disabled because no group's switch is on in a new window.
        QVERIFY(!s->isEnabled());
        QVERIFY(!s->accessibleName().isEmpty());
        // Text that is not a number counts as the minimum, as an empty box does.
        for (const char *text : {"", "-", "+", "abc"}) {
            // The text goes straight into the spin box's inner line edit rather than through
            // setValue, so spinValue has to turn each of these texts into the minimum.
            s->findChild<QLineEdit *>()->setText(QLatin1String(text));
            QCOMPARE(spinValue(s), min);
        }
    }

    // Places are in the parent's coordinates, as QWidget::pos gives them, so rows on different
    // tabs may share one: cropPositionLabel and overlayImageFileLabel are both at 189,32.
    void captionsAndPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("place");
        const struct
        {
            const char *name, *caption;
            int x, y;
        } rows[] = {{"resizeEnabled", "Enable", 13, 9},
                    {"resizeWidthLabel", "Width:", 13, 56},
                    {"cropPositionLabel", "Start Position:", 189, 32},
                    {"padAddHeightLabel", "Height:", 189, 83},
                    {"overlayImageFileLabel", "Image File:", 189, 32},
                    {"textContentLabel", "Text:", 189, 33},
                    {"textFontSizeLabel", "Font Size:", 189, 83},
                    {"fadeOutEnabled", "Fade-out", 242, 9},
                    {"fadeInLastFrameLabel", "Last Frame:", 13, 68},
                    {"colorBalanceGreenLabel", "Green:", 13, 67},
                    {"rotateMode_ccw90", "90 degrees counterclockwise", 13, 54},
                    {"rotateMode_vflip", "Flip vertically", 13, 123},
                    {"browseImageButton", "Browse...", 361, 48}};
        for (const auto &row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name)
                                    << QString::fromLatin1(row.caption) << QPoint(row.x, row.y);
    }
    void captionsAndPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QPoint, place);
        MainWindow form(programIdentity());
        QWidget *w = panelControl(form, name);
        // The caption is read through the text property, so labels, check boxes, radio buttons and
        // push buttons are all compared without a cast.
        const QVariant text = w->property("text");
        QCOMPARE(text.toString(), caption);
        QCOMPARE(w->pos(), place);
    }

    // With this machine's font, wider than the one the places were set for,
    // no caption beside a box is covered by it.
    void captionsBesideBoxesShowWhole()
    {
        MainWindow form(programIdentity());
        // Only fields with a separate caption named after the key plus Label are checked.
        // Switches, check boxes, units and rotations are skipped.
        for (const FilterField &field : filterFields()) {
            if (field.kind != FieldKind::Number && field.kind != FieldKind::Text &&
                field.kind != FieldKind::Color && field.kind != FieldKind::Seconds)
                continue;
            const QWidget *box = panelControl(form, field.key);
            const QWidget *caption =
                panelControl(form, QLatin1String(field.key) + QStringLiteral("Label"));
            if (caption->x() >= box->x())
                continue; // a caption above its box
            // geometry().right() is the caption's last pixel column, x plus width minus 1. For
            // example, a caption at x 13 that is 80 wide ends at 92, so its box must start at 93
            // or later.
            QVERIFY2(caption->geometry().right() < box->x(), field.key);
        }
    }

    void defaultsMatchTheBuilderTable()
    {
        MainWindow form(programIdentity());
        // FilterOptions is compared through its saved texts, which cover every field.
        const FilterOptions expected = defaultFilterOptions();
        const FilterOptions got = form.filterOptions();
        QCOMPARE(savedTexts(got), savedTexts(expected));
        // With every switch off the chain gives no filter argument at all.
        QCOMPARE(buildFilterChain(got, nullptr).filterArg(), QString());
        // Switch every tab on and compare the whole chain with the table's.
        for (const FilterField &field : filterFields())
            if (field.kind == FieldKind::Switch)
                panelControl<QCheckBox>(form, field.key)->click();
        // The callback answers false for any string it is given. Each filter takes the spin box
        // defaults checked above: crop=1280:720:320:180 is cropWidth, cropHeight, cropLeft and
        // cropTop, and pad=1280:720:100:100 ends with padAddWidth and padAddHeight.
        QCOMPARE(buildFilterChain(form.filterOptions(), [](const QString &) { return false; })
                     .filterArg(),
                 QStringLiteral(
                     "-filter_complex \"scale=1280:720,crop=1280:720:320:180,pad=1280:720:100:100,"
                     "drawtext=text='Norvelt':x=0:y=0:fontsize=24:fontcolor=white,"
                     "fade=in:1:100:color=yellow,fade=out:1:100:color=red,"
                     "colorbalance=rs=0:gs=0.5:bs=1,transpose=1\""));
        // The default rotation is the cw90 choice, and the chain above renders it as transpose=1.
        QCOMPARE(panelControl<QRadioButton>(form, "rotateMode_cw90")->isChecked(), true);
        QCOMPARE(part<QTabWidget>(form, "filterTabs")->currentIndex(), 0);
    }

    void enablingFollowsEachBoxAndKeepsValues_data()
    {
        QTest::addColumn<QString>("box");
        // The controls of a group that are not fields: headings and buttons.
        QTest::addColumn<QStringList>("others");
        // Each row is named after its switch.
        const auto row = [](const char *box, QStringList others) {
            QTest::newRow(box) << QString::fromLatin1(box) << others;
        };
        row("resizeEnabled", {QStringLiteral("resizeSizeLabel")});
        row("rotateEnabled", {});
        row("cropEnabled", {QStringLiteral("cropSizeLabel"), QStringLiteral("cropPositionLabel")});
        row("padEnabled", {QStringLiteral("padSizeLabel"), QStringLiteral("padAddLabel")});
        row("overlayEnabled",
            {QStringLiteral("overlayPositionLabel"), QStringLiteral("browseImageButton")});
        row("textEnabled", {QStringLiteral("textPositionLabel")});
        row("fadeInEnabled", {});
        row("fadeOutEnabled", {});
        row("colorBalanceEnabled", {});
    }
    void enablingFollowsEachBoxAndKeepsValues()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, others);
        MainWindow form(programIdentity());
        QList<QWidget *> controls;
        for (const QString &name : others)
            controls << panelControl(form, name);
        const auto &fields = filterFields();
        // The iterator is dereferenced without a check against end, so every data row must name a
        // key that is in filterFields.
        const FilterField &onOff = *std::find_if(fields.begin(), fields.end(), [&](const auto &f) {
            return box == QLatin1String(f.key);
        });
        for (const FilterField &field : fields) {
            // The switch itself is left out because it must stay enabled to be clicked.
            if (field.group != onOff.group || &field == &onOff)
                continue;
            const QString key = QLatin1String(field.key);
            // A rotation field has one radio button per choice, named key_choice, for example
            // rotateMode_cw90.
            if (field.kind == FieldKind::Rotation) {
                for (const RotationChoice &choice : rotationChoices())
                    controls << panelControl(form, key + u'_' + QLatin1String(choice.name));
                continue;
            }
            // A check box and a unit's choice carry their own words.
            if (field.kind == FieldKind::Check || field.kind == FieldKind::Unit) {
                controls << panelControl(form, key);
                continue;
            }
            // Each remaining field has its box plus a caption named after the key plus Label.
            controls << panelControl(form, key)
                     << panelControl(form, key + QStringLiteral("Label"));
        }
        // This fails if a group yielded almost nothing, which would let the checks below pass
        // without testing anything.
        QVERIFY(controls.size() >= 3);
        auto *check = panelControl<QCheckBox>(form, box);
        for (QWidget *w : controls)
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        check->click();
        for (QWidget *w : controls)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        // Only its own group: the other half of the fade tab stays off.
        const char *other = box == QLatin1String("fadeInEnabled") ? "fadeOutColor" : "fadeInColor";
        QVERIFY(!panelControl(form, other)->isEnabled());
        // A second click turns the group off again, and every control follows.
        check->click();
        for (QWidget *w : controls)
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    }

    // The program's own window makes the tabs after the first once it is on
    // screen: until then their values are kept as set, read back whole and
    // marked on their tabs; made, their controls show the values and are heard.
    void laterTabsKeepTheirValuesUntilMade()
    {
        QTabWidget tabs;
        // FirstNow makes only the first tab's controls at once: resizeEnabled exists, but
        // textContent does not yet.
        OptionsPanel panel(&tabs, OptionsPanel::Sheets::FirstNow);
        QVERIFY(tabs.findChild<QCheckBox *>(QStringLiteral("resizeEnabled")));
        QVERIFY(!tabs.findChild<QLineEdit *>(QStringLiteral("textContent")));
        FilterOptions o = defaultFilterOptions();
        o.resizeEnabled = true;
        o.resizeWidth = 640;
        o.textEnabled = true;
        o.textContent = QStringLiteral("later");
        panel.setFilterOptions(o);
        // Values set before their tab is made must still come back whole.
        QCOMPARE(savedTexts(panel.filterOptions()), savedTexts(o));
        const FilterGroup textGroup = fieldOf(&FilterOptions::textEnabled)->group;
        const QList<FilterSheet> sheets = panel.sheets();
        int textTab = -1;
        for (int i = 0; i < sheets.size(); ++i)
            if (sheets.at(i).groups.contains(textGroup))
                textTab = i;
        // The text group has to sit on a later tab, or this test would not cover a tab made late.
        QVERIFY(textTab > 0);
        // A tab that holds a switched-on group carries the marked caption. Clicking textEnabled
        // off at the end brings back the plain caption.
        QCOMPARE(tabs.tabText(textTab), OptionsPanel::tabCaption(sheets.at(textTab).caption, true));

        // The spy is made before the tab is made. Making the tab and filling its controls must
        // emit nothing, and only the user's edit emits optionsChanged.
        QSignalSpy changed(&panel, &OptionsPanel::optionsChanged);
        // With no shown window around the panel, making the tab current is what makes its
        // controls.
        tabs.setCurrentIndex(textTab);
        auto *text = tabs.findChild<QLineEdit *>(QStringLiteral("textContent"));
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("later"));
        QVERIFY(text->isEnabled());
        QCOMPARE(savedTexts(panel.filterOptions()), savedTexts(o));
        QCOMPARE(changed.count(), 0);
        text->setText(QStringLiteral("changed"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(panel.filterOptions().textContent, QStringLiteral("changed"));
        tabs.findChild<QCheckBox *>(QStringLiteral("textEnabled"))->click();
        QCOMPARE(tabs.tabText(textTab), sheets.at(textTab).caption);
    }

    void windowMakesTheOtherTabsOnceShown()
    {
        MainWindow form(programIdentity(), OptionsPanel::Sheets::FirstNow);
        QVERIFY(!form.findChild<QLineEdit *>(QStringLiteral("textContent")));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // QTRY is needed because the later tabs appear some time after the window is exposed, not
        // within show().
        QTRY_VERIFY(form.findChild<QLineEdit *>(QStringLiteral("textContent")));
    }

    void switchingOffKeepsValues()
    {
        MainWindow form(programIdentity());
        panelControl<QCheckBox>(form, "resizeEnabled")->click();
        panelControl<QCheckBox>(form, "textEnabled")->click();
        panelControl<QCheckBox>(form, "rotateEnabled")->click();
        panelControl<QSpinBox>(form, "resizeWidth")->setValue(640);
        panelControl<QLineEdit>(form, "textContent")->setText(QStringLiteral("changed"));
        panelControl<QRadioButton>(form, "rotateMode_hflip")->setChecked(true);
        // resizeEnabled is clicked off and back on, while text and rotate are left off. Every
        // edited value survives, and only the enabled flags follow the last click.
        panelControl<QCheckBox>(form, "resizeEnabled")->click();
        panelControl<QCheckBox>(form, "resizeEnabled")->click();
        panelControl<QCheckBox>(form, "textEnabled")->click();
        panelControl<QCheckBox>(form, "rotateEnabled")->click();
        const FilterOptions o = form.filterOptions();
        QCOMPARE(o.resizeWidth, 640);
        QVERIFY(o.resizeEnabled);
        QCOMPARE(o.textContent, QStringLiteral("changed"));
        QVERIFY(!o.textEnabled);
        QCOMPARE(o.rotateMode, RotateMode::FlipHorizontal);
        QVERIFY(!o.rotateEnabled);
    }

    void addMyFolder()
    {
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(QStringLiteral("/typed"));
        // Text that is only white space is ignored: the typed folder stays, and chosenFolder stays
        // empty because typing alone does not set it.
        form.setDestinationFolder(QStringLiteral(" \t "));
        QCOMPARE(part<QLineEdit>(form, "destinationEdit")->text(), QStringLiteral("/typed"));
        QVERIFY(form.currentOptions().chosenFolder.isEmpty());
        // Any other text is taken exactly as given, leading space included.
        form.setDestinationFolder(QStringLiteral(" /lead"));
        QCOMPARE(part<QLineEdit>(form, "destinationEdit")->text(), QStringLiteral(" /lead"));
        QCOMPARE(form.currentOptions().chosenFolder, QStringLiteral(" /lead"));
    }

    void destinationChooser()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("picked"));
        const QString picked = dir.filePath(QStringLiteral("picked"));
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")
            ->setText(dir.path()); // typing does not move the chooser
        QString title, accept, start;
        // The callback must be set before the click, because the click does not return until the
        // modal dialog is closed.
        onNextModal([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            title = d->windowTitle();
            accept = d->labelText(QFileDialog::Accept);
            start = d->directory().absolutePath();
            QCOMPARE(d->fileMode(), QFileDialog::Directory);
            d->reject();
        });
        part<QPushButton>(form, "browseDestinationButton")->click();
        QCOMPARE(title, QStringLiteral("Select folder:"));
        QCOMPARE(accept, QStringLiteral("Select"));
        // The chooser does not open in the folder typed in the box.
        QVERIFY(start != dir.path());
        QCOMPARE(part<QLineEdit>(form, "destinationEdit")->text(),
                 dir.path()); // cancel changes nothing

        onNextModal([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            // Typing the path into the dialog's fileNameEdit and accepting picks that folder, as a
            // user typing it would.
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(picked);
            static_cast<QDialog *>(d)->done(QDialog::Accepted);
        });
        part<QPushButton>(form, "browseDestinationButton")->click();
        QCOMPARE(part<QLineEdit>(form, "destinationEdit")->text(), picked);
        QCOMPARE(form.currentOptions().chosenFolder, picked);
    }

    void overlayChooserTakesOneFile()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("logo.png"));
        // Opening for writing creates an empty logo.png, so the ExistingFile dialog can accept a
        // real file.
        QFile(image).open(QIODevice::WriteOnly);
        MainWindow form(programIdentity());
        // The mode starts at Directory, so the comparison below fails if the dialog never opened.
        QFileDialog::FileMode mode = QFileDialog::Directory;
        QStringList filters;
        onNextModal([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            mode = d->fileMode();
            filters = d->nameFilters();
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(image);
            static_cast<QDialog *>(d)->done(QDialog::Accepted);
        });
        // The overlay switch is turned on first because browseImageButton is disabled while its
        // group is off.
        panelControl<QCheckBox>(form, "overlayEnabled")->click();
        panelControl<QPushButton>(form, "browseImageButton")->click();
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QCOMPARE(filters.first(), QStringLiteral("Image Files (*.png *.jpg *.jpeg *.bmp *.gif)"));
        QCOMPARE(panelControl<QLineEdit>(form, "overlayImageFile")->text(), image);
    }
};

QTEST_MAIN(TestOptionsPanel)
#include "tst_optionspanel.moc"
