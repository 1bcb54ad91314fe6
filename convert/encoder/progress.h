#pragma once

#include "convert/format/cliprange.h"

#include <QString>

#include <optional>

// Seconds from the encoder's own line "  Duration: HH:MM:SS.xx, …"; nothing
// for "Duration: N/A", for the text anywhere else in a line (a name or a tag
// the encoder echoes: a tag's key stands indented by four, a value's further
// lines too), or other lines.
std::optional<double> parseDurationLine(QStringView line);
// Seconds from a statistics line holding "time=HH:MM:SS.xx"; nothing for
// "time=N/A" or other lines. Negative times count as 0.
std::optional<double> parseTimeLine(QStringView line);

// Follows the encoder's output as it arrives. Lines end with LF or CR (the
// statistics line is rewritten with CR); an unfinished line is kept for the
// next chunk.
class ProgressTracker
{
public:
    void reset();
    // The first input's path, as the encoder was given it: the header that
    // names it ("Input #0, …, from '…':") spans one line more than the path
    // holds line breaks, none of which is the encoder's own.
    void setInputPath(const QString &path);
    void feed(QStringView text);
    // Only this part of the input is converted: the length is the range's.
    void setRange(const ClipRange &range) { m_range = range; }
    // 0..1, or -1 while unknown.
    double fraction() const;
    // Seconds of the input done so far.
    double position() const { return m_time; }
    // The input's length in seconds, or -1 while unknown.
    // The length of the part converted (the range's, when one is set), in
    // seconds, or -1 while unknown.
    double duration() const;

private:
    void takeLine(QStringView line);

    QString m_pending;
    std::optional<double> m_duration;
    ClipRange m_range;
    double m_time = 0;
    qsizetype m_pathLineBreaks = 0;
    bool m_headerSeen = false;
    qsizetype m_headerLinesLeft = 0; // of the first input's header, after its first
};
