#pragma once

#include "platform/programpaths.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

// Files that are arriving in a watched folder, until each is complete: no
// writer is known to have it open, it is not empty, and its size and
// modification time stay the same for a while. The clock is whatever the
// caller passes as `now`.
class SteadyFiles
{
public:
    using Clock = std::chrono::steady_clock;
    using Stamper = std::function<Platform::FileStamp(const QString &path)>;

    SteadyFiles(std::chrono::milliseconds steadyFor, Stamper stamper);

    // A file found by reading a folder: no writer is known.
    void found(const QString &path);
    // A file closed after writing, or moved in: its steady time starts again.
    void written(const QString &path);
    // A file being written: it waits for its writer to close it.
    void changing(const QString &path);
    // Events may have been lost: no file waits for a close any more, and
    // each one's steady time starts again.
    void lostTrack();

    // Looks at every waiting file: the ones unchanged for the steady time
    // leave the list and are returned, in the order they came; vanished ones
    // leave it too.
    QStringList takeSteady(Clock::time_point now);

    bool contains(const QString &path) const { return m_files.contains(path); }
    bool isEmpty() const { return m_files.isEmpty(); }
    std::chrono::milliseconds steadyTime() const { return m_steadyFor; }

private:
    struct File
    {
        quint64 order = 0;
        bool open = false;         // written to since its last close
        Platform::FileStamp stamp; // not valid: not looked at since the last event
        Clock::time_point since;   // when `stamp` was first seen
    };
    File &entry(const QString &path);

    std::chrono::milliseconds m_steadyFor;
    Stamper m_stamper;
    QHash<QString, File> m_files;
    quint64 m_nextOrder = 0;
};
