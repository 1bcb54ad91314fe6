/*
 * Reads the framecrc listing piece by piece. add splits chunks into lines and carries an
 * unfinished tail in m_rest. readLine updates a per-stream State, and m_states grows only as
 * header lines name stream numbers. Frame lines just widen each stream's earliest start and latest
 * end in time-base units, which streams converts to seconds. finish must follow the last chunk, or
 * a final line without a newline is never read.
 */
#include "convert/checks/decodedlengths.h"

#include <algorithm>

namespace {

// A listing line is short; one that is not is no listing, and is not kept.
constexpr qsizetype kLongestLine = 4096;

// "1: 1/44100" after "#tb ": the stream's number and what follows the colon.
bool headerField(QByteArrayView rest, qsizetype &index, QByteArrayView &value)
{
    const qsizetype colon = rest.indexOf(':');
    // No colon, or nothing before it, is not a header.
    if (colon <= 0)
        return false;
    bool ok = false;
    index = rest.first(colon).trimmed().toLongLong(&ok);
    value = rest.sliced(colon + 1).trimmed();
    // The cap on the stream number bounds how far state() can resize m_states for a malformed
    // line.
    return ok && index >= 0 && index < 1024;
}

DecodedLengths::Kind kindOf(QByteArrayView word)
{
    if (word == "video")
        return DecodedLengths::Kind::Video;
    if (word == "audio")
        return DecodedLengths::Kind::Audio;
    if (word == "subtitle")
        return DecodedLengths::Kind::Subtitle;
    return DecodedLengths::Kind::Other;
}

} // namespace

DecodedLengths::State &DecodedLengths::state(qsizetype index)
{
    // Stream numbers may appear out of order; skipped slots stay as default States of kind Other.
    if (m_states.size() <= index)
        m_states.resize(index + 1);
    return m_states[index];
}

void DecodedLengths::add(QByteArrayView chunk)
{
    qsizetype start = 0;
    for (qsizetype newline = chunk.indexOf('\n'); newline >= 0;
         start = newline + 1, newline = chunk.indexOf('\n', start)) {
        // The usual case reads the line straight from the chunk without copying it.
        if (m_rest.isEmpty()) {
            readLine(chunk.sliced(start, newline - start));
        } else {
            m_rest += chunk.sliced(start, newline - start);
            readLine(m_rest);
            m_rest.clear();
        }
    }
    // With 4000 bytes waiting and 200 left after the last newline, 4200 exceeds 4096, so the tail
    // is dropped rather than kept.
    if (m_rest.size() + chunk.size() - start <= kLongestLine)
        m_rest += chunk.sliced(start);
    else
        m_rest.clear();
}

void DecodedLengths::finish()
{
    readLine(m_rest);
    m_rest.clear();
}

void DecodedLengths::readLine(QByteArrayView line)
{
    line = line.trimmed();
    if (line.isEmpty())
        return;
    qsizetype index = 0;
    QByteArrayView value;
    if (line.startsWith("#tb ")) {
        if (!headerField(line.sliced(4), index, value))
            return;
        const qsizetype slash = value.indexOf('/');
        bool okNum = false, okDen = false;
        // slash > 0 needs digits before the slash: "1/44100" gives 1 and 44100, and both must be
        // positive to be kept.
        const qint64 num = slash > 0 ? value.first(slash).toLongLong(&okNum) : 0;
        const qint64 den = slash > 0 ? value.sliced(slash + 1).toLongLong(&okDen) : 0;
        if (okNum && okDen && num > 0 && den > 0) {
            state(index).timeBaseNum = num;
            state(index).timeBaseDen = den;
        }
        return;
    }
    if (line.startsWith("#media_type ")) {
        if (headerField(line.sliced(12), index, value))
            state(index).kind = kindOf(value);
        return;
    }
    // Other comment lines, such as the listing's version line, carry nothing used here.
    if (line.startsWith('#'))
        return;
    // "index, dts, pts, duration, size, crc"
    qint64 fields[4] = {};
    qsizetype at = 0;
    for (qint64 &field : fields) {
        const qsizetype comma = line.indexOf(',', at);
        if (comma < 0)
            return;
        bool ok = false;
        field = line.sliced(at, comma - at).trimmed().toLongLong(&ok);
        if (!ok && &field != &fields[2])
            return;
        if (!ok) // no pts: the dts stands for it
            field = fields[1];
        at = comma + 1;
    }
    // Frames of a stream no header has named are ignored, since only header lines grow m_states.
    if (fields[0] < 0 || fields[0] >= m_states.size())
        return;
    State &s = m_states[fields[0]];
    const qint64 start = fields[2];
    // A negative duration counts as zero, so a frame never pulls the end before its start.
    const qint64 end = start + std::max<qint64>(0, fields[3]);
    if (!s.any) {
        s.any = true;
        s.first = start;
        s.end = end;
    } else {
        s.first = std::min(s.first, start);
        s.end = std::max(s.end, end);
    }
}

QList<DecodedLengths::Stream> DecodedLengths::streams() const
{
    QList<Stream> list;
    for (const State &s : m_states) {
        Stream stream;
        stream.kind = s.kind;
        // A stream with first 0, end 441000 and time base 1/44100 lasts 441000 * 1 / 44100 = 10 s;
        // without frames or a time base it keeps -1.
        if (s.any && s.timeBaseDen > 0)
            stream.seconds =
                double(s.end - s.first) * double(s.timeBaseNum) / double(s.timeBaseDen);
        list << stream;
    }
    return list;
}
