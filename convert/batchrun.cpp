#include "convert/batchrun.h"

#include "convert/encodercommand.h"
#include "convert/encoderprobe.h"
#include "convert/outputnaming.h"
#include "convert/profiles.h"
#include "platform/childprocess.h"
#include "platform/programpaths.h"

#include <QFile>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}
// A bound for a mistyped setting, far above any machine's processors.
constexpr int kMostJobs = 256;
constexpr int kDryRunTurn = 256;
} // namespace

struct BatchRun::Entry
{
    quint64 id = 0;
    QString input;
    QString output;
    QString log;
    QPointer<QProcess> process;
    QStringDecoder decoder{QStringDecoder::Utf8};
    ProgressTracker progress;
};

BatchRun::BatchRun(JobSource &source, Hooks hooks, QObject *parent)
    : QObject(parent), m_source(source), m_hooks(std::move(hooks))
{
    m_encoder = Platform::findProgram(QStringLiteral("ffmpeg"));
    if (m_encoder.isEmpty())
        m_encoder = QStringLiteral("ffmpeg");
}

BatchRun::~BatchRun()
{
    for (const auto &entry : m_entries) {
        if (QProcess *process = entry->process) {
            process->disconnect(this);
            process->kill();
            process->waitForFinished(3000);
        }
    }
}

RunSettings BatchRun::settings() const
{
    return m_hooks.settings ? m_hooks.settings() : RunSettings{};
}

BatchRun::Entry *BatchRun::find(quint64 id) const
{
    for (const auto &entry : m_entries)
        if (entry->id == id)
            return entry.get();
    return nullptr;
}

bool BatchRun::start()
{
    if (m_running || m_source.jobs().size() == 0)
        return false;
    m_running = true;
    m_stopRequested = false;
    m_lastStarted = 0;
    m_source.jobs().setRunMark(0);
    m_done = 0;
    m_names.clear();
    m_errorQueue.clear();
    // Looked up afresh for every run: the encoder may have been replaced.
    m_haveLibopenh264.reset();
    emit runStarted();
    m_source.clearStatuses();
    scheduleFill();
    return true;
}

void BatchRun::scheduleFill()
{
    if (m_fillQueued)
        return;
    m_fillQueued = true;
    QTimer::singleShot(0, this, &BatchRun::fill);
}

void BatchRun::fill()
{
    m_fillQueued = false;
    if (!m_running)
        return;
    bool listDone = false;
    if (!m_stopRequested && !m_inErrorBox) {
        const RunSettings current = settings();
        const auto limit = size_t(m_dryRun ? 1 : std::clamp(current.jobs, 1, kMostJobs));
        // A dry run goes through many entries per turn of the event loop,
        // yet returns to it now and then (Ctrl-C, repaints).
        int turn = m_dryRun ? kDryRunTurn : kMostJobs;
        while (m_entries.size() < limit && turn-- > 0) {
            if (!startNext(current)) {
                listDone = true;
                break;
            }
        }
    }
    // An open error box holds the run, not its end: it resumes when the box closes.
    if (m_entries.empty() && !m_inErrorBox && (listDone || m_stopRequested))
        finish(m_stopRequested);
}

bool BatchRun::startNext(const RunSettings &current)
{
    const JobIndex &jobs = m_source.jobs();
    const auto job = jobs.nextAfter(m_lastStarted);
    if (!job)
        return false;
    m_lastStarted = job->id;
    jobs.setRunMark(job->id);
    auto entry = std::make_unique<Entry>();
    entry->id = job->id;
    entry->input = job->path;
    entry->output = m_names.reserve(OutputPathFor(current.destination, job->path, current.profile));
    const QString name = fileNameOf(entry->output);
    m_entries.push_back(std::move(entry));
    const int started = m_done + int(m_entries.size());
    emit entryStarting(job->id, name, started, started + int(jobs.countAfterRunMark()));
    emitCounts();
    if (m_dryRun)
        launch(job->id); // nothing runs, so nothing to wait for
    else
        QTimer::singleShot(0, this, [this, id = job->id] { launch(id); });
    return true;
}

void BatchRun::launch(quint64 id)
{
    Entry *entry = find(id);
    if (!entry)
        return;
    if (m_stopRequested || !m_source.jobs().contains(id)) {
        // Stopped, or removed while waiting to start: nothing to convert.
        drop(id);
        return;
    }
    const RunSettings current = settings();
    const bool asksEncoder = current.openH264 && Profiles::takesH264(current.profile);
    if (asksEncoder && !m_haveLibopenh264) {
        askEncoder(id);
        return;
    }
    EncodeRequest request;
    request.inputPath = entry->input;
    request.outputPath = entry->output;
    request.profile = current.profile;
    request.openH264 = current.openH264;
    request.haveLibopenh264 = m_haveLibopenh264.value_or(false);
    if (m_hooks.filterSource)
        request.filters = m_hooks.filterSource();
    const EncoderCommand command = buildEncoderCommand(m_encoder, request);

    entry->log = command.text() + u'\n';
    emit logReset(id, command.text());
    emit entryCommand(id, command.text());
    if (m_dryRun) {
        ++m_done;
        m_log = entry->log;
        drop(id);
        return;
    }

    emit progressChanged(id, -1);
    auto *process = new QProcess(this);
    entry->process = process;
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setWorkingDirectory(Platform::programFolder());
    Platform::endChildWithParent(*process);
    connect(process, &QProcess::readyReadStandardOutput, this, [this, id] {
        if (Entry *e = find(id))
            onOutput(*e);
    });
    connect(process, &QProcess::finished, this, [this, id] { onEncoderEnded(id, true); });
    connect(process, &QProcess::errorOccurred, this, [this, id](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            onEncoderEnded(id, false);
    });
    process->start(command.program, command.arguments);
}

