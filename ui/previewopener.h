#pragma once

#include "convert/format/cliprange.h"

#include <QObject>

#include <functional>

class BatchRun;
class JobListControl;
class OptionsPanel;
class PreviewDialog;
class QAction;
class QTreeView;
class RunPanel;
struct MainActions;

// Opens the preview from its action (the Preview button, F5) and keeps it
// following the window: the selected entry, the filters, the profile and the
// track rules, which the preview offers and the Settings menu holds.
class PreviewOpener : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        QWidget *window;
        QAction *action;
        JobListControl &jobs;
        QTreeView *view;
        RunPanel &runPanel;
        OptionsPanel &options;
        BatchRun &run;
        // The Settings menu, whose track rules the preview offers too.
        const MainActions &actions;
    };

    explicit PreviewOpener(const Parts &parts, QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(PreviewOpener)

    void open();
    // The dialog, once opened.
    PreviewDialog *dialog() const { return m_dialog; }

private:
    void changeRanges(const std::function<void(ClipRange &)> &change);

    Parts m_parts;
    PreviewDialog *m_dialog = nullptr;
};
