#pragma once

#include "convert/command/encodercommand.h"
#include "convert/command/streamplan.h"
#include "convert/encoder/boundedlog.h"
#include "convert/encoder/progress.h"
#include "convert/filters/filterchain.h"
#include "convert/filters/filterfields.h"
#include "convert/format/inputfacts.h"
#include "convert/jobs/jobsource.h"
#include "convert/output/outputnames.h"
#include "convert/output/partialoutput.h"
#include "convert/run/readyparts.h"
#include "convert/run/runsettings.h"
#include "platform/processlauncher.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class ChunkedEncode;
class EncoderFacts;
class FullCheck;
class InputProbe;
class TargetAttempts;

// What every entry of a run uses and the run sets up: the programs, the
// encoder's facts, the list, and the names the entries have taken.
struct EntryTools
{
    EntryTools(Platform::ProcessLauncher &launcher, EncoderFacts &facts, JobSource &source)
        : launcher(launcher), facts(facts), source(source)
    {
    }

    Platform::ProcessLauncher &launcher;
    EncoderFacts &facts;
    JobSource &source;
    QString encoder;
    QString probeProgram;   // ffprobe, for the input and the full check
    QString decoderProgram; // ffmpeg, for the full check, whatever the encoder is
    bool dryRun = false;
    std::chrono::milliseconds silenceLimit = kEncoderSilenceLimit;
    double shortestChunkSeconds = kShortestChunkSeconds;
    std::function<FilterChain()> filterSource;
    std::function<FilterOptions()> filterOptions;
    // Names the run's entries hold. Plain names the entries wanted and the
    // outputs they were given: a fresh output is neither skipped as done
    // nor replaced.
    OutputNames names;
    QSet<QString> claimed;
    // Folders below the destination (a kept tree) already rid of dead runs' leftovers.
    QSet<QString> cleanedFolders;
    // Inputs whose chunks a plan's tasks encoded: they are only joined.
    QHash<QString, ReadyParts> readyParts;
};

// How an entry's life ended.
enum class EntryEnd {
    NotStarted, // stopped, or removed from the list, before its encoder started
    DryRun,     // its command was shown, not run
    Ended,      // with a state: Ok, Error or Stopped
};

// One entry of a run from its start to its end: where its output goes, its
// input read when the command needs it, the encoder, the check of the
// output, and the output put in place or removed.
class EntryRun : public QObject
{
    Q_OBJECT
public:
    EntryRun(EntryTools &tools, quint64 id, const QString &input, const RunSettings &settings,
             QObject *parent);
    ~EntryRun() override;
    Q_DISABLE_COPY_MOVE(EntryRun)

    // Picks the output's name; false when the output is there already and
    // the settings say to skip the entry (existingOutput names it).
    bool plan(const QString &destination);
    // Reads what it needs, then runs the encoder; ends with ended().
    void start();
    // Ends the encoder, the check or the probe under way: at once, or once
    // they have ended. The entry then ends Stopped.
    void stop(Platform::LaunchedProcess::StopWait wait);
    // An entry whose encoder has not started ends now.
    void abandonUnstarted();
    // Holds the encoder where it is, its work kept, and starts no other
    // until unpaused; nothing runs out meanwhile.
    void setPaused(bool paused);
    // Removes what the entry wrote, its output too unless `keepOutput`.
    void removeFiles(bool keepOutput);

    quint64 id() const { return m_id; }
    const QString &input() const { return m_input; }
    const QString &output() const { return m_output; }
    const QString &existingOutput() const { return m_existing; }
    const RunSettings &settings() const { return m_settings; }
    const BoundedLog &log() const { return m_log; }
    // Encoder slots of the run the entry holds: one, more while its chunks
    // run at once.
    int slotsHeld() const;
    // A chunk of the entry waits for a slot.
    bool wantsSlot() const;
    void grantSlot();

signals:
    void notice(const QString &text);
    void commandShown(quint64 id, const QString &commandText);
    void logReset(quint64 id, const QString &firstLine);
    void logAppended(quint64 id, const QString &text);
    void progressChanged(quint64 id, double fraction);
    void progressMoved(quint64 id, double position, double duration);
    void checking(quint64 id);
    // What the output leaves out of the input, and why: one line.
    void leftOut(quint64 id, const QString &note);
    void ended(EntryEnd how, JobState state);
    // The slots the entry wants or holds have changed.
    void slotsChanged();

private:
    // The output's name by the run's pattern; empty for the input's own.
    QString patternFileName();
    bool askEncoderFacts();
    EncodeRequest request(const FilterOptions &filterOptions) const;
    void showCommand(const EncodeRequest &request, const EncoderCommand &command);
    void launch(const EncoderCommand &command);
    // The next encode of a target size: its second pass, or again at another rate.
    void encodeAgain(const EncodeRequest &request);
    bool chunkable(const EncodeRequest &request, const FilterOptions &filterOptions) const;
    void launchChunked(const EncodeRequest &request, const EncoderCommand &command);
    void onChunkedEnded(bool ok, const QString &joinOutput, double joinPosition);
    void appendLog(const QString &text);
    void onOutput();
    void onEncoderEnded(bool started);
    void checkOutput(const QString &output, double duration, double position);
    void onCheckEnded(bool ok, const QString &sentence);
    void complete(bool cleanExit);
    void end(JobState state);

    EntryTools &m_tools;
    const quint64 m_id;
    const QString m_input;
    const RunSettings m_settings; // read once, for the name and the command
    QString m_output;
    QString m_existing; // the output found there, for an entry skipped
    std::optional<OutputReservation> m_reservation;
    std::optional<PartialOutput> m_partial;
    QString m_error; // why the entry cannot be converted at all
    BoundedLog m_log;
    QPointer<Platform::LaunchedProcess> m_process;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    ProgressTracker m_progress;
    QTimer m_silence; // runs out when the encoder has said nothing for too long
    bool m_hung = false;
    bool m_stopping = false;
    bool m_ended = false;
    std::unique_ptr<FullCheck> m_check;       // while the output is checked in full
    QPointer<InputProbe> m_probe;             // while the input is read before its command
    std::optional<InputFacts> m_facts;        // once read: what the input holds
    const ClipRange m_range;                  // read once, as the settings are
    std::unique_ptr<TargetAttempts> m_target; // with a target size: its encodes
    bool m_paused = false;
    std::optional<EncoderCommand> m_held; // to launch once the run goes on
    QString m_plain;                      // the output's name as the entry wanted it
    QPointer<ChunkedEncode> m_chunked;    // while the input is encoded in chunks
    PlannedStreams m_planned;             // what the output should hold
};
