#pragma once

#include "convert/checks/decodedlengths.h"
#include "convert/checks/quickcheck.h"
#include "convert/command/streamplan.h"
#include "platform/processlauncher.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

// What the full check of one output needs to know.
struct FullCheckRequest
{
    QString probeProgram;   // ffprobe
    QString decoderProgram; // ffmpeg
    QString path;           // the output, still under its hidden name
    bool needVideo = false;
    bool needAudio = false;
    double inputDuration = -1; // negative when unknown
    // What the command put into the output; checked when known.
    PlannedStreams planned;
    // Full: the output is decoded whole after ffprobe has opened it. Quick
    // only opens it, to count its streams and read their lengths.
    bool decode = true;
};

// What ffprobe says about an output.
struct ProbeFacts
{
    bool video = false;
    bool audio = false;
    double duration = -1; // negative when not stated
    int videoStreams = 0;
    int subtitles = 0;
    int attachments = 0;
    // Each sound track's own length, in the output's order; negative when
    // not stated (the whole file's then counts).
    QList<double> audioDurations;
    // Each sound track's language tag, in the same order; empty when none.
    QStringList audioLanguages;
};

QStringList probeArguments(const QString &path);
QStringList decodeArguments(const QString &path);
// Reads ffprobe's "key=value" lines in [STREAM] and [FORMAT] sections
// (streams' codec_type and duration, the format's duration).
ProbeFacts parseProbeOutput(QStringView text);
// `opened`: ffprobe exited 0; `errors`: what it printed besides its answer.
CheckVerdict judgeProbe(bool opened, const ProbeFacts &facts, const FullCheckRequest &request,
                        QStringView errors);
// Whether the output holds every stream planned, each sound track as long
// as its input's; the verdict's sentence names the first that is not.
CheckVerdict judgePlannedStreams(const ProbeFacts &facts, const PlannedStreams &planned);
// Any message of a decode at level "error", or a failed exit, fails the output.
CheckVerdict judgeDecode(bool cleanExit, QStringView messages);
// Whether the decoded picture and each decoded sound track last as long as
// the input's (the range's), within the tolerance; the sentence names the
// first that does not, a sound track by its number and language
// (`audioLanguages`, from the probe). Subtitles are not measured: their last
// cue ends where the talk does, not where the film does; the probe counts them.
CheckVerdict judgeDecodedLengths(const QList<DecodedLengths::Stream> &decoded,
                                 const FullCheckRequest &request,
                                 const QStringList &audioLanguages);

// Opens the output with ffprobe, then decodes it whole, one process after
// the other through the launcher the encoder ran with, so the caller's event
// loop keeps going. Ends with exactly one finished().
class FullCheck : public QObject
{
    Q_OBJECT
public:
    FullCheck(Platform::ProcessLauncher &launcher, FullCheckRequest request,
              QObject *parent = nullptr);
    // A check still running is killed.
    ~FullCheck() override;
    Q_DISABLE_COPY_MOVE(FullCheck)

    void start();
    // Asks the running step to end, killing it after a grace period;
    // finished() follows once it has, with no sentence.
    void stop();
    // Like stop(), but returns only once the step has ended.
    void stopNow();
    // Holds the running step's process group where it is (and a step due to
    // start, until unpaused), as a paused batch holds its encoders.
    void setPaused(bool paused);

signals:
    // Text for the entry's log: each step's command, and what it printed.
    void logText(const QString &text);
    void finished(const CheckVerdict &verdict);

private:
    enum class Step { Probe, Decode };
    void launchStep(Step step);
    void readStep(Platform::LaunchedProcess &process);
    void onStepEnded(bool started);

    Platform::ProcessLauncher &m_launcher;
    FullCheckRequest m_request;
    Step m_step = Step::Probe;
    QPointer<Platform::LaunchedProcess> m_process;
    QByteArray m_output;
    DecodedLengths m_lengths;
    QStringList m_audioLanguages; // from the probe, for the decode's sentence
    bool m_stopping = false;
    bool m_paused = false;
    std::optional<Step> m_held; // due to start once unpaused
};
