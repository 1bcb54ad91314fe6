#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtGlobal>

// Finds a window's part by its object name, the way tests reach into a
// window without its member pointers. A missing part is a broken test, not
// a finding: it stops the test program at once with the name it looked for
// (under QtTest a fatal message fails the running test function).
template <class T> T *part(const QObject &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("%s has no %s named \"%s\"", window.metaObject()->className(),
               T::staticMetaObject.className(), qPrintable(name));
    return found;
}

template <class T> T *part(const QObject &window, const char *name)
{
    return part<T>(window, QLatin1String(name));
}

// One tick of a window's timer, now: tests step animations by hand instead
// of waiting for them.
inline void tick(QTimer *timer)
{
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}
