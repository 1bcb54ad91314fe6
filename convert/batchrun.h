#pragma once

#include "convert/filterchain.h"
#include "convert/jobindex.h"
#include "convert/outputnaming.h"
#include "convert/progress.h"

#include <QObject>
#include <QPointer>
#include <QStringDecoder>

#include <functional>
#include <optional>

class QProcess;

// The job list as the run sees it: entries in order, and their status cells.
class JobSource
{
public:
    virtual ~JobSource() = default;
    virtual const JobIndex &jobs() const = 0;
    // Writes the status cell; does nothing for an entry that is gone.
    virtual void setStatus(quint64 id, const QString &status) = 0;
    virtual void clearStatuses() = 0;
};

// The settings a run reads afresh for every file.
struct RunSettings
{
    QString destination;
    QString profile = QStringLiteral("MP4");
    bool openH264 = true;
    bool showErrors = true;
    // The absolute folder a relative destination is taken from.
    QString relativeBase = {};
};

// One batch run over the job list: for every entry, top to bottom, one
// encoder process, judged by the output file it leaves. The encoder runs
// asynchronously so the caller's event loop keeps going; between files the
// settings and the list are read afresh.
class BatchRun : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<RunSettings()> settings;
        std::function<TFilterChain()> filterSource; // may be empty: no filters
        // Shows a failed entry's log (without the command line); may block.
        std::function<void(const QString &log)> showError;
    };

    BatchRun(JobSource &source, Hooks hooks, QObject *parent = nullptr);
    ~BatchRun() override;
    Q_DISABLE_COPY_MOVE(BatchRun)

    // Default: ffmpeg beside the program, otherwise on PATH.
    void setEncoderProgram(const QString &program) { m_encoder = program; }
    QString encoderProgram() const { return m_encoder; }
    // When set, the command is only shown (entryCommand), never run.
    void setDryRun(bool dryRun) { m_dryRun = dryRun; }

    // Starts a run; false when the list is empty, a run is going on, or the
    // destination folder is missing and cannot be created (cannotStart).
    bool start();
    // Ends the encoder, removes the current partial output, marks the entry
    // "Stopped" and ends the run. Returns at once.
    void stop();
    // Like stop(), but returns only once the encoder has ended.
    void stopNow();
    bool isRunning() const { return m_running; }
    // The current (or last) entry's log: the command, then the encoder's output.
    const QString &log() const { return m_log; }

signals:
    // The run did not start: one message naming the folder and the reason.
    void cannotStart(const QString &message);
    void runStarted();
    void entryStarting(quint64 id, const QString &outputFileName, int number, int total);
    void entryCommand(quint64 id, const QString &commandText);
    void logReset(const QString &firstLine);
    void logAppended(const QString &text);
    // 0..1, or -1 while unknown.
    void progressChanged(double fraction);
    void entryFinished(quint64 id, const QString &status, const QString &inputPath,
                       const QString &outputPath);
    void runFinished(bool stopped);

private:
    void probeThenNext();
    void next();
    void launch();
    void onOutput();
    void onEncoderEnded(bool started);
    void finish(bool stopped);
    void endEntry(const QString &status);
    void dropReservation();

    JobSource &m_source;
    Hooks m_hooks;
    QString m_encoder;
    bool m_dryRun = false;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_haveLibopenh264 = false;
    quint64 m_currentId = 0;
    QString m_currentInput;
    RunSettings m_settings; // read once per entry, for the name and the command
    QString m_output;
    std::optional<OutputReservation> m_reservation;
    QString m_entryError; // why the entry cannot be converted at all
    int m_done = 0;
    QString m_log;
    QPointer<QProcess> m_process;
    QStringDecoder m_decoder;
    ProgressTracker m_progress;
};
