#pragma once

#include <QObject>
#include <QTest>

// A window's part by its objectName, as a screen reader or a user finds it;
// a missing part fails the test where it is asked for.
template <class T> T *part(const QObject &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no part named ") + QLatin1String(name)), __FILE__,
                     __LINE__);
    return found;
}
