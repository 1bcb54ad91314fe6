/*
 * Checks the filter-tab controls that go beyond plain numbers and texts, all on a MainWindow built
 * from the program identity. Each colour field has a swatch button. The button is enabled by its
 * section's checkbox and opens a colour dialog, and a typo marks the field at once. A bad colour
 * stops Convert with one message. The fade unit box swaps between frame and seconds fields, and
 * the two resize checkboxes keep each other consistent. Results are read back through
 * filterOptions and buildFilterChain as well as from the widgets.
 */
#include "convert/filters/filterfields.h"
#include "convert/run/rememberedoptions.h"
#include "modalwatcher.h"
#include "panelcontrols.h"
#include "testwindow.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

// The controls of the filter tabs beyond numbers and texts: the resize's
// shape, the fades' units and the colours.
class TestFilterControls : public QObject
{
    Q_OBJECT
private slots:
    void colourFieldsMarkATypoAtOnce_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("text") << "textColor"
                              << "textEnabled";
        QTest::newRow("fade-in") << "fadeInColor"
                                 << "fadeInEnabled";
        QTest::newRow("fade-out") << "fadeOutColor"
                                  << "fadeOutEnabled";
    }
    void colourFieldsMarkATypoAtOnce()
    {
        QFETCH(QString, key);
        QFETCH(QString, enabled);
        MainWindow form(programIdentity());
        auto *edit = panelControl<QLineEdit>(form, key);
        auto *button = panelControl<QToolButton>(form, key + QStringLiteral("Button"));
        // The swatch stays disabled until its section's checkbox is ticked.
        QVERIFY(!button->isEnabled());
        panelControl<QCheckBox>(form, enabled)->click();
        QVERIFY(button->isEnabled());
        QVERIFY(!button->accessibleName().isEmpty());
        // The swatch sits to the right of its field.
        QVERIFY(button->x() > edit->geometry().right());
        const QColor normal = edit->palette().color(QPalette::Base);
        // The icon is kept as an image so that a change of the swatch can be detected.
        const QImage before = button->icon().pixmap(14, 14).toImage();
        QVERIFY(edit->toolTip().isEmpty());

        // An unknown name is flagged while typing: it gets a tool tip quoting it, a changed Base
        // colour and a changed swatch.
        edit->setText(QStringLiteral("whte"));
        QCOMPARE(edit->toolTip(), QStringLiteral("No colour is named \"whte\"."));
        QVERIFY(edit->palette().color(QPalette::Base) != normal);
        QVERIFY(button->icon().pixmap(14, 14).toImage() != before);

        // A hex colour with an @ suffix is accepted, which clears the tool tip and the colour mark
        // again.
        edit->setText(QStringLiteral("#00FF00@0.5"));
        QVERIFY(edit->toolTip().isEmpty());
        QCOMPARE(edit->palette().color(QPalette::Base), normal);
        // The swatch shows the colour typed.
        const QColor middle = button->icon().pixmap(14, 14).toImage().pixelColor(7, 7);
        QVERIFY2(middle.green() > 100 && middle.red() < middle.green(), qPrintable(middle.name()));
    }

    void colourDialogWritesThePick()
    {
        MainWindow form(programIdentity());
        panelControl<QCheckBox>(form, "fadeOutEnabled")->click();
        QColor shown;
        onNextModal([&](QWidget *w) {
            auto *dialog = qobject_cast<QColorDialog *>(w);
            QVERIFY(dialog);
            shown = dialog->currentColor();
            dialog->setCurrentColor(QColor(255, 128, 0));
            dialog->accept();
        });
        panelControl<QToolButton>(form, "fadeOutColorButton")->click();
        // The dialog opens on the field's present colour, which for fade-out starts as red.
        QCOMPARE(shown, QColor(Qt::red)); // the field's colour to start from
        // The pick is written as # and six upper-case hex digits, and filterOptions sees it at
        // once.
        QCOMPARE(panelControl<QLineEdit>(form, "fadeOutColor")->text(), QStringLiteral("#FF8000"));
        QCOMPARE(form.filterOptions().fadeOutColor, QStringLiteral("#FF8000"));

        // A rejected dialog leaves the text as it was.
        onNextModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        panelControl<QToolButton>(form, "fadeOutColorButton")->click();
        QCOMPARE(panelControl<QLineEdit>(form, "fadeOutColor")->text(), QStringLiteral("#FF8000"));
    }

    // Convert with a colour the encoder cannot read: one message naming the
    // field, and no file is touched.
    void invalidColourStopsConvertWithOneMessage()
    {
        MainWindow form(programIdentity());
        form.addJob(QStringLiteral("/nowhere/one.mp4"));
        form.addJob(QStringLiteral("/nowhere/two.mp4"));
        panelControl<QCheckBox>(form, "textEnabled")->click();
        // Five hex digits fit neither accepted form.
        panelControl<QLineEdit>(form, "textColor")->setText(QStringLiteral("#12345"));
        QSignalSpy started(&form.batchRun(), &BatchRun::runStarted);
        QStringList messages;
        onNextModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            messages << box->text();
            box->accept();
        });
        part<QPushButton>(form, "convertButton")->click();
        // Two jobs are queued, yet only one message comes, and no run starts, so Convert stays
        // usable.
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.constFirst(),
                 QStringLiteral("The text colour \"#12345\" cannot be used. A colour by number "
                                "has six or eight hex digits: #RRGGBB or #RRGGBBAA."));
        QCOMPARE(started.count(), 0);
        QVERIFY(part<QPushButton>(form, "convertButton")->isEnabled());
        QVERIFY(!form.batchRun().isRunning());
    }

    // Frames or seconds: each unit shows its own fields, and each keeps its values.
    void fadeUnitShowsItsFields()
    {
        MainWindow form(programIdentity());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // isVisible only reports true for a widget on the current tab of a shown window, hence
        // show and the tab switch.
        part<QTabWidget>(form, "filterTabs")->setCurrentIndex(6);
        panelControl<QCheckBox>(form, "fadeOutEnabled")->click();
        auto *unit = panelControl<QComboBox>(form, "fadeOutUnit");
        auto *frames = panelControl<QSpinBox>(form, "fadeOutFirstFrame");
        auto *from = panelControl<QDoubleSpinBox>(form, "fadeOutStartSeconds");
        QCOMPARE(unit->currentText(), QStringLiteral("Frames"));
        QVERIFY(frames->isVisible());
        QVERIFY(!from->isVisible());
        QVERIFY(!panelControl(form, "fadeOutStartSecondsLabel")->isVisible());

        unit->setCurrentIndex(unit->findText(QStringLiteral("Seconds")));
        QVERIFY(!frames->isVisible());
        QVERIFY(!panelControl(form, "fadeOutFirstFrameLabel")->isVisible());
        QVERIFY(from->isVisible());
        // The seconds field takes the frames field's place, so the layout does not move when the
        // unit changes.
        QCOMPARE(from->geometry(), frames->geometry());
        QVERIFY(!from->toolTip().isEmpty());
        // Fade-in has its own unit box, which is still on Frames.
        QVERIFY(panelControl<QSpinBox>(form, "fadeInFirstFrame")->isVisible()); // its own unit
        from->setValue(3.5);
        const FilterOptions o = form.filterOptions();
        QCOMPARE(o.fadeOutUnit, FadeUnit::Seconds);
        // The fields not touched keep their defaults: end seconds 0 and first frame 1.
        QCOMPARE(o.fadeOutStartSeconds, 3.5);
        QCOMPARE(o.fadeOutEndSeconds, 0.0);
        QCOMPARE(o.fadeOutFirstFrame, 1);

        // Put back as remembered.
        RememberedOptions remembered = form.currentOptions();
        remembered.filters.fadeOutUnit = FadeUnit::Frames;
        remembered.filters.fadeInUnit = FadeUnit::Seconds;
        remembered.filters.fadeInEndSeconds = 2.25;
        form.applyOptions(remembered);
        QVERIFY(frames->isVisible());
        QVERIFY(!from->isVisible());
        QCOMPARE(from->value(), 3.5);
        QVERIFY(panelControl(form, "fadeInEndSeconds")->isVisible());
        QCOMPARE(form.filterOptions().fadeInEndSeconds, 2.25);
    }

    // "Fit without padding" is a way of keeping the shape.
    void fitWithoutPaddingKeepsTheShape()
    {
        MainWindow form(programIdentity());
        panelControl<QCheckBox>(form, "resizeEnabled")->click();
        auto *keep = panelControl<QCheckBox>(form, "resizeKeepAspect");
        auto *noPad = panelControl<QCheckBox>(form, "resizeNoPad");
        QCOMPARE(keep->text(), QStringLiteral("Keep aspect ratio"));
        QCOMPARE(noPad->text(), QStringLiteral("Fit without padding"));
        noPad->click();
        // Ticking "Fit without padding" ticks "Keep aspect ratio" with it. The chain then asks
        // scale to shrink within 1280:720 and keep both sides even.
        QVERIFY(keep->isChecked());
        QCOMPARE(buildFilterChain(form.filterOptions(), nullptr).filterGraph,
                 QStringLiteral("scale=1280:720:force_original_aspect_ratio=decrease:"
                                "force_divisible_by=2"));
        keep->click();
        // Unticking keep aspect unticks no-padding too, leaving a plain scale.
        QVERIFY(!noPad->isChecked());
        QCOMPARE(buildFilterChain(form.filterOptions(), nullptr).filterGraph,
                 QStringLiteral("scale=1280:720"));
    }
};

QTEST_MAIN(TestFilterControls)
#include "tst_filtercontrols.moc"
