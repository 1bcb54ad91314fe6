#pragma once

#include "ui/appform.h"

#include <QTabWidget>
#include <QtGlobal>

// A control of the window's filter tabs by its objectName, which for a filter
// field is the field's key.
template <typename W = QWidget> W *panelControl(const MainWindow &form, const QString &name)
{
    W *w = form.filterTabs->findChild<W *>(name);
    if (!w)
        qFatal("no filter control %s", qPrintable(name));
    return w;
}

template <typename W = QWidget> W *panelControl(const MainWindow &form, const char *name)
{
    return panelControl<W>(form, QLatin1String(name));
}
