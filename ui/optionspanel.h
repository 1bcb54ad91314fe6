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
// names of their controls, their enabling handlers and filterOptions.
class OptionsPanel : public QObject
{
    Q_OBJECT
public:
    explicit OptionsPanel(QTabWidget *pages);
    Q_DISABLE_COPY_MOVE(OptionsPanel)

    FilterOptions filterOptions() const;
    // Sets every control of the tabs from `options`; the check boxes' handlers
    // follow as when clicked.
    void setFilterOptions(const FilterOptions &options);
    // The caption of a filter tab: a mark in front while its filter is on,
    // so a filter switched on is seen from any tab.
    static QString tabCaption(const QString &name, bool filterOn);

    void updateFadeInControls();
    void updateFadeOutControls();
    void updateResizeControls();
    void updateCropControls();
    void updatePadControls();
    void updateOverlayControls();
    void updateTextControls();
    void updateColorBalanceControls();
    void updateRotateControls();

    QWidget *resizePage, *cropPage, *padPage, *overlayPage, *textPage, *fadePage, *colorBalancePage,
        *rotatePage;
    QCheckBox *fadeInCheck, *fadeOutCheck, *resizeCheck, *cropCheck, *padCheck, *overlayCheck,
        *textCheck, *colorBalanceCheck, *rotateCheck;
    QSpinBox *resizeWidthSpin, *resizeHeightSpin, *cropWidthSpin, *cropHeightSpin, *cropLeftSpin,
        *cropTopSpin, *padWidthSpin, *padHeightSpin, *padAddWidthSpin, *padAddHeightSpin,
        *overlayLeftSpin, *overlayTopSpin, *textLeftSpin, *textTopSpin, *fontSizeSpin,
        *fadeInFirstSpin, *fadeInLastSpin, *fadeOutFirstSpin, *fadeOutLastSpin;
    QLabel *resizeWidthLabel, *resizeHeightLabel, *cropWidthLabel, *cropHeightLabel, *cropLeftLabel,
        *cropTopLabel, *cropSizeLabel, *cropPositionLabel, *resizeSizeLabel, *padSizeLabel,
        *padWidthLabel, *padHeightLabel, *padAddLabel, *padAddWidthLabel, *padAddHeightLabel,
        *overlayPositionLabel, *overlayImageLabel, *overlayLeftLabel, *overlayTopLabel,
        *textPositionLabel, *textLeftLabel, *textTopLabel, *textLabel, *fontSizeLabel,
        *textColorLabel, *fadeOutFirstLabel, *fadeInFirstLabel, *fadeInLastLabel, *fadeOutLastLabel,
        *fadeOutColorLabel, *redLabel, *fadeInColorLabel, *greenLabel, *blueLabel;
    QLineEdit *overlayImageEdit, *textEdit, *textColorEdit, *fadeInColorEdit, *fadeOutColorEdit,
        *redEdit, *greenEdit, *blueEdit;
    QPushButton *browseImageButton;
    QRadioButton *clockwiseRadio, *counterClockwiseRadio, *upsideDownRadio, *flipHorizontalRadio,
        *flipVerticalRadio;

private:
    void markTabs();
    QTabWidget *m_pages;
};
