/*
 * Connects the job list's actions and the tool bar's Add button to JobListCommands, and passes
 * each finished entry's id, state and output from the run to noteFinished. The row menu's items
 * are enabled from the selection only while the menu is shown. When it hides, Open, Show in File
 * Manager and Remove are enabled again, so their shortcuts do not carry a stale state.
 */
#include "ui/jobmenuwiring.h"

#include "convert/run/batchrun.h"
#include "ui/jobcommands.h"
#include "ui/joblistcontrol.h"
#include "ui/mainactions.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

namespace {

void enableRowItems(const MainActions &a, const JobListCommands &commands,
                    const JobListControl &jobs)
{
    // Open, Show in File Manager and Remove need only a selected row; the output items and Show
    // Log ask the commands whether the selection has something to show.
    const bool selected = !jobs.selectedIds().isEmpty();
    for (QAction *item : {a.open, a.reveal, a.remove})
        item->setEnabled(selected);
    const bool output = commands.selectionHasOutput();
    a.openOutput->setEnabled(output);
    a.revealOutput->setEnabled(output);
    a.showLog->setEnabled(commands.selectionHasLog());
}

} // namespace

void wireJobMenu(QWidget *window, const MainActions &a, JobListCommands &commands,
                 JobListControl &jobs, QTreeView *view, BatchRun &run)
{
    JobListCommands *c = &commands;
    QObject::connect(a.addFilesButton, &QToolButton::clicked, c, &JobListCommands::addFiles);
    QObject::connect(a.addFiles, &QAction::triggered, c, &JobListCommands::addFiles);
    QObject::connect(a.addFolder, &QAction::triggered, c, &JobListCommands::addFolder);
    QObject::connect(a.open, &QAction::triggered, c, &JobListCommands::openSelected);
    QObject::connect(a.reveal, &QAction::triggered, c, &JobListCommands::revealSelected);
    QObject::connect(a.openOutput, &QAction::triggered, c, &JobListCommands::openSelectedOutputs);
    QObject::connect(a.revealOutput, &QAction::triggered, c,
                     &JobListCommands::revealSelectedOutputs);
    QObject::connect(a.addFilesItem, &QAction::triggered, c, &JobListCommands::addFiles);
    QObject::connect(&run, &BatchRun::entryFinished, c,
                     [c](quint64 id, JobState state, const QString &, const QString &output) {
                         c->noteFinished(id, state, output);
                     });
    QObject::connect(a.showLog, &QAction::triggered, c, &JobListCommands::showSelectedLogs);
    QObject::connect(a.remove, &QAction::triggered, c, &JobListCommands::removeSelected);
    QObject::connect(a.selectAll, &QAction::triggered, c, &JobListCommands::selectAll);
    QObject::connect(a.clearList, &QAction::triggered, c, &JobListCommands::clearList);
    // Enabled just before showing, from the selection at that moment.
    QObject::connect(a.jobMenu, &QMenu::aboutToShow, window,
                     [&a, c, &jobs] { enableRowItems(a, *c, jobs); });
    // Shortcuts (Delete) act on what is selected when pressed, not when
    // the menu was last shown.
    QObject::connect(a.jobMenu, &QMenu::aboutToHide, window, [&a] {
        for (QAction *item : {a.open, a.reveal, a.remove})
            item->setEnabled(true);
    });
    // A double click goes through the Open action, so it does what the menu's Open does.
    QObject::connect(view, &QTreeView::doubleClicked, a.open, &QAction::trigger);
    QObject::connect(
        view, &QWidget::customContextMenuRequested, window,
        [&a, view](const QPoint &at) { a.jobMenu->popup(view->viewport()->mapToGlobal(at)); });
}
