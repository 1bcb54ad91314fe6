#pragma once

#include "convert/format/inputfacts.h"
#include "platform/processlauncher.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <optional>

// ffprobe's arguments for the facts of one input, answered as JSON.
QStringList inputProbeArguments(const QString &inputPath);
// Reads that answer; `known` stays false when it is not one.
InputFacts parseInputFacts(const QByteArray &ffprobeJson);
// ffprobe's arguments for the first video key frame at or before `seconds`
// (where a seek to it lands), answered as its time on the first line.
QStringList keyFrameProbeArguments(const QString &inputPath, double seconds);
// Whether that answer is a key frame at `seconds`, within half a frame.
bool isKeyFrameAt(const QByteArray &answer, double seconds, double frameRate);

// Reads one input's facts at once, waiting for ffprobe (for a name that must
// be known before the entry starts); not known when it fails or takes long.
InputFacts probeInputNow(Platform::ProcessLauncher &launcher, const QString &probeProgram,
                         const QString &inputPath);

// Reads one input's facts with ffprobe through a launcher, without blocking
// the caller's thread. Ends with exactly one done(), also when ffprobe cannot
// run, answers nonsense, takes too long or is stopped (facts not known).
class InputProbe : public QObject
{
    Q_OBJECT
public:
    InputProbe(Platform::ProcessLauncher &launcher, QObject *parent = nullptr);
    // A probe still running is killed.
    ~InputProbe() override;
    Q_DISABLE_COPY_MOVE(InputProbe)

    // With `keyFrameAt`, also asks whether a video key frame stands there
    // (InputFacts::startsOnKeyFrame).
    void start(const QString &probeProgram, const QString &inputPath,
               std::optional<double> keyFrameAt = {});
    // Ends the probe; done() follows once ffprobe has ended.
    void stop();
    // Like stop(), but done() has come when it returns.
    void stopNow();

    // An answer past this is no answer: a file with thousands of streams.
    static constexpr qsizetype kMostAnswerBytes = 4 * 1024 * 1024;

signals:
    void done(const InputFacts &facts);

private:
    void launch(const QStringList &arguments);
    void onEnded(bool started);

    Platform::ProcessLauncher &m_launcher;
    QPointer<Platform::LaunchedProcess> m_process;
    QByteArray m_answer;
    bool m_overlong = false;
    bool m_stopped = false;
    QTimer m_limit;
    QString m_program;
    QString m_input;
    std::optional<double> m_keyFrameAt;
    std::optional<InputFacts> m_facts; // once the first answer came, while the key frame is asked
};
