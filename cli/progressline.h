#pragma once

#include <QString>

// What the terminal's progress line shows at one moment.
struct ProgressLineValues
{
    // Several encoders at once: counts of done and running, not "3/10".
    bool manyAtOnce = false;
    int done = 0;
    int total = 0;
    int running = 0;
    QString name; // as the run named it; escaped when shown
    // The encoder is done and its output is being checked in full.
    bool checking = false;
    double fraction = -1; // of the shown file; -1 while its length is unknown
    double position = 0;  // seconds of the shown file done
    double speed = -1;    // of all encoders together; -1 while unknown
    double etaSeconds = -1;
};

// The line: the place in the batch, a file and its share done, the speed
// and the time left for the whole batch. With `columns` known (above 0) it
// is made to fit in fewer, shortening the name in its middle.
QString progressLineText(const ProgressLineValues &values, int columns);
