#include "convert/cliarguments.h"
#include "modalwatcher.h"
#include "ui/appform.h"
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
        TAppForm form;
        const TOptionsPanel &p = *form.Options;
        QSpinBox *spins[] = {p.SpinEdit1,  p.SpinEdit2,  p.SpinEdit3,  p.SpinEdit4,  p.SpinEdit5,
                             p.SpinEdit6,  p.SpinEdit7,  p.SpinEdit8,  p.SpinEdit9,  p.SpinEdit10,
                             p.SpinEdit11, p.SpinEdit12, p.SpinEdit13, p.SpinEdit14, p.SpinEdit15,
                             p.SpinEdit16, p.SpinEdit17, p.SpinEdit18, p.SpinEdit19};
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
        TAppForm form;
        TFilterOptions expected = panelDefaults();
        const TFilterOptions got = form.ReadFilterOptions();
        QCOMPARE(BuildFilterChain(got, nullptr).FilterArg(), QString());
        // Switch every tab on and compare the whole chain with the table's.
        for (QCheckBox *box :
             {form.Options->CheckBox1, form.Options->CheckBox2, form.Options->CheckBox3,
              form.Options->CheckBox4, form.Options->CheckBox5, form.Options->CheckBox6,
              form.Options->CheckBox7, form.Options->CheckBox8, form.Options->CheckBox9})
            box->click();
        QCOMPARE(BuildFilterChain(form.ReadFilterOptions(), [](const QString &) { return false; })
                     .FilterArg(),
                 QStringLiteral(
                     "-filter_complex \"scale=1280:720,crop=1280:720:320:180,pad=1280:720:100:100,"
                     "drawtext=text='Norvelt':x=0:y=0:fontsize=24:fontcolor=white,"
                     "fade=in:1:100:color=yellow,fade=out:1:100:color=red,"
                     "colorbalance=rs=0:gs=0.5:bs=1,transpose=1\""));
        QCOMPARE(form.Options->RadioButton1->isChecked(), true);
        QCOMPARE(form.PageControl1->currentIndex(), 0);
        Q_UNUSED(expected)
    }

    void enablingFollowsEachBoxAndKeepsValues()
    {
        TAppForm form;
        TOptionsPanel &p = *form.Options;
        const QList<QPair<QCheckBox *, QList<QWidget *>>> tabs = {
            {p.CheckBox3, {p.Label11, p.Label3, p.Label4, p.SpinEdit1, p.SpinEdit2}},
            {p.CheckBox9,
             {p.RadioButton1, p.RadioButton2, p.RadioButton3, p.RadioButton4, p.RadioButton5}},
            {p.CheckBox4,
             {p.Label9, p.Label5, p.Label6, p.Label7, p.Label8, p.Label10, p.SpinEdit3, p.SpinEdit4,
              p.SpinEdit5, p.SpinEdit6}},
            {p.CheckBox5,
             {p.Label12, p.Label13, p.Label14, p.Label15, p.Label16, p.Label17, p.SpinEdit7,
              p.SpinEdit8, p.SpinEdit9, p.SpinEdit10}},
            {p.CheckBox6,
             {p.Label18, p.Label19, p.Label20, p.Label21, p.SpinEdit11, p.SpinEdit12, p.Edit3,
              p.Button3}},
            {p.CheckBox7,
             {p.Label22, p.Label23, p.Label24, p.Label25, p.Label26, p.Label27, p.SpinEdit13,
              p.SpinEdit14, p.SpinEdit15, p.Edit4, p.Edit5}},
            {p.CheckBox1, {p.Label29, p.Label30, p.Label34, p.SpinEdit16, p.SpinEdit17, p.Edit6}},
            {p.CheckBox2, {p.Label28, p.Label31, p.Label32, p.SpinEdit18, p.SpinEdit19, p.Edit7}},
            {p.CheckBox8, {p.Label33, p.Label35, p.Label36, p.Edit8, p.Edit9, p.Edit10}}};
        for (const auto &[box, controls] : tabs) {
            for (QWidget *w : controls)
                QVERIFY(!w->isEnabled());
            box->click();
            for (QWidget *w : controls)
                QVERIFY2(w->isEnabled(), qPrintable(box->parentWidget()->objectName()));
        }
        // Fade-in and fade-out are independent halves.
        p.CheckBox1->click();
        QVERIFY(!p.Edit6->isEnabled());
        QVERIFY(p.Edit7->isEnabled());
        p.SpinEdit1->setValue(640);
        p.Edit4->setText(QStringLiteral("changed"));
        p.RadioButton4->setChecked(true);
        p.CheckBox3->click();
        p.CheckBox3->click();
        p.CheckBox7->click();
        p.CheckBox9->click();
        const TFilterOptions o = form.ReadFilterOptions();
        QCOMPARE(o.ResizeWidth, 640);
        QVERIFY(o.ResizeEnabled);
        QCOMPARE(o.TextContent, QStringLiteral("changed"));
        QVERIFY(!o.TextEnabled);
        QCOMPARE(o.RotateMode, TRotateMode::rmFlipHorizontal);
        QVERIFY(!o.RotateEnabled);
    }

    void addMyFolder()
    {
        TAppForm form;
        form.Edit1->setText(QStringLiteral("/typed"));
        form.AddMyFolder(QStringLiteral(" \t "));
        QCOMPARE(form.Edit1->text(), QStringLiteral("/typed"));
        QVERIFY(form.ChosenFolder.isEmpty());
        form.AddMyFolder(QStringLiteral(" /lead"));
        QCOMPARE(form.Edit1->text(), QStringLiteral(" /lead"));
        QCOMPARE(form.ChosenFolder, QStringLiteral(" /lead"));
    }

    void destinationChooser()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("picked"));
        const QString picked = dir.filePath(QStringLiteral("picked"));
        TAppForm form;
        form.Edit1->setText(dir.path()); // typing does not move the chooser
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
        form.Button2Click();
        QCOMPARE(title, QStringLiteral("Select folder:"));
        QCOMPARE(accept, QStringLiteral("Select"));
        QVERIFY(start != dir.path());
        QCOMPARE(form.Edit1->text(), dir.path()); // cancel changes nothing

        onNextModal([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(picked);
            static_cast<QDialog *>(d)->done(QDialog::Accepted);
        });
        form.Button2Click();
        QCOMPARE(form.Edit1->text(), picked);
        QCOMPARE(form.ChosenFolder, picked);
    }

    void overlayChooserTakesOneFile()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("logo.png"));
        QFile(image).open(QIODevice::WriteOnly);
        TAppForm form;
        QFileDialog::FileMode mode = QFileDialog::Directory;
        QStringList filters;
        onNextModal([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            mode = d->fileMode();
            filters = d->nameFilters();
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(image);
            static_cast<QDialog *>(d)->done(QDialog::Accepted);
        });
        form.Options->Button3->setEnabled(true);
        form.Options->Button3->click();
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QCOMPARE(filters.first(), QStringLiteral("Image Files (*.png *.jpg *.jpeg *.bmp *.gif)"));
        QCOMPARE(form.Options->Edit3->text(), image);
    }
};

QTEST_MAIN(TestOptionsPanel)
#include "tst_optionspanel.moc"
