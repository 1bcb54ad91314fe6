#pragma once

#include <QString>

// How far a running entry has come: the share done, 0..1 (-1 while the
// input's length is unknown), and the seconds of its input done.
struct JobProgress
{
    double fraction = -1;
    double position = 0;

    // Nothing known yet: the status cell stays empty.
    bool isEmpty() const { return fraction < 0 && position <= 0; }
    bool operator==(const JobProgress &other) const
    {
        return fraction == other.fraction && position == other.position;
    }
};

// "0:35", "1:02:03"; "—" when unknown (negative).
QString formatClock(double seconds);
// An entry's status cell while it converts: "42%", or the time done when the
// input's length is unknown.
QString runningStatusText(double fraction, double position);
