#pragma once

#include "ui/appform.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTreeWidget>

// The main window's job list as the window tests read it.
namespace WindowRows {

// Every entry's path, top to bottom.
inline QStringList listed(const TAppForm &form)
{
    QStringList out;
    for (int i = 0; i < form.ListView1->topLevelItemCount(); ++i)
        out << form.ListView1->topLevelItem(i)->text(0);
    return out;
}

inline QString status(const TAppForm &form, int row)
{
    return form.ListView1->topLevelItem(row)->text(1);
}

// Presses Convert and waits up to a minute for the run's end.
inline bool runToEnd(TAppForm &form)
{
    QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
    form.Button1->click();
    return done.wait(60000);
}

} // namespace WindowRows
