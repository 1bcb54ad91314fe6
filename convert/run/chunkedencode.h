#pragma once

#include "convert/chunks/chunkplan.h"
#include "convert/command/encoderequest.h"
#include "convert/encoder/boundedlog.h"
#include "convert/encoder/encoderexit.h"
#include "convert/encoder/progress.h"
#include "convert/output/chunkfolder.h"
#include "convert/run/readyparts.h"
#include "platform/processlauncher.h"

#include <QObject>
#include <QPointer>
#include <QStringDecoder>

#include <optional>
#include <vector>

// How a chunked entry is set up: its whole-file request (its output the
// partial output), the programs, and where the chunks are kept.
struct ChunkedSetup
{
    EncodeRequest request;
    QString encoder;
    QString probe;
    QString plainOutput; // the output's name as the entry wanted it
    int setting = kChunksOff;
    int encoderSlots = 1;
    double shortestSeconds = kShortestChunkSeconds;
    std::optional<ReadyParts> ready; // encoded elsewhere: only joined
};

// One entry encoded in chunks: the input's frames are read, the chunks
// planned; each chunk's picture and the whole sound are encoded as jobs of
// their own, each on a slot of the run's, then joined with the concat
// demuxer into the partial output. A chunk finished earlier (a run that
// died) is checked and used instead of encoded again.
class ChunkedEncode : public QObject
{
    Q_OBJECT
public:
    ChunkedEncode(Platform::ProcessLauncher &launcher, ChunkedSetup setup, QObject *parent);
    ~ChunkedEncode() override;
    Q_DISABLE_COPY_MOVE(ChunkedEncode)

    // Reads the input's frames; planned() follows.
    void start();
    // The encoders running, and whether a job waits for a slot.
    int slotsHeld() const;
    bool wantsSlot() const;
    // The run lends one more slot.
    void grantSlot();
    // Ends every process; finished(false) follows once they have ended.
    void stop(Platform::LaunchedProcess::StopWait wait);
    // Removes the chunks and the folder.
    void removeFiles();

signals:
    // 0: the input stays one encode (too short, or nothing to cut at).
    void planned(int chunks);
    // A job waits for a slot, or one was given back.
    void slotsChanged();
    void logText(const QString &text);
    void progressMoved(double position, double duration);
    // The join's own output, for the check, and the time it reached.
    void finished(bool ok, const QString &joinOutput, double joinPosition);

private:
    struct Job
    {
        enum class Kind { Picture, Sound, Join };
        Kind kind = Kind::Picture;
        int chunk = -1; // into m_chunks; -1 for the sound and the join
        QString key;
        QPointer<Platform::LaunchedProcess> process;
        BoundedLog log;
        QStringDecoder decoder{QStringDecoder::Utf8};
        ProgressTracker progress;
        bool kept = false;       // found finished: read through before it is trusted
        bool validating = false; // being read through
        QByteArray answer;       // the reading's
        bool done = false;
        bool running = false;
        QString path; // a part encoded elsewhere
    };

    void onProbed(bool started);
    void plan(const QList<ChunkFrame> &frames);
    void useReadyParts();
    QString partPath(const Job &job) const;
    EncodeRequest partRequest(const Job &job) const;
    void fillSlots();
    void launch(Job &job);
    void startProcess(Job &job, const QString &program, const QStringList &arguments);
    void onJobOutput(Job &job);
    void onJobEnded(Job &job, bool started);
    void onValidated(Job &job, bool ok);
    void fail(Job &job, const QString &why);
    void join();
    void reportProgress();
    QString jobName(const Job &job) const;
    void endWith(bool ok, const QString &output, double position);
    // The probe's and the jobs' processes still running.
    QList<Platform::LaunchedProcess *> processes() const;

    Platform::ProcessLauncher &m_launcher;
    const ChunkedSetup m_setup;
    QPointer<Platform::LaunchedProcess> m_probe;
    QByteArray m_probeAnswer;
    QList<ChunkRange> m_chunks;
    std::vector<std::unique_ptr<Job>> m_jobs;
    std::unique_ptr<Job> m_join;
    std::optional<ChunkFolder> m_folder;
    int m_slots = 1; // the entry's own, and those lent
    double m_duration = -1;
    bool m_stopping = false;
    bool m_failed = false;
    bool m_ended = false;
};
