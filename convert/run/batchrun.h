#pragma once

#include "convert/encoder/boundedlog.h"
#include "convert/jobs/jobsource.h"
#include "convert/run/inputneeds.h"
#include "convert/run/runsettings.h"
#include "convert/run/errorboxqueue.h"
#include "convert/output/outputnames.h"
#include "convert/encoder/progress.h"
#include "platform/processlauncher.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringDecoder>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class OpenH264Support;
class ContainerDefaults;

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
        // Shows a failed entry's log (without the command line); may block.
        // Never called again while a call is still open.
        std::function<void(const QString &log)> showError;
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
    void setEncoderProgram(const QString &program) { m_encoder = program; }
    QString encoderProgram() const { return m_encoder; }
    // Default: ffprobe beside the program, otherwise on PATH.
    void setProbeProgram(const QString &program) { m_probeProgram = program; }
    // When set, the commands are only shown (entryCommand), never run.
    void setDryRun(bool dryRun) { m_dryRun = dryRun; }
    // For tests: how long an encoder may be silent (default kEncoderSilenceLimit).
    void setSilenceLimit(std::chrono::milliseconds limit) { m_silenceLimit = limit; }

    // Starts a run; false when the list is empty, a run is going on, or the
    // destination folder is missing and cannot be created (cannotStart).
    bool start();
    // Ends every running encoder, removes their partial outputs, marks those
    // entries "Stopped" and ends the run. Returns at once.
    void stop();
    // Like stop(), but returns only once the encoders have ended.
    void stopNow();
    bool isRunning() const { return m_running; }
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
    void countsChanged(int done, int total, int running);
    void entryFinished(quint64 id, const QString &status, const QString &inputPath,
                       const QString &outputPath);
    void runFinished(bool stopped);

private:
    struct Entry;

    void scheduleFill();
    void fill();
    bool startNext(const RunSettings &settings);
    // The entry's output is there already and the settings say to skip it.
    void endExisting(quint64 id, const QString &input, const QString &existing);
    void launch(quint64 id);
    // Reads the entry's input with ffprobe, then launches it.
    void probeInput(quint64 id);
    void onOutput(Entry &entry);
    void watchSilence(Entry &entry);
    void onEncoderEnded(quint64 id, bool started);
    // Checks a cleanly ended encoder's output, then puts it in place.
    void checkOutput(quint64 id);
    void onFullCheckEnded(quint64 id, bool ok, const QString &sentence);
    void completeEntry(quint64 id, bool cleanExit);
    void stopChecksNow();
    void endEntry(quint64 id, const QString &status);
    // An entry ended by a stop: its partial output goes, its status says so.
    void endStopped(quint64 id);
    // Forgets the entry; unless it ended OK, what it wrote under its name goes too.
    void drop(quint64 id, bool keepOutput = false);
    void emitCounts();
    void finish(bool stopped);
    Entry *find(quint64 id) const;
    RunSettings settings() const;

    JobSource &m_source;
    Hooks m_hooks;
    Platform::ProcessLauncher &m_launcher;
    QString m_encoder;
    QString m_probeProgram;   // ffprobe, for the full check
    QString m_decoderProgram; // ffmpeg, for the full check, whatever the encoder is
    bool m_dryRun = false;
    std::chrono::milliseconds m_silenceLimit = kEncoderSilenceLimit;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_fillQueued = false;
    ErrorBoxQueue m_errorBoxes;
    OpenH264Support *m_openH264 = nullptr;
    ContainerDefaults *m_containerDefaults = nullptr; // for copying streams
    quint64 m_lastStarted = 0;
    int m_done = 0;
    std::vector<std::unique_ptr<Entry>> m_entries; // started, not yet ended
    OutputNames m_names;
    BoundedLog m_log;
    QStringList m_removed; // leftovers of dead runs, told once the run has started
    // Plain names the run's entries wanted and the outputs they were given:
    // a fresh output is neither skipped as done nor replaced.
    QSet<QString> m_claimed;
    // Folders below the destination (a kept tree) already rid of dead runs' leftovers.
    QSet<QString> m_cleanedFolders;
};
