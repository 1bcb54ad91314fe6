#pragma once

#include "ui/appform.h"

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
    for (int i = 0; i < form.jobView->topLevelItemCount(); ++i)
        out << form.jobView->topLevelItem(i)->text(0);
    return out;
}

inline QString status(const MainWindow &form, int row)
{
    return form.jobView->topLevelItem(row)->text(1);
}

// Presses Convert and waits up to a minute for the run's end.
inline bool runToEnd(MainWindow &form)
{
    QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
    form.convertButton->click();
    return done.wait(60000);
}

} // namespace WindowRows
