#pragma once

#include "convert/jobs/jobprogress.h"
#include "convert/jobs/jobstate.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <deque>

// How far a batch has come, how fast it goes and when it will end, from each
// entry's progress as its encoder reports it. Entries are told apart by id,
// so several encoders may run at once. Times are seconds on any steady clock,
// passed in so the arithmetic can be tested without waiting.
class BatchProgress
{
public:
    void start(double now);
    // The batch's size: entries finished, running and still waiting.
    void setTotal(int entries);
    void entryStarted(quint64 id, double now);
    // `position`: seconds of the input done; `duration`: the input's length,
    // 0 or less while unknown.
    void entryProgress(quint64 id, double position, double duration, double now);
    void entryFinished(quint64 id, JobState state, double now);
    // The entry left the list while converting: it no longer counts.
    void entryRemoved(quint64 id);

    // 0..1 for a running entry whose length is known, otherwise -1.
    double entryFraction(quint64 id) const;
    // Seconds of the entry's input done (0 for an unknown entry).
    double entryPosition(quint64 id) const;
    QList<quint64> runningEntries() const;
    // The batch's share done, 0..1; -1 before anything is known.
    double fraction() const;
    // Seconds of input encoded per second of wall time over the last
    // moments, all running encoders together; -1 while unknown.
    double speed(double now) const;
    // Seconds until the batch ends; -1 while unknown (no length known yet,
    // or no progress lately).
    double etaSeconds(double now) const;
    // Finished entries by state, in the order the states first came.
    const QList<QPair<JobState, int>> &counts() const { return m_counts; }

private:
    struct Entry
    {
        double position = 0;
        double duration = 0; // <= 0: unknown
        bool finished = false;
    };
    // An entry's share of the sums below, added or taken back; every change
    // to an entry goes through these, so no question walks the whole batch.
    void count(const Entry &e, int sign);
    void setEntry(quint64 id, const Entry &e);
    double meanDuration() const;
    double doneSeconds() const;
    double remainingSeconds() const;
    void sample(double now);

    QHash<quint64, Entry> m_entries;
    QSet<quint64> m_running; // unfinished entries: as many as encoders
    int m_total = 0;
    int m_finished = 0;
    QList<QPair<JobState, int>> m_counts;
    double m_positionSum = 0; // every entry's time done
    double m_durationSum = 0; // known lengths, and how many
    int m_durationCount = 0;
    double m_finishedDurations = 0;    // finished entries of known length
    int m_finishedBlank = 0;           // finished, length unknown, nothing done
    QList<double> m_finishedPositions; // finished, length unknown, some time done
    // (wall time, seconds of input done in the whole batch)
    std::deque<QPair<double, double>> m_samples;
};

// The batch's own seconds for BatchProgress: a steady clock that stands still
// while the run is paused, so a pause counts in neither speed nor time left.
// Steady: a suspend of the machine does not move it either.
class RunClock
{
public:
    void start();
    void setPaused(bool paused);
    bool isPaused() const { return m_pausedAt >= 0; }
    double now() const;

private:
    QElapsedTimer m_timer;
    qint64 m_pausedNs = 0;  // paused before, in total
    qint64 m_pausedAt = -1; // while paused: since when
};

// "2.3×"; "—" when unknown.
QString formatSpeed(double speed);
// "Finished — 12 OK, 1 Error, 2 Stopped" ("Finished" alone with no counts).
QString withCounts(const QString &word, const QList<QPair<JobState, int>> &counts);
