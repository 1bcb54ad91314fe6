/*
 * Drives a batch conversion as a chain of zero-delay timer steps on the caller's event loop. start
 * checks the destination folder and clears statuses. probeThenNext learns whether the encoder has
 * libopenh264. next picks the entry after m_currentId and prepares its output name. launch builds
 * the command and starts one QProcess. onEncoderEnded or endEntry then record a status and queue
 * next again. m_currentId, m_output, m_reservation and m_log carry one entry's state across these
 * steps. A stop is a flag checked at each step boundary, so stop() can return at once while the
 * chain reaches finish() by itself.
 */
#include "convert/batchrun.h"

#include "convert/encodercommand.h"
#include "convert/encoderprobe.h"
#include "core/filenametext.h"
#include "platform/childprocess.h"
#include "platform/files.h"
#include "platform/programpaths.h"

#include <QFile>
#include <QProcess>
#include <QTimer>

namespace {
QString fileNameOf(const QString &path)
{
    // Takes what follows the last slash; with no slash, lastIndexOf gives -1 and mid(0) keeps the
    // whole string, so "C:/out/a.mp4" gives "a.mp4" and "a.mp4" stays "a.mp4".
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString destinationOf(const RunSettings &settings)
{
    return ResolveFolder(settings.destination, settings.relativeBase);
}

QString folderError(const QString &folder, const QString &reason)
{
    return QStringLiteral("The destination folder \"%1\" cannot be created: %2.")
        .arg(folder, reason);
}
} // namespace

BatchRun::BatchRun(JobSource &source, Hooks hooks, QObject *parent)
    : QObject(parent), m_source(source), m_hooks(std::move(hooks))
{
    // An empty result means no program was found, and the bare name is then handed to the process
    // start to resolve.
    m_encoder = Platform::findProgram(QStringLiteral("ffmpeg"));
    if (m_encoder.isEmpty())
        m_encoder = QStringLiteral("ffmpeg");
}

BatchRun::~BatchRun()
{
    if (m_process) {
        // Disconnecting first keeps the process's finished and errorOccurred handlers from calling
        // onEncoderEnded on an object being destroyed; the kill then waits at most 3000 ms.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    // Any reservation still held is given up through dropReservation, as for a stopped entry.
    dropReservation();
}

bool BatchRun::start()
{
    if (m_running || m_source.jobs().size() == 0)
        return false;
    // A dry run writes nothing, so it needs no folder.
    if (!m_dryRun) {
        // Out of the box the destination may not exist yet (no desktop
        // folder): make it, or say once why the run cannot start.
        const QString destination =
            destinationOf(m_hooks.settings ? m_hooks.settings() : RunSettings{});
        const QString reason = Platform::makeFolders(destination);
        if (!reason.isEmpty()) {
            emit cannotStart(folderError(destination, reason));
            return false;
        }
    }
    // The counters are reset because start may follow an earlier finished run on the same object;
    // m_currentId 0 is the id the first next() passes to nextAfter.
    m_running = true;
    m_stopRequested = false;
    m_currentId = 0;
    m_done = 0;
    emit runStarted();
    m_source.clearStatuses();
    // Deferred by a zero timer, so start returns true and its caller's signal handlers for
    // runStarted finish before the first entry is prepared.
    QTimer::singleShot(0, this, &BatchRun::probeThenNext);
    return true;
}

void BatchRun::probeThenNext()
{
    // A cached answer for this encoder path skips the probe process; otherwise the answer arrives
    // later through the done signal.
    if (const auto cached = EncoderProbe::cachedHasLibopenh264(m_encoder)) {
        m_haveLibopenh264 = *cached;
        next();
        return;
    }
    auto *probe = new EncoderProbe(this);
    connect(probe, &EncoderProbe::done, this, [this, probe](bool has) {
        // deleteLater, because this lambda runs inside the probe's own signal.
        probe->deleteLater();
        m_haveLibopenh264 = has;
        next();
    });
    probe->start(m_encoder);
}

void BatchRun::next()
{
    // A stop requested between entries is seen here, before another entry is picked.
    if (m_stopRequested) {
        finish(true);
        return;
    }
    const auto job = m_source.jobs().nextAfter(m_currentId);
    // The list is read afresh each time, so entries added or removed during the run are taken into
    // account; nothing after the current id ends the run normally.
    if (!job) {
        finish(false);
        return;
    }
    m_currentId = job->id;
    m_currentInput = job->path;
    m_settings = m_hooks.settings ? m_hooks.settings() : RunSettings{};
    m_entryError.clear();
    // Only forgets the previous reservation; endEntry has already removed its files when the entry
    // failed.
    m_reservation.reset();
    const QString destination = destinationOf(m_settings);
    m_output = OutputPathFor(destination, job->path, m_settings.profile);
    // The first check that fails sets m_entryError, which launch reports as an "Error" entry after
    // showing the command; no process is started for it.
    if (!isFaithfulFileName(job->path)) {
        m_entryError =
            QStringLiteral("The file name is not valid UTF-8: ") + escapeControls(job->path);
    } else if (m_dryRun) {
        // A dry run only picks a name that is free now, without reserving it.
        m_output = UniqueFileName(m_output);
    } else if (const QString reason = Platform::makeFolders(destination); !reason.isEmpty()) {
        m_entryError = folderError(destination, reason);
    } else {
        // The name is held from here on, so no other run or entry can write it.
        QString error;
        // Never the input's own name, even when the input has gone missing.
        m_reservation = ReserveOutputName(m_output, error, m_output == job->path ? 2 : 1);
        if (m_reservation)
            m_output = m_reservation->path;
        else
            m_entryError = QStringLiteral("The output file \"%1\" cannot be created: %2.")
                               .arg(m_output, error);
    }
    // With 2 entries done and 3 listed after the current one, this is number 3 of 2 + 1 + 3 = 6.
    const int total = m_done + 1 + int(m_source.jobs().countAfter(job->id));
    emit entryStarting(job->id, fileNameOf(m_output), m_done + 1, total);
    // Deferred so listeners handle entryStarting first; launch then rechecks whether the entry is
    // still listed.
    QTimer::singleShot(0, this, &BatchRun::launch);
}

void BatchRun::dropReservation()
{
    // Removing the reserved files before forgetting the reservation is what separates this from a
    // plain reset, which keeps them.
    if (m_reservation)
        m_reservation->removeFiles();
    m_reservation.reset();
}

void BatchRun::launch()
{
    if (m_stopRequested) {
        dropReservation();
        finish(true);
        return;
    }
    if (!m_source.jobs().contains(m_currentId)) {
        // Removed while waiting to start: nothing to convert.
        dropReservation();
        next();
        return;
    }
    // The command is built even for an entry with m_entryError, so its log and entryCommand still
    // show what would have run.
    EncodeRequest request;
    request.inputPath = m_currentInput;
    request.outputPath = m_output;
    if (m_reservation)
        request.segmentPattern = m_reservation->segmentPattern;
    request.profile = m_settings.profile;
    request.openH264 = m_settings.openH264;
    request.haveLibopenh264 = m_haveLibopenh264;
    if (m_hooks.filterSource)
        request.filters = m_hooks.filterSource();
    const EncoderCommand command = buildEncoderCommand(m_encoder, request);

    // The log starts with the command line; endEntry passes showError everything after the first
    // newline.
    m_log = command.text() + u'\n';
    emit logReset(command.text());
    emit entryCommand(m_currentId, command.text());
    if (!m_entryError.isEmpty()) {
        const QString line = m_entryError + u'\n';
        m_log += line;
        emit logAppended(line);
        endEntry(QStringLiteral("Error"));
        return;
    }
    if (m_dryRun) {
        // A dry run counts the entry as done and goes on without setting any status or emitting
        // entryFinished.
        ++m_done;
        QTimer::singleShot(0, this, &BatchRun::next);
        return;
    }

    // A fresh decoder keeps a partial character left over from the previous encoder out of this
    // one's text.
    m_decoder = QStringDecoder(QStringDecoder::Utf8);
    m_progress.reset();
    emit progressChanged(-1);

    auto *process = new QProcess(this);
    m_process = process;
    // Merging the channels puts the encoder's diagnostic output into the log and into the progress
    // parser.
    process->setProcessChannelMode(QProcess::MergedChannels);
    // An empty standard input keeps the encoder from waiting for input.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setWorkingDirectory(Platform::programFolder());
    Platform::endChildWithParent(*process);
    connect(process, &QProcess::readyReadStandardOutput, this, &BatchRun::onOutput);
    // finished and a failure to start both end the entry; other error kinds are left to the
    // finished signal that follows them.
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
    // The stateful decoder holds a UTF-8 sequence split between two reads until the rest arrives.
    const QString text = m_decoder.decode(m_process->readAllStandardOutput());
    if (text.isEmpty())
        return;
    m_log += text;
    emit logAppended(text);
    const double before = m_progress.fraction();
    m_progress.feed(text);
    // progressChanged is emitted only when the fraction actually moved.
    if (m_progress.fraction() != before)
        emit progressChanged(m_progress.fraction());
}

void BatchRun::onEncoderEnded(bool started)
{
    QProcess *process = m_process;
    if (!process)
        return;
    // Output still buffered is read before the end is judged.
    if (started)
        onOutput();
    // Clearing m_process makes a second call here, and any later onOutput, return early.
    m_process = nullptr;
    QString tail = m_decoder.decode(QByteArray()); // an unfinished character at the end
    if (!started)
        tail += QStringLiteral("The encoder could not be started: ") + process->errorString();
    // A killed encoder, a full disk or a file-size limit leave a truncated
    // file behind: only a clean exit counts.
    const bool cleanExit =
        started && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    // A stop was asked for, so its unclean end needs no explanation; otherwise, for example, an
    // exit code of 1 adds "The encoder ended with exit status 1.".
    if (started && !m_stopRequested && !cleanExit) {
        if (!tail.isEmpty() && !tail.endsWith(u'\n'))
            tail += u'\n';
        tail +=
            process->exitStatus() == QProcess::NormalExit
                ? QStringLiteral("The encoder ended with exit status %1.").arg(process->exitCode())
                : QStringLiteral("The encoder was ended abnormally.");
    }
    tail += u'\n';
    m_log += tail;
    emit logAppended(tail);
    // Disconnected and deleted later, since this still runs inside the process's signal.
    process->disconnect(this);
    process->deleteLater();

    // A stopped entry loses its partial output; its status cell is written only if it is still
    // listed, but entryFinished is emitted either way before the run ends.
    if (m_stopRequested) {
        dropReservation();
        const quint64 id = m_currentId;
        if (m_source.jobs().contains(id))
            m_source.setStatus(id, QStringLiteral("Stopped"));
        emit entryFinished(id, QStringLiteral("Stopped"), m_currentInput, m_output);
        finish(true);
        return;
    }
    // Both a clean exit and an output file of more than zero bytes are needed for "OK".
    const bool ok = cleanExit && GetFileSize64(m_output) > 0;
    endEntry(ok ? QStringLiteral("OK") : QStringLiteral("Error"));
}

void BatchRun::endEntry(const QString &status)
{
    const bool ok = status == QLatin1String("OK");
    // The names were free before the entry, so whatever is there now is
    // this entry's own leftover.
    if (!ok)
        dropReservation();
    // On "OK" the reservation is only forgotten, so the finished output stays.
    m_reservation.reset();
    // The entry counts as done even when it was removed from the list meanwhile, so the next
    // entry's number keeps rising.
    ++m_done;
    const quint64 id = m_currentId;
    if (m_source.jobs().contains(id)) {
        m_source.setStatus(id, status);
        emit entryFinished(id, status, m_currentInput, m_output);
        if (!ok && m_settings.showErrors && m_hooks.showError)
            m_hooks.showError(m_log.mid(m_log.indexOf(u'\n') + 1));
    }
    // showError may block, so the next entry is queued only after it returns.
    QTimer::singleShot(0, this, &BatchRun::next);
}

void BatchRun::stop()
{
    // A second stop, or a stop with no run going, does nothing.
    if (!m_running || m_stopRequested)
        return;
    m_stopRequested = true;
    if (m_process) {
        // terminate asks the encoder to end; if it is still there 3000 ms later it is killed. The
        // QPointer makes the timer do nothing once the process object is gone. With no process,
        // the flag is seen by the next queued step.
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
    // waitForFinished delivers finished here, so onEncoderEnded usually ends the entry and calls
    // finish before the wait returns; the QPointer is checked again in case the object is gone.
    if (QPointer<QProcess> process = m_process) {
        process->terminate();
        if (!process->waitForFinished(3000) && process) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    // When no encoder was running, the run ends here at once; the step still queued later reaches
    // finish, which returns early because m_running is already false.
    if (m_running && !m_process) {
        dropReservation();
        finish(true);
    }
}

void BatchRun::finish(bool stopped)
{
    // Guarded so each run emits runFinished once, whichever path reaches here first.
    if (!m_running)
        return;
    m_running = false;
    emit runFinished(stopped);
}
