#pragma once

class BatchRun;
class JobListCommands;
class JobListControl;
class QTreeView;
class QWidget;
struct MainActions;

// Ties the job list's commands to the File menu, the row menu, the tool
// bar's Add button, the list's double click and the run's word on each
// finished entry; the row menu's items follow what is selected.
void wireJobMenu(QWidget *window, const MainActions &actions, JobListCommands &commands,
                 JobListControl &jobs, QTreeView *view, BatchRun &run);
