#pragma once

#include "convert/run/runsettings.h"
#include "convert/filters/filterchain.h"

#include <QWidget>

class BatchRun;

class DestinationChooser;
class OptionsPanel;
class QComboBox;
class QLabel;
class QPushButton;
struct MainActions;

// The right-hand panel: the profile, the destination and Convert. It reads
// what a run takes for each file (the run settings and the filter chain) and
// asks before Escape stops a run.
class RunPanel : public QWidget
{
    Q_OBJECT
public:
    RunPanel(const MainActions &actions, const OptionsPanel &options, QWidget *parent);
    Q_DISABLE_COPY_MOVE(RunPanel)

    // Starts and follows `run`: Convert starts it, and is off while it runs.
    void attach(BatchRun &run);

    RunSettings runSettings() const;
    // The filters as the options panel has them now, the overlay image's
    // path taken like the destination's.
    // The panel's filters, the overlay's path made absolute.
    FilterOptions filterOptions() const;
    FilterChain filterChain() const;

    Profile profile() const;
    void setProfile(Profile profile);
    Quality quality() const;
    void setQuality(Quality quality);
    DestinationChooser &destination() { return *m_destination; }
    const DestinationChooser &destination() const { return *m_destination; }

    // Escape: asks, then stops the run.
    void askToStop();

    // For the window's tab order.
    QComboBox *profileCombo() const { return m_profileCombo; }
    QComboBox *qualityCombo() const { return m_qualityCombo; }
    QPushButton *convertButton() const { return m_convertButton; }
    QPushButton *previewButton() const { return m_previewButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePreviewAndFilters();
    void showActiveFilters();
    void addQualityChoice();

    const MainActions &m_actions;
    const OptionsPanel &m_options;
    QComboBox *m_profileCombo;
    QComboBox *m_qualityCombo;
    DestinationChooser *m_destination;
    QPushButton *m_convertButton;
    BatchRun *m_run = nullptr;
    QPushButton *m_previewButton = nullptr;
    QLabel *m_filtersLine = nullptr; // the filters a conversion applies now
};
