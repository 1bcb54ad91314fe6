/*
 * Builds ffprobe's arguments for chunking and reads the answers. frameProbeArguments lists the
 * packets of the first non-cover picture stream and the container's start time, as compact
 * "section|key=value" lines. parseFrameProbe turns these into frames sorted by their time from
 * that start. packetCountArguments counts the packets of a finished part.
 */
#include "convert/chunks/frameprobe.h"

#include <algorithm>

QStringList frameProbeArguments(const QString &inputPath)
{
    // "V": a picture that is not a cover.
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-select_streams"),
            QStringLiteral("V:0"),
            QStringLiteral("-show_entries"),
            QStringLiteral("packet=pts_time,flags:format=start_time"),
            QStringLiteral("-of"),
            QStringLiteral("compact=p=1"),
            QStringLiteral("file:") + inputPath};
}

namespace {
// "packet|pts_time=0.040000|flags=K_": the value of `key`, or empty.
QByteArray valueOf(const QByteArray &line, const QByteArray &key)
{
    // A field matches only when `key` is directly followed by '=', so a longer key that merely
    // starts with the same letters is not taken.
    for (const QByteArray &field : line.split('|'))
        if (field.startsWith(key) && field.size() > key.size() && field.at(key.size()) == '=')
            return field.mid(key.size() + 1);
    return {};
}
} // namespace

QList<ChunkFrame> parseFrameProbe(const QByteArray &answer)
{
    QList<ChunkFrame> frames;
    double start = 0;
    for (const QByteArray &raw : answer.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("format|")) {
            bool ok = false;
            const double value = valueOf(line, "start_time").toDouble(&ok);
            // A start time that does not parse counts as 0, which leaves the times as printed.
            start = ok ? value : 0;
        } else if (line.startsWith("packet|")) {
            bool ok = false;
            ChunkFrame frame;
            frame.time = valueOf(line, "pts_time").toDouble(&ok);
            // One packet without a readable time empties the whole result, so no plan is made from
            // a partial list.
            if (!ok)
                return {};
            frame.key = valueOf(line, "flags").startsWith('K');
            frames << frame;
        }
    }
    for (ChunkFrame &frame : frames)
        frame.time -= start;
    // The sort puts packets in presentation order by time. The stable sort keeps equal times in
    // the order ffprobe printed them.
    std::stable_sort(frames.begin(), frames.end(),
                     [](const ChunkFrame &a, const ChunkFrame &b) { return a.time < b.time; });
    return frames;
}

QStringList packetCountArguments(const QString &path)
{
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-count_packets"),
            QStringLiteral("-show_entries"),
            QStringLiteral("stream=nb_read_packets"),
            QStringLiteral("-of"),
            QStringLiteral("csv=p=0"),
            QStringLiteral("file:") + path};
}
