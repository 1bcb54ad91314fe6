#pragma once

#include <QString>

#include <optional>

// The part of an input to convert, in seconds of the input: from its start
// (none: the input's start) to its end (none: the input's end).
struct ClipRange
{
    std::optional<double> start;
    std::optional<double> end;

    bool isSet() const { return start.has_value() || end.has_value(); }
    // Where the output begins in the input.
    double from() const { return start.value_or(0.0); }
    // The output's length for an input of `inputDuration` seconds (negative:
    // unknown); negative when it cannot be told.
    double length(double inputDuration) const;
    // An end at or before the start leaves nothing to convert.
    bool isEmpty() const { return end && *end <= from(); }

    friend bool operator==(const ClipRange &a, const ClipRange &b)
    {
        return a.start == b.start && a.end == b.end;
    }
    friend bool operator!=(const ClipRange &a, const ClipRange &b) { return !(a == b); }
};

// What the job list's Range column shows: "0:05.0 – 0:12.5", "0:05.0 –",
// "– 0:12.5"; empty for the whole input.
QString clipRangeText(const ClipRange &range);
// A time as the range shows it: "M:SS.s", or "H:MM:SS.s" from an hour on.
QString clipTimeText(double seconds);

// Why nothing can be converted of an input of `inputDuration` seconds
// (negative: unknown) for this range; empty when something can.
QString clipRangeProblem(const ClipRange &range, double inputDuration);
