#pragma once

#include "testwindow.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTreeWidget>

// The main window's job list as the window tests read it.
namespace WindowRows {

// Every entry's path, top to bottom.
inline QStringList listed(const MainWindow &form)
{
    QStringList out;
    for (int i = 0; i < part<QTreeWidget>(form, "jobView")->topLevelItemCount(); ++i)
        out << part<QTreeWidget>(form, "jobView")->topLevelItem(i)->text(0);
    return out;
}

inline QString status(const MainWindow &form, int row)
{
    return part<QTreeWidget>(form, "jobView")->topLevelItem(row)->text(1);
}

// Presses Convert and waits up to a minute for the run's end.
inline bool runToEnd(MainWindow &form)
{
    QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
    part<QPushButton>(form, "convertButton")->click();
    return done.wait(60000);
}

} // namespace WindowRows
