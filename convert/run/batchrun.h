#pragma once

#include "convert/encoder/boundedlog.h"
#include "convert/jobs/jobsource.h"
#include "convert/run/entryrun.h"
#include "convert/run/runsettings.h"
#include "platform/processlauncher.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>

#include <chrono>
#include <functional>
#include <vector>

class EncoderFacts;

// One batch run over the job list: entries start in list order, each with its
// own encoder process, judged by the output file it leaves; up to
// RunSettings::jobs of them run at once. The encoders run asynchronously so
// the caller's event loop keeps going; before each entry starts the settings
// and the list are read afresh.
class BatchRun : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<RunSettings()> settings;
        std::function<FilterChain()> filterSource; // may be empty: no filters
        // When set, used instead of filterSource: the chain is built for each
        // entry, from its input's facts when the options need them.
        std::function<FilterOptions()> filterOptions = {};
    };

    // Encoders run through the system's launcher.
    BatchRun(JobSource &source, Hooks hooks, QObject *parent = nullptr);
    BatchRun(JobSource &source, Hooks hooks, Platform::ProcessLauncher &launcher,
             QObject *parent = nullptr);
    ~BatchRun() override;
    Q_DISABLE_COPY_MOVE(BatchRun)

    // Default: ffmpeg beside the program, otherwise on PATH.
    void setEncoderProgram(const QString &program) { m_tools.encoder = program; }
    QString encoderProgram() const { return m_tools.encoder; }
    // Default: ffprobe beside the program, otherwise on PATH.
    void setProbeProgram(const QString &program) { m_tools.probeProgram = program; }
    // When set, the commands are only shown (entryCommand), never run.
    void setDryRun(bool dryRun) { m_tools.dryRun = dryRun; }
    // For tests: how long an encoder may be silent (default kEncoderSilenceLimit).
    void setSilenceLimit(std::chrono::milliseconds limit) { m_tools.silenceLimit = limit; }
    // Inputs whose chunks were encoded elsewhere: the run only joins them.
    void setReadyParts(const QHash<QString, ReadyParts> &parts) { m_tools.readyParts = parts; }

    // Starts a run; false when the list is empty, a run is going on, or the
    // destination folder is missing and cannot be created (cannotStart).
    bool start();
    // Ends every running encoder, removes their partial outputs, marks those
    // entries Stopped and ends the run. Returns at once.
    void stop();
    // Like stop(), but returns only once the encoders have ended.
    void stopNow();
    bool isRunning() const { return m_running; }
    // Pausing holds every running encoder where it is (its process group
    // stopped, its work kept) and starts no other entry; the run does not end
    // while paused, however long that lasts. Unpausing goes on from there.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    // The window has closed the error box it was asked for: the next waiting
    // one is asked for, or the run goes on.
    void resume();
    // The log of the entry that ended last: the command, then the encoder's
    // output (its tail only, when there is a great deal of it).
    QString log() const { return m_log.text(); }
    // The output each started entry is being written to, by entry id.
    QHash<quint64, QString> runningOutputs() const;

signals:
    // The run did not start: one message naming the folder, or the filter
    // field, and the reason.
    void cannotStart(const QString &message);
    void runStarted();
    // A line for the run's log outside any entry, such as what was cleaned up.
    void notice(const QString &text);
    // `number` counts the entries started so far, `total` adds those still to come.
    void entryStarting(quint64 id, const QString &outputFileName, int number, int total);
    void entryCommand(quint64 id, const QString &commandText);
    void logReset(quint64 id, const QString &firstLine);
    void logAppended(quint64 id, const QString &text);
    // The entry's share done, 0..1, or -1 while unknown.
    void progressChanged(quint64 id, double fraction);
    // Seconds of the entry's input done, and its length (-1 while unknown).
    void entryProgress(quint64 id, double position, double duration);
    // The encoder is done and the full check of its output has begun.
    void entryChecking(quint64 id);
    // What an entry's output leaves out of its input, and why.
    void entryNote(quint64 id, const QString &note);
    void countsChanged(int done, int total, int running);
    void entryFinished(quint64 id, JobState state, const QString &inputPath,
                       const QString &outputPath);
    // A failed entry's log (without the command line), to be shown when the
    // settings ask for error boxes. No entry starts until resume() is called
    // (those running go on); further failures wait their turn meanwhile.
    void errorToShow(quint64 id, const QString &log);
    void runFinished(bool stopped);
    void pausedChanged(bool paused);

private:
    void scheduleFill();
    void fill();
    bool startNext(const RunSettings &settings);
    void watch(EntryRun *entry);
    // The entry's output is there already and the settings say to skip it.
    void endExisting(quint64 id, const QString &input, const QString &existing);
    void onEntryEnded(EntryRun *entry, EntryEnd how, JobState state);
    void askToShowError(quint64 id, const QString &log);
    void emitCounts();
    void stopEntries(Platform::LaunchedProcess::StopWait wait);
    void finish(bool stopped);
    RunSettings settings() const;

    JobSource &m_source;
    Hooks m_hooks;
    EncoderFacts *m_facts;
    EntryTools m_tools;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_fillQueued = false;
    bool m_showingError = false;
    bool m_paused = false;
    QList<QPair<quint64, QString>> m_errorsWaiting;
    quint64 m_lastStarted = 0;
    int m_done = 0;
    std::vector<EntryRun *> m_entries; // started, not yet ended
    BoundedLog m_log;
    QStringList m_removed; // leftovers of dead runs, told once the run has started
};
