#pragma once

#include "testwindow.h"

#include <QTabWidget>

// A control of the window's filter tabs by its objectName, which for a filter
// field is the field's key.
template <typename W = QWidget> W *panelControl(const MainWindow &form, const QString &name)
{
    return part<W>(*part<QTabWidget>(form, "filterTabs"), name);
}

template <typename W = QWidget> W *panelControl(const MainWindow &form, const char *name)
{
    return panelControl<W>(form, QLatin1String(name));
}
