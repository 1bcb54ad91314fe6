#pragma once

#include <QStringList>

#include <functional>

// Failed entries' logs shown one box at a time. A box may block in an event
// loop of its own, where the encoders still running go on and more entries
// fail: their logs wait their turn behind the open box instead of stacking
// boxes on top of it.
class ErrorBoxQueue
{
public:
    using Show = std::function<void(const QString &log)>;

    // Shows `log` now, or after the box that is open; returns once no box
    // of this queue is open any more, or at once when one still is.
    void show(const QString &log, const Show &showBox);
    bool isShowing() const { return m_showing; }
    void clear() { m_waiting.clear(); }

private:
    QStringList m_waiting;
    bool m_showing = false;
};
