#pragma once

#include "convert/filters/filterchain.h"
#include "convert/format/cliprange.h"
#include "convert/jobs/jobstate.h"
#include "convert/run/runsettings.h"
#include "platform/processlauncher.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class InputProbe;
class PreviewRender;

// The PNG a preview of `inputPath` is written to: the output's name with
// the extension "png" ("clip.mp4" → "DEST/clip.png").
QString previewPathFor(const QString &destination, const QString &inputPath);

// Writes the preview of each input into the destination, one after the
// other: the command line's --preview. Each input is read with ffprobe
// first, so that its filters are built as a run would build them, and a
// time past its end is told as such.
class PreviewBatch : public QObject
{
    Q_OBJECT
public:
    struct Job
    {
        QStringList inputs;
        RunSettings settings; // its destination is where the pictures go
        FilterOptions filters;
        double at = 0;       // seconds, from the range's start
        ClipRange range;     // the part of each input its output would hold
        bool dryRun = false; // the commands only, nothing read or written
    };

    // Through the system's launcher.
    explicit PreviewBatch(QObject *parent = nullptr);
    PreviewBatch(Platform::ProcessLauncher &launcher, QObject *parent = nullptr);
    ~PreviewBatch() override;
    Q_DISABLE_COPY_MOVE(PreviewBatch)

    void setEncoderProgram(const QString &program) { m_encoder = program; }
    void setProbeProgram(const QString &program) { m_probe = program; }

    // False, after cannotStart(), when the destination cannot be made.
    bool start(const Job &job);
    // Ends the picture being made; the rest are not started.
    void stop();

signals:
    void cannotStart(const QString &message);
    // Each command as it is started (or, in a dry run, instead).
    void commandLine(const QString &text);
    // `state` Ok, Error or Stopped; `error` says why it is not Ok.
    void fileFinished(JobState state, const QString &input, const QString &output,
                      const QString &error);
    void finished(bool stopped);

private:
    // The job's time in the input: the range's start, and as far on.
    double inputTime() const { return m_job.range.from() + m_job.at; }
    void next();
    void onProbed(const InputFacts &facts);
    void render(const InputFacts &facts);
    void finishFile(JobState state, const QString &error);

    Platform::ProcessLauncher &m_launcher;
    QString m_encoder;
    QString m_probe;
    Job m_job;
    qsizetype m_next = 0;
    QString m_input;  // the file being worked on
    QString m_output; // its picture, once a name is held for it
    bool m_stopped = false;
    bool m_running = false;
    InputProbe *m_inputProbe = nullptr;
    PreviewRender *m_render = nullptr;
};
