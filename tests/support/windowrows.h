#pragma once

#include "testwindow.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTreeView>

// The main window's job list as the window tests read it.
namespace WindowRows {

inline QTreeView *jobView(const MainWindow &form)
{
    return form.findChild<QTreeView *>(QStringLiteral("jobView"));
}

inline QString cell(const MainWindow &form, int row, int column, int role = Qt::DisplayRole)
{
    const QAbstractItemModel *model = jobView(form)->model();
    return model->data(model->index(row, column), role).toString();
}

inline int rowCount(const MainWindow &form)
{
    return jobView(form)->model()->rowCount();
}

// Every entry's path, top to bottom.
inline QStringList listed(const MainWindow &form)
{
    QStringList out;
    for (int i = 0; i < rowCount(form); ++i)
        out << cell(form, i, 0);
    return out;
}

inline QString status(const MainWindow &form, int row)
{
    return cell(form, row, 1);
}

inline QString statusTip(const MainWindow &form, int row)
{
    return cell(form, row, 1, Qt::ToolTipRole);
}

// As a click on the row: it alone is selected and current.
inline void clickRow(const MainWindow &form, int row)
{
    QTreeView *view = jobView(form);
    view->setCurrentIndex(view->model()->index(row, 0));
}

// As a Ctrl+click: the row joins the selection.
inline void addToSelection(const MainWindow &form, int row)
{
    QTreeView *view = jobView(form);
    view->selectionModel()->select(view->model()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Presses Convert and waits up to a minute for the run's end.
inline bool runToEnd(MainWindow &form)
{
    QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
    part<QPushButton>(form, "convertButton")->click();
    return done.wait(60000);
}

} // namespace WindowRows
