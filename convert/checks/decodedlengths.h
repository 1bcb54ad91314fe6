#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// How long each stream of an output lasts once decoded, read from the
// encoder's frame listing (its framecrc muxer) as the decode writes it:
// "#tb 1: 1/44100" and "#media_type 1: audio" name a stream, then one line
// per decoded frame, "1, dts, pts, duration, size, crc". Only each stream's
// first and last times are kept, so a film's hours of lines cost no memory.
class DecodedLengths
{
public:
    enum class Kind { Video, Audio, Subtitle, Other };
    struct Stream
    {
        Kind kind = Kind::Other;
        // From its first frame's start to its last frame's end; negative
        // when it has no frame.
        double seconds = -1;
    };

    // A piece of the listing; an unfinished last line waits for the next.
    void add(QByteArrayView chunk);
    // Reads an unfinished last line, once the decode has ended.
    void finish();
    // In the output's order.
    QList<Stream> streams() const;

private:
    struct State
    {
        Kind kind = Kind::Other;
        qint64 timeBaseNum = 0;
        qint64 timeBaseDen = 0;
        bool any = false;
        qint64 first = 0;
        qint64 end = 0;
    };
    void readLine(QByteArrayView line);
    State &state(qsizetype index);

    QByteArray m_rest;
    QList<State> m_states;
};
