#pragma once

#include "convert/filterchain.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

// A spin edit's value as the run reads it: its text as a whole number within
// the range; text that is not a number counts as the minimum.
int spinValue(const QSpinBox *spin);

// The eight filter tabs of the main window's page control, with the designer
// names of their controls, their enabling handlers and ReadFilterOptions.
class TOptionsPanel : public QObject
{
    Q_OBJECT
public:
    explicit TOptionsPanel(QTabWidget *PageControl1);
    Q_DISABLE_COPY_MOVE(TOptionsPanel)

    TFilterOptions ReadFilterOptions() const;
    // Sets every control of the tabs from `options`; the check boxes' handlers
    // follow as when clicked.
    void WriteFilterOptions(const TFilterOptions &options);
    // The caption of a filter tab: a mark in front while its filter is on,
    // so a filter switched on is seen from any tab.
    static QString tabCaption(const QString &name, bool filterOn);

    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox8Click();
    void CheckBox9Click();

    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5, *TabSheet6, *TabSheet7,
        *TabSheet8;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7,
        *CheckBox8, *CheckBox9;
    QSpinBox *SpinEdit1, *SpinEdit2, *SpinEdit3, *SpinEdit4, *SpinEdit5, *SpinEdit6, *SpinEdit7,
        *SpinEdit8, *SpinEdit9, *SpinEdit10, *SpinEdit11, *SpinEdit12, *SpinEdit13, *SpinEdit14,
        *SpinEdit15, *SpinEdit16, *SpinEdit17, *SpinEdit18, *SpinEdit19;
    QLabel *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20,
        *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29,
        *Label30, *Label31, *Label32, *Label33, *Label34, *Label35, *Label36;
    QLineEdit *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    QPushButton *Button3;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5;

private:
    void markTabs();
    QTabWidget *m_pages;
};
