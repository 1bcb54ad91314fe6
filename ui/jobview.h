#pragma once

class QTreeView;
class QWidget;

// The job list's view over a new JobListModel: two columns, the file and its
// status, whole rows selected, a context menu asked for by the window.
QTreeView *buildJobView(QWidget *parent);
