#include "convert/cliarguments.h"
#include "modalwatcher.h"
#include "testwindow.h"
#include "ui/optionspanel.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class TestOptionsPanel : public QObject
{
    Q_OBJECT
private slots:
    void spinEdits_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        const int rows[][3] = {
            {1, 999999999, 1280}, {1, 999999999, 720}, {1, 999999999, 1280}, {1, 999999999, 720},
            {0, 999999999, 320},  {0, 999999999, 180}, {1, 999999999, 1280}, {1, 999999999, 720},
            {0, 999999999, 100},  {0, 999999999, 100}, {0, 999999999, 0},    {0, 999999999, 0},
            {0, 999999999, 0},    {0, 999999999, 0},   {1, 99999999, 24},    {1, 999999999, 1},
            {1, 999999999, 100},  {1, 999999999, 1},   {1, 999999999, 100}};
        for (int i = 0; i < 19; ++i)
            QTest::addRow("SpinEdit%d", i + 1) << i << rows[i][0] << rows[i][1] << rows[i][2];
    }
    void spinEdits()
    {
        QFETCH(int, index);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        MainWindow form(programIdentity());
        const OptionsPanel &p = *optionsOf(form);
        QSpinBox *spins[] = {
            p.resizeWidthSpin, p.resizeHeightSpin, p.cropWidthSpin,   p.cropHeightSpin,
            p.cropLeftSpin,    p.cropTopSpin,      p.padWidthSpin,    p.padHeightSpin,
            p.padAddWidthSpin, p.padAddHeightSpin, p.overlayLeftSpin, p.overlayTopSpin,
            p.textLeftSpin,    p.textTopSpin,      p.fontSizeSpin,    p.fadeInFirstSpin,
            p.fadeInLastSpin,  p.fadeOutFirstSpin, p.fadeOutLastSpin};
        QSpinBox *s = spins[index];
        QCOMPARE(s->minimum(), min);
        QCOMPARE(s->maximum(), max);
        QCOMPARE(s->value(), value);
        QVERIFY(!s->isEnabled());
        // Text that is not a number counts as the minimum, as an empty box does.
        for (const char *text : {"", "-", "+", "abc"}) {
            s->findChild<QLineEdit *>()->setText(QLatin1String(text));
            QCOMPARE(spinValue(s), min);
        }
    }

    void defaultsMatchTheBuilderTable()
    {
        MainWindow form(programIdentity());
        FilterOptions expected = panelDefaults();
        const FilterOptions got = form.filterOptions();
        QCOMPARE(buildFilterChain(got, nullptr).filterArg(), QString());
        // Switch every tab on and compare the whole chain with the table's.
        for (QCheckBox *box :
             {optionsOf(form)->fadeInCheck, optionsOf(form)->fadeOutCheck,
              optionsOf(form)->resizeCheck, optionsOf(form)->cropCheck, optionsOf(form)->padCheck,
              optionsOf(form)->overlayCheck, optionsOf(form)->textCheck,
              optionsOf(form)->colorBalanceCheck, optionsOf(form)->rotateCheck})
            box->click();
        QCOMPARE(buildFilterChain(form.filterOptions(), [](const QString &) { return false; })
                     .filterArg(),
                 QStringLiteral(
                     "-filter_complex \"scale=1280:720,crop=1280:720:320:180,pad=1280:720:100:100,"
                     "drawtext=text='Norvelt':x=0:y=0:fontsize=24:fontcolor=white,"
                     "fade=in:1:100:color=yellow,fade=out:1:100:color=red,"
                     "colorbalance=rs=0:gs=0.5:bs=1,transpose=1\""));
        QCOMPARE(optionsOf(form)->clockwiseRadio->isChecked(), true);
        QCOMPARE(part<QTabWidget>(form, "filterTabs")->currentIndex(), 0);
        Q_UNUSED(expected)
    }

    void enablingFollowsEachBoxAndKeepsValues()
    {
        MainWindow form(programIdentity());
        OptionsPanel &p = *optionsOf(form);
        const QList<QPair<QCheckBox *, QList<QWidget *>>> tabs = {
            {p.resizeCheck,
             {p.resizeSizeLabel, p.resizeWidthLabel, p.resizeHeightLabel, p.resizeWidthSpin,
              p.resizeHeightSpin}},
            {p.rotateCheck,
             {p.clockwiseRadio, p.counterClockwiseRadio, p.upsideDownRadio, p.flipHorizontalRadio,
              p.flipVerticalRadio}},
            {p.cropCheck,
             {p.cropSizeLabel, p.cropWidthLabel, p.cropHeightLabel, p.cropLeftLabel, p.cropTopLabel,
              p.cropPositionLabel, p.cropWidthSpin, p.cropHeightSpin, p.cropLeftSpin,
              p.cropTopSpin}},
            {p.padCheck,
             {p.padSizeLabel, p.padWidthLabel, p.padHeightLabel, p.padAddLabel, p.padAddWidthLabel,
              p.padAddHeightLabel, p.padWidthSpin, p.padHeightSpin, p.padAddWidthSpin,
              p.padAddHeightSpin}},
            {p.overlayCheck,
             {p.overlayPositionLabel, p.overlayImageLabel, p.overlayLeftLabel, p.overlayTopLabel,
              p.overlayLeftSpin, p.overlayTopSpin, p.overlayImageEdit, p.browseImageButton}},
            {p.textCheck,
             {p.textPositionLabel, p.textLeftLabel, p.textTopLabel, p.textLabel, p.fontSizeLabel,
              p.textColorLabel, p.textLeftSpin, p.textTopSpin, p.fontSizeSpin, p.textEdit,
              p.textColorEdit}},
            {p.fadeInCheck,
             {p.fadeInFirstLabel, p.fadeInLastLabel, p.fadeInColorLabel, p.fadeInFirstSpin,
              p.fadeInLastSpin, p.fadeInColorEdit}},
            {p.fadeOutCheck,
             {p.fadeOutFirstLabel, p.fadeOutLastLabel, p.fadeOutColorLabel, p.fadeOutFirstSpin,
              p.fadeOutLastSpin, p.fadeOutColorEdit}},
            {p.colorBalanceCheck,
             {p.redLabel, p.greenLabel, p.blueLabel, p.redEdit, p.greenEdit, p.blueEdit}}};
        for (const auto &[box, controls] : tabs) {
            for (QWidget *w : controls)
                QVERIFY(!w->isEnabled());
            box->click();
            for (QWidget *w : controls)
                QVERIFY2(w->isEnabled(), qPrintable(box->parentWidget()->objectName()));
        }
        // Fade-in and fade-out are independent halves.
        p.fadeInCheck->click();
        QVERIFY(!p.fadeInColorEdit->isEnabled());
        QVERIFY(p.fadeOutColorEdit->isEnabled());
        p.resizeWidthSpin->setValue(640);
        p.textEdit->setText(QStringLiteral("changed"));
        p.flipHorizontalRadio->setChecked(true);
        p.resizeCheck->click();
        p.resizeCheck->click();
        p.textCheck->click();
        p.rotateCheck->click();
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
        form.setDestinationFolder(QStringLiteral(" \t "));
        QCOMPARE(part<QLineEdit>(form, "destinationEdit")->text(), QStringLiteral("/typed"));
        QVERIFY(form.currentOptions().chosenFolder.isEmpty());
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
        QVERIFY(start != dir.path());
        QCOMPARE(part<QLineEdit>(form, "destinationEdit")->text(),
                 dir.path()); // cancel changes nothing

        onNextModal([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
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
        QFile(image).open(QIODevice::WriteOnly);
        MainWindow form(programIdentity());
        QFileDialog::FileMode mode = QFileDialog::Directory;
        QStringList filters;
        onNextModal([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            mode = d->fileMode();
            filters = d->nameFilters();
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(image);
            static_cast<QDialog *>(d)->done(QDialog::Accepted);
        });
        optionsOf(form)->browseImageButton->setEnabled(true);
        optionsOf(form)->browseImageButton->click();
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QCOMPARE(filters.first(), QStringLiteral("Image Files (*.png *.jpg *.jpeg *.bmp *.gif)"));
        QCOMPARE(optionsOf(form)->overlayImageEdit->text(), image);
    }
};

QTEST_MAIN(TestOptionsPanel)
#include "tst_optionspanel.moc"
