#pragma once

#include <QString>

// One entry's log: the command line, then the encoder's output. Only the tail
// of the output is kept, so an encoder that prints errors by the megabyte
// costs a fixed amount of memory however long it goes on.
class BoundedLog
{
public:
    // Characters of encoder output kept (the command line comes on top).
    static constexpr qsizetype kDefaultLimit = 256 * 1024;

    explicit BoundedLog(qsizetype limit = kDefaultLimit);

    // Starts over with `firstLine` (the command) and no output.
    void reset(const QString &firstLine);
    void append(QStringView text);

    QString firstLine() const { return m_first; }
    // The output without the command line; begins with a note when its
    // start had to be left out.
    QString output() const;
    // The command line, a line break, then output().
    QString text() const;
    qsizetype droppedCharacters() const { return m_dropped; }
    // Changes with every append, so a view knows when to refresh.
    quint64 revision() const { return m_revision; }

private:
    qsizetype m_limit;
    QString m_first;
    QString m_tail;
    qsizetype m_dropped = 0;
    quint64 m_revision = 0;
};

// The line of an encoder's output that best says why it failed: the last
// line that reads like an error or is the run's own verdict on the output,
// else the last line that is not a statistics line. Empty when the output has nothing to show.
QString lastMeaningfulLine(QStringView output);
