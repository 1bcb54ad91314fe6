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
    // The size "Target Size…" aims at; 0 or less gives its default.
    qint64 targetBytes() const { return m_targetBytes; }
    void setTargetBytes(qint64 bytes);
    DestinationChooser &destination() { return *m_destination; }
    const DestinationChooser &destination() const { return *m_destination; }

    // The pattern outputs are named by; empty: the input's name.
    QString namePattern() const { return m_namePattern; }
    void setNamePattern(const QString &pattern) { m_namePattern = pattern; }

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
    // "Target Size…" chosen: asks for the size; another choice keeps it.
    void askTargetSize();

    const MainActions &m_actions;
    const OptionsPanel &m_options;
    QComboBox *m_profileCombo;
    QComboBox *m_qualityCombo;
    DestinationChooser *m_destination;
    QPushButton *m_convertButton;
    BatchRun *m_run = nullptr;
    QPushButton *m_previewButton = nullptr;
    QLabel *m_filtersLine = nullptr; // the filters a conversion applies now
    QString m_namePattern;
    qint64 m_targetBytes = kDefaultTargetBytes;
    Quality m_chosenQuality = Quality::ProfileDefault; // before Target Size was picked
    static constexpr qint64 kDefaultTargetBytes = 25'000'000;
};
