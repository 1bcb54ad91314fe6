#include "ui/jobview.h"

#include "convert/jobs/joblistmodel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTreeView>

QTreeView *buildJobView(QWidget *parent)
{
    auto *view = new QTreeView(parent);
    view->setObjectName(QStringLiteral("jobView"));
    view->setAccessibleName(QCoreApplication::translate("MainWindow", "Video files"));
    // Before the header is sized: its sections come from the model.
    view->setModel(new JobListModel(view));
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAllColumnsShowFocus(true);
    view->setSortingEnabled(false);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setMinimumSize(160, 60);
    // In a narrow window the file's own name is the part worth keeping.
    view->setTextElideMode(Qt::ElideMiddle);
    // The grid lines; a style sheet on items drops the style's selection
    // colours, so they are named again.
    view->setStyleSheet(
        QStringLiteral("QTreeView::item { border-right: 1px solid palette(midlight); "
                       "border-bottom: 1px solid palette(midlight); }"
                       "QTreeView::item:selected { background: palette(highlight); "
                       "color: palette(highlighted-text); }"));
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->resizeSection(1, 80);
    header->setSectionResizeMode(JobListModel::RangeColumn, QHeaderView::Fixed);
    header->resizeSection(JobListModel::RangeColumn, 130);
    header->setSectionsClickable(false);
    return view;
}
