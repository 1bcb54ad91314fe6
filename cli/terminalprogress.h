#pragma once

#include "convert/jobs/jobstate.h"
#include "convert/run/batchprogress.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

// The progress line on a terminal's standard error, rewritten in place as the
// batch run reports, and the closing line with the counts. Shows nothing
// when `shown` is false, and follows nothing in a dry run, where nothing runs.
class TerminalProgress : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminalProgress)
public:
    TerminalProgress(bool shown, bool dryRun, bool manyAtOnce, QObject *parent = nullptr);

    void runStarted();
    void entryStarting(quint64 id, const QString &name);
    void countsChanged(int done, int total, int running);
    void entryProgress(quint64 id, double position, double duration);
    void entryChecking(quint64 id);
    // Clears the line for the report line that follows.
    void entryFinished(quint64 id, JobState state);
    void runFinished(bool stopped);
    // The run is held: its time stands still, and the line says so, in
    // place when the program goes on (a key), on a line of its own when it
    // stops (Ctrl-Z) and the shell writes below.
    void setPaused(bool paused, bool inPlace = false);
    bool isShown() const { return m_shown; }

private:
    double now() const;
    void showLine();

    const bool m_shown;
    const bool m_dryRun;
    // Several encoders: one form of counts throughout, not one that flips
    // whenever an encoder ends before the next begins.
    const bool m_manyAtOnce;
    QHash<quint64, QString> m_names; // of the entries converting now
    QSet<quint64> m_checking;        // of those, the ones whose output is checked in full
    quint64 m_shownId = 0;           // the entry the line shows
    bool m_pausedInPlace = false;
    int m_done = 0;
    int m_total = 0;
    int m_running = 0;
    BatchProgress m_progress;
    RunClock m_clock;    // paused time left out
    QTimer m_stallWatch; // the estimate must move on while the encoders say nothing
};
