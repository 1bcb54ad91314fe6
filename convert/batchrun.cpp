#include "convert/batchrun.h"

#include "convert/encodercommand.h"
#include "convert/encoderprobe.h"
#include "convert/outputnaming.h"
#include "platform/childprocess.h"
#include "platform/programpaths.h"

#include <QFile>
#include <QProcess>
#include <QTimer>

namespace {
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}
} // namespace

BatchRun::BatchRun(JobSource &source, Hooks hooks, QObject *parent)
    : QObject(parent), m_source(source), m_hooks(std::move(hooks))
{
    m_encoder = Platform::findProgram(QStringLiteral("ffmpeg"));
    if (m_encoder.isEmpty())
        m_encoder = QStringLiteral("ffmpeg");
}

BatchRun::~BatchRun()
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(3000);
    }
}

bool BatchRun::start()
{
    if (m_running || m_source.jobs().size() == 0)
        return false;
    m_running = true;
    m_stopRequested = false;
    m_currentId = 0;
    m_done = 0;
    emit runStarted();
    m_source.clearStatuses();
    QTimer::singleShot(0, this, &BatchRun::probeThenNext);
    return true;
}

void BatchRun::probeThenNext()
{
    if (const auto cached = EncoderProbe::cachedHasLibopenh264(m_encoder)) {
        m_haveLibopenh264 = *cached;
        next();
        return;
    }
    auto *probe = new EncoderProbe(this);
    connect(probe, &EncoderProbe::done, this, [this, probe](bool has) {
        probe->deleteLater();
        m_haveLibopenh264 = has;
        next();
    });
    probe->start(m_encoder);
}

void BatchRun::next()
{
    if (m_stopRequested) {
        finish(true);
        return;
    }
    const auto job = m_source.jobs().nextAfter(m_currentId);
    if (!job) {
        finish(false);
        return;
    }
    m_currentId = job->id;
    m_currentInput = job->path;
    const RunSettings settings = m_hooks.settings ? m_hooks.settings() : RunSettings{};
    m_output = UniqueFileName(OutputPathFor(settings.destination, job->path, settings.profile));
    const int total = m_done + 1 + int(m_source.jobs().countAfter(job->id));
    emit entryStarting(job->id, fileNameOf(m_output), m_done + 1, total);
    QTimer::singleShot(0, this, &BatchRun::launch);
}

void BatchRun::launch()
{
    if (m_stopRequested) {
        finish(true);
        return;
    }
    if (!m_source.jobs().contains(m_currentId)) {
        // Removed while waiting to start: nothing to convert.
        next();
        return;
    }
    const RunSettings settings = m_hooks.settings ? m_hooks.settings() : RunSettings{};
    EncodeRequest request;
    request.inputPath = m_currentInput;
    request.outputPath = m_output;
    request.profile = settings.profile;
    request.openH264 = settings.openH264;
    request.haveLibopenh264 = m_haveLibopenh264;
    if (m_hooks.filterSource)
        request.filters = m_hooks.filterSource();
    const EncoderCommand command = buildEncoderCommand(m_encoder, request);

    m_log.reset(command.text());
    emit logReset(command.text());
    emit entryCommand(m_currentId, command.text());
    if (m_dryRun) {
        ++m_done;
        QTimer::singleShot(0, this, &BatchRun::next);
        return;
    }

    m_decoder = QStringDecoder(QStringDecoder::Utf8);
    m_progress.reset();
    emit progressChanged(-1);

    auto *process = new QProcess(this);
    m_process = process;
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setWorkingDirectory(Platform::programFolder());
    Platform::endChildWithParent(*process);
    connect(process, &QProcess::readyReadStandardOutput, this, &BatchRun::onOutput);
    connect(process, &QProcess::finished, this, [this] { onEncoderEnded(true); });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            onEncoderEnded(false);
    });
    process->start(command.program, command.arguments);
}

void BatchRun::onOutput()
{
    if (!m_process)
        return;
    const QString text = m_decoder.decode(m_process->readAllStandardOutput());
    if (text.isEmpty())
        return;
    m_log.append(text);
    emit logAppended(text);
    emit entryOutput(m_currentId, text);
    const double before = m_progress.fraction();
    const double positionBefore = m_progress.position();
    m_progress.feed(text);
    if (m_progress.fraction() != before)
        emit progressChanged(m_progress.fraction());
    if (m_progress.fraction() != before || m_progress.position() != positionBefore)
        emit entryProgress(m_currentId, m_progress.position(), m_progress.duration());
}

void BatchRun::onEncoderEnded(bool started)
{
    QProcess *process = m_process;
    if (!process)
        return;
    if (started)
        onOutput();
    m_process = nullptr;
    QString tail = m_decoder.decode(QByteArray()); // an unfinished character at the end
    if (!started)
        tail += QStringLiteral("The encoder could not be started: ") + process->errorString();
    tail += u'\n';
    m_log.append(tail);
    emit logAppended(tail);
    emit entryOutput(m_currentId, tail);
    process->disconnect(this);
    process->deleteLater();

    const quint64 id = m_currentId;
    const bool present = m_source.jobs().contains(id);
    if (m_stopRequested) {
        QFile::remove(m_output);
        if (present)
            m_source.setStatus(id, QStringLiteral("Stopped"));
        emit entryFinished(id, QStringLiteral("Stopped"), m_currentInput, m_output);
        finish(true);
        return;
    }

    const bool ok = Platform::fileExists(m_output) && GetFileSize64(m_output) > 0;
    const QString status = ok ? QStringLiteral("OK") : QStringLiteral("Error");
    ++m_done;
    if (present) {
        m_source.setStatus(id, status);
        const RunSettings settings = m_hooks.settings ? m_hooks.settings() : RunSettings{};
        emit entryFinished(id, status, m_currentInput, m_output);
        if (!ok && settings.showErrors && m_hooks.showError)
            m_hooks.showError(m_log.output());
    }
    QTimer::singleShot(0, this, &BatchRun::next);
}

void BatchRun::stop()
{
    if (!m_running || m_stopRequested)
        return;
    m_stopRequested = true;
    if (m_process) {
        m_process->terminate();
        QPointer<QProcess> process = m_process;
        QTimer::singleShot(3000, this, [process] {
            if (process)
                process->kill();
        });
    }
}

void BatchRun::stopNow()
{
    if (!m_running)
        return;
    m_stopRequested = true;
    if (QPointer<QProcess> process = m_process) {
        process->terminate();
        if (!process->waitForFinished(3000) && process) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    if (m_running && !m_process)
        finish(true);
}

void BatchRun::finish(bool stopped)
{
    if (!m_running)
        return;
    m_running = false;
    emit runFinished(stopped);
}
