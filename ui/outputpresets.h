#pragma once

#include "convert/format/inputfacts.h"

#include <QObject>

class JobListControl;
class NoticeBar;
class OptionsPanel;
class PresetBox;
class RunPanel;
class WindowMemory;
struct MainActions;
struct Preset;

// The window's presets and output names: the Preset box in the run panel,
// which reads and sets the panel, the Settings menu and the filter tabs, and
// Settings ▸ Output Names…, whose preview is the selected file's name.
class OutputPresets : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        QWidget *window;
        const MainActions &actions;
        RunPanel &runPanel;
        OptionsPanel &options;
        JobListControl &jobs;
        NoticeBar &notices;
        const WindowMemory &memory;
    };
    OutputPresets(Parts parts, QObject *parent);
    Q_DISABLE_COPY_MOVE(OutputPresets)

    PresetBox &presetBox() { return *m_box; }
    // What the window has now, as a preset without a name.
    Preset current() const;
    void apply(const Preset &preset);
    // Opens Settings ▸ Output Names…; the pattern is taken when it closes with OK.
    void editOutputNames();
    // The name the pattern makes for the first selected file; empty when
    // none is selected.
    QString previewName(const QString &pattern) const;

private:
    void placeBox();

    Parts m_parts;
    PresetBox *m_box;
    // The last previewed input's facts, so that typing does not read it again.
    mutable QString m_factsPath;
    mutable InputFacts m_facts;
};