void BatchRun::askEncoder(quint64 waitingId)
{
    m_waitingForProbe << waitingId;
    if (m_probe)
        return;
    if (const auto known = EncoderProbe::cachedHasLibopenh264(m_encoder)) {
        m_haveLibopenh264 = *known;
    } else {
        m_probe = new EncoderProbe(this);
        connect(m_probe, &EncoderProbe::done, this, [this](bool has) {
            m_probe->deleteLater();
            m_haveLibopenh264 = has;
            for (const quint64 id : std::exchange(m_waitingForProbe, {}))
                launch(id);
        });
        m_probe->start(m_encoder);
        return;
    }
    for (const quint64 id : std::exchange(m_waitingForProbe, {}))
        launch(id);
}

void BatchRun::onOutput(Entry &entry)
{
    if (!entry.process)
        return;
    const QString text = entry.decoder.decode(entry.process->readAllStandardOutput());
    if (text.isEmpty())
        return;
    entry.log += text;
    emit logAppended(entry.id, text);
    const double before = entry.progress.fraction();
    entry.progress.feed(text);
    if (entry.progress.fraction() != before)
        emit progressChanged(entry.id, entry.progress.fraction());
}

void BatchRun::onEncoderEnded(quint64 id, bool started)
{
    Entry *entry = find(id);
    if (!entry || !entry->process)
        return;
    QProcess *process = entry->process;
    if (started)
        onOutput(*entry);
    entry->process = nullptr;
    QString tail = entry->decoder.decode(QByteArray()); // an unfinished character at the end
    if (!started)
        tail += QStringLiteral("The encoder could not be started: ") + process->errorString();
    tail += u'\n';
    entry->log += tail;
    emit logAppended(id, tail);
    process->disconnect(this);
    process->deleteLater();

    const QString input = entry->input;
    const QString output = entry->output;
    m_log = entry->log;
    const bool present = m_source.jobs().contains(id);
    if (m_stopRequested) {
        QFile::remove(output);
        drop(id);
        if (present)
            m_source.setStatus(id, QStringLiteral("Stopped"));
        emit entryFinished(id, QStringLiteral("Stopped"), input, output);
        return;
    }

    const bool ok = Platform::fileExists(output) && GetFileSize64(output) > 0;
    const QString status = ok ? QStringLiteral("OK") : QStringLiteral("Error");
    ++m_done;
    const QString errorText = m_log.mid(m_log.indexOf(u'\n') + 1);
    drop(id);
    if (present) {
        m_source.setStatus(id, status);
        emit entryFinished(id, status, input, output);
        if (!ok && settings().showErrors && m_hooks.showError)
            showErrorsInTurn(errorText);
    }
}

void BatchRun::drop(quint64 id)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [id](const auto &entry) { return entry->id == id; });
    if (it == m_entries.end())
        return;
    m_names.release((*it)->output);
    m_entries.erase(it);
    emitCounts();
    scheduleFill();
}

void BatchRun::showErrorsInTurn(const QString &log)
{
    m_errorQueue << log;
    // A box is open further up the stack: this one waits its turn there,
    // while the encoders still running go on in the box's event loop.
    if (m_inErrorBox)
        return;
    m_inErrorBox = true;
    while (!m_errorQueue.isEmpty())
        m_hooks.showError(m_errorQueue.takeFirst());
    m_inErrorBox = false;
    scheduleFill();
}

void BatchRun::emitCounts()
{
    const int running = int(m_entries.size());
    emit countsChanged(m_done, m_done + running + int(m_source.jobs().countAfterRunMark()),
                       running);
}

void BatchRun::stop()
{
    if (!m_running || m_stopRequested)
        return;
    m_stopRequested = true;
    for (const auto &entry : m_entries) {
        if (QPointer<QProcess> process = entry->process) {
            process->terminate();
            QTimer::singleShot(3000, this, [process] {
                if (process)
                    process->kill();
            });
        }
    }
    scheduleFill();
}

void BatchRun::stopNow()
{
    if (!m_running)
        return;
    m_stopRequested = true;
    QList<QPointer<QProcess>> processes;
    for (const auto &entry : m_entries)
        if (entry->process)
            processes << entry->process;
    for (const auto &process : std::as_const(processes))
        process->terminate();
    for (const auto &process : std::as_const(processes)) {
        // Waiting delivers finished(), which ends the entry and clears the pointer.
        if (process && !process->waitForFinished(3000) && process) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    // Entries not launched yet have no encoder to wait for.
    while (!m_entries.empty() && !m_entries.front()->process)
        drop(m_entries.front()->id);
    if (m_running && m_entries.empty())
        finish(true);
}

void BatchRun::finish(bool stopped)
{
    if (!m_running)
        return;
    m_running = false;
    emit runFinished(stopped);
}
