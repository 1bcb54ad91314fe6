#pragma once

#include "cli/terminalprogress.h"
#include "convert/jobs/plainjoblist.h"
#include "convert/run/batchrun.h"

#include <QHash>
#include <QObject>
#include <QSet>

// The batch run of the command line: the report on standard output, the
// progress on the terminal, messages on standard error, and the exit code.
// In a watch the run may start again whenever files arrive.
class CliRun : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CliRun)
public:
    struct Setup
    {
        RunSettings settings;
        FilterOptions filters;
        bool dryRun = false;
        bool watching = false;
    };
    CliRun(PlainJobList &jobs, const Setup &setup, QObject *parent = nullptr);

    // Starts the run over the jobs as they are now; false when it cannot.
    bool start();
    // A file arrived in a watched folder: it is converted in this run, or
    // in a new one. False when a new one could not start.
    bool addWatchedFile(const QString &path, const QString &sourceFolder);
    // SIGINT or SIGTERM: the run stops; a watch with no run going on ends.
    void interrupt();
    // SIGTSTP and SIGCONT: every encoder is held, or goes on.
    void setPaused(bool paused);
    // A key on the terminal: the run is held, or goes on, and the program
    // keeps running.
    void togglePause();
    int exitCode() const { return m_allOk ? 0 : 1; }

private:
    void connectProgress();
    void connectMessages();
    void entryFinished(quint64 id, JobState state, const QString &input, const QString &output);
    void runFinished(bool stopped);
    void hold(bool paused, bool inPlace);

    PlainJobList &m_jobs;
    const bool m_dryRun;
    const bool m_watching;
    const bool m_showErrors;
    TerminalProgress m_progress;
    QSet<quint64> m_reported;
    QHash<quint64, QString> m_notes; // what an entry's output leaves out
    bool m_allOk = true;
    // Last, so that it goes first: nothing it does on the way out may reach
    // the members above once they are gone.
    BatchRun m_run;
};
