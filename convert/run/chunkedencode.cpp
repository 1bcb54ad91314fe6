/*
 * Encodes one entry as separate parts and then joins them into one output. start() either runs the
 * probe program over the input to read its frames, or, when ready parts are given, skips straight
 * to joining them. planChunks turns the frames into chunks, and each chunk's picture, plus the
 * sound if there is any, becomes a Job. fillSlots launches waiting jobs up to m_slots, and each
 * job's end calls fillSlots again until every job is done; then join() writes a concat list and
 * runs the join command. A failure or stop() stops every process, and endWith emits finished()
 * once, after the last of them has ended.
 */
#include "convert/run/chunkedencode.h"

#include "convert/chunks/concatlist.h"
#include "convert/chunks/frameprobe.h"
#include "convert/command/encodercommand.h"
#include "convert/command/partcommand.h"
#include "convert/encoder/encoderexit.h"
#include "convert/run/chunkpart.h"
#include "platform/files.h"
#include "platform/programpaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

ChunkedEncode::ChunkedEncode(Platform::ProcessLauncher &launcher, ChunkedSetup setup,
                             QObject *parent)
    : QObject(parent), m_launcher(launcher), m_setup(std::move(setup))
{
}

ChunkedEncode::~ChunkedEncode()
{
    // Disconnecting first keeps the processes' finished handlers from calling back into this
    // object while it is being destroyed.
    for (Platform::LaunchedProcess *process : processes()) {
        process->disconnect(this);
        process->killAndWait();
    }
}

QList<Platform::LaunchedProcess *> ChunkedEncode::processes() const
{
    // The QPointer members turn null once a process object is deleted, and the end handlers clear
    // them, so only live processes are listed.
    QList<Platform::LaunchedProcess *> list;
    if (m_probe)
        list << m_probe;
    for (const auto &job : m_jobs)
        if (job->process)
            list << job->process;
    if (m_join && m_join->process)
        list << m_join->process;
    return list;
}

void ChunkedEncode::start()
{
    if (m_setup.ready) {
        // Deferred through the event loop so that planned() and the join happen after start() has
        // returned to its caller.
        QTimer::singleShot(0, this, &ChunkedEncode::useReadyParts);
        return;
    }
    Platform::LaunchOptions options;
    options.workingFolder = Platform::programFolder();
    auto *process = m_launcher.launch(m_setup.probe, frameProbeArguments(m_setup.request.inputPath),
                                      options, this);
    m_probe = process;
    connect(process, &Platform::LaunchedProcess::outputReady, this,
            [this, process] { m_probeAnswer += process->readOutput(); });
    connect(process, &Platform::LaunchedProcess::finished, this, [this] { onProbed(true); });
    connect(process, &Platform::LaunchedProcess::failedToStart, this, [this] { onProbed(false); });
}

void ChunkedEncode::onProbed(bool started)
{
    Platform::LaunchedProcess *process = m_probe;
    // Clearing m_probe below makes a second end signal for the same probe a no-op.
    if (!process)
        return;
    m_probe = nullptr;
    if (started)
        m_probeAnswer += process->readOutput();
    // A probe that failed or exited non-zero plans with an empty frame list rather than ending the
    // encode.
    const bool ok = started &&
                    process->exitStatus() == Platform::LaunchedProcess::ExitStatus::Normal &&
                    process->exitCode() == 0;
    process->disconnect(this);
    process->deleteLater();
    // No jobs exist yet, so processes() is empty and endWith emits finished(false) right away.
    if (m_stopping) {
        endWith(false, QString(), 0);
        return;
    }
    plan(ok ? parseFrameProbe(m_probeAnswer) : QList<ChunkFrame>());
}

void ChunkedEncode::plan(const QList<ChunkFrame> &frames)
{
    ChunkRequest request;
    request.frames = frames;
    request.duration = m_setup.request.input.duration;
    request.setting = m_setup.setting;
    request.encoderSlots = m_setup.encoderSlots;
    request.shortestSeconds = m_setup.shortestSeconds;
    m_chunks = planChunks(request);
    if (!m_chunks.isEmpty())
        m_folder = ChunkFolder::open(m_setup.plainOutput);
    // Cleared so wantsSlot() stays false; planned(0) tells the entry to encode the input as one
    // file.
    if (m_chunks.isEmpty() || !m_folder) {
        m_chunks.clear();
        emit planned(0);
        return;
    }
    // When the input's duration is unknown (0 or less), the last frame's time stands in as the
    // total used for progress.
    m_duration = request.duration > 0 ? request.duration : frames.constLast().time;
    for (const ChunkRange &chunk : std::as_const(m_chunks)) {
        auto job = std::make_unique<Job>();
        job->chunk = chunk.index;
        m_jobs.push_back(std::move(job));
    }
    // The sound job goes last, after the picture jobs; join() relies on this when it looks at the
    // last job.
    if (partsHaveSound(m_setup.request)) {
        auto job = std::make_unique<Job>();
        job->kind = Job::Kind::Sound;
        m_jobs.push_back(std::move(job));
    }
    QString kept;
    for (const auto &job : m_jobs) {
        // The key is taken while job->key is still empty, so partRequest passes an empty output
        // path and the key never depends on the work folder.
        job->key = partKey(partRequest(*job));
        // A chunk a dead run finished is read through before it is trusted.
        if (QFileInfo::exists(m_folder->finishedPath(job->key))) {
            // A kept job is launched as a probe read-through instead of an encode (see launch()).
            job->kept = true;
            kept += u' ' + jobName(*job);
        }
    }
    emit logText(QCoreApplication::translate("BatchRun", "Split into %n chunks.\n", nullptr,
                                             int(m_chunks.size())));
    if (!kept.isEmpty())
        emit logText(
            QCoreApplication::translate("BatchRun", "Kept from an earlier run:%1\n").arg(kept));
    emit planned(int(m_chunks.size()));
    reportProgress();
    fillSlots();
}

void ChunkedEncode::useReadyParts()
{
    const ReadyParts &ready = *m_setup.ready;
    // Every job is marked done with its ready path, so fillSlots() finds nothing to launch and
    // goes straight to join().
    m_chunks = ready.chunks;
    m_duration = ready.duration;
    for (const ChunkRange &chunk : std::as_const(m_chunks)) {
        auto job = std::make_unique<Job>();
        job->chunk = chunk.index;
        job->path = ready.pictures.value(chunk.index);
        job->done = true;
        m_jobs.push_back(std::move(job));
    }
    if (!ready.sound.isEmpty()) {
        auto job = std::make_unique<Job>();
        job->kind = Job::Kind::Sound;
        job->path = ready.sound;
        job->done = true;
        m_jobs.push_back(std::move(job));
    }
    emit planned(int(m_chunks.size()));
    reportProgress();
    fillSlots();
}

QString ChunkedEncode::partPath(const Job &job) const
{
    // A path given by the ready parts wins; otherwise the part is the chunk folder's finished file
    // for the job's key.
    return job.path.isEmpty() ? m_folder->finishedPath(job.key) : job.path;
}

QString ChunkedEncode::jobName(const Job &job) const
{
    if (job.kind == Job::Kind::Sound)
        return QCoreApplication::translate("BatchRun", "sound");
    if (job.kind == Job::Kind::Join)
        return QCoreApplication::translate("BatchRun", "join");
    // Shown 1-based: chunk index 0 of 4 chunks reads "chunk 1 of 4".
    return QCoreApplication::translate("BatchRun", "chunk %1 of %2")
        .arg(job.chunk + 1)
        .arg(m_chunks.size());
}

EncodeRequest ChunkedEncode::partRequest(const Job &job) const
{
    // A null chunk makes chunkPartRequest build the sound-only part.
    const ChunkRange *chunk = job.kind == Job::Kind::Sound ? nullptr : &m_chunks.at(job.chunk);
    return chunkPartRequest(m_setup.request, chunk,
                            job.key.isEmpty() ? QString() : m_folder->workPath(job.key));
}

int ChunkedEncode::slotsHeld() const
{
    return m_slots;
}

bool ChunkedEncode::wantsSlot() const
{
    if (m_stopping || m_failed || m_chunks.isEmpty())
        return false;
    // running plus waiting is the number of slots this entry could use. With 2 slots, 2 running
    // and 3 waiting, 5 > 2 asks for more; with 2 slots, 1 running and 1 waiting, it does not.
    int running = 0, waiting = 0;
    for (const auto &job : m_jobs) {
        running += job->running;
        waiting += !job->running && !job->done;
    }
    return waiting > 0 && running + waiting > m_slots;
}

void ChunkedEncode::grantSlot()
{
    ++m_slots;
    // The lent slot is used at once if a job is waiting.
    fillSlots();
}

void ChunkedEncode::fillSlots()
{
    if (m_stopping || m_failed || m_ended)
        return;
    int running = 0;
    for (const auto &job : m_jobs)
        running += job->running;
    // Jobs start in m_jobs order: chunk pictures in plan order, then the sound.
    for (const auto &job : m_jobs) {
        if (running >= m_slots)
            break;
        if (job->running || job->done)
            continue;
        launch(*job);
        ++running;
    }
    const bool allDone =
        std::all_of(m_jobs.begin(), m_jobs.end(), [](const auto &job) { return job->done; });
    // Slots no job waits for go back to the run; the entry keeps its own.
    const int keep = std::max(1, running);
    // With 4 slots and only 2 jobs left running, the entry drops to 2 and slotsChanged() lets the
    // run hand the rest elsewhere; it never drops below 1.
    if (m_slots > keep) {
        m_slots = keep;
        emit slotsChanged();
    } else if (wantsSlot()) {
        emit slotsChanged();
    }
    // m_join is set as join() starts, so a later fillSlots() never starts a second join.
    if (allDone && !m_join)
        join();
}

void ChunkedEncode::launch(Job &job)
{
    QStringList arguments;
    QString program = m_setup.encoder;
    if (job.kept) {
        program = m_setup.probe;
        arguments = partCheckArguments(m_folder->finishedPath(job.key));
        // kept is cleared so that, if the check finds damage, the next launch of this job encodes
        // it.
        job.kept = false;
        job.validating = true;
    } else {
        const EncoderCommand command = buildEncoderCommand(m_setup.encoder, partRequest(job));
        arguments = command.arguments;
        job.log.reset(command.text());
        emit logText(QCoreApplication::translate("BatchRun", "Encoding %1: %2\n")
                         .arg(jobName(job), command.text()));
    }
    // Progress restarts on each launch, so a re-encode after a failed check does not carry the old
    // position.
    job.progress.reset();
    job.progress.setInputPath(m_setup.request.inputPath);
    startProcess(job, program, arguments);
}

void ChunkedEncode::startProcess(Job &job, const QString &program, const QStringList &arguments)
{
    Platform::LaunchOptions options;
    // Channels stay separate while checking: the probe's standard output is read as the answer,
    // and onJobEnded appends its error output afterwards.
    options.mergeChannels = !job.validating;
    options.workingFolder = Platform::programFolder();
    job.running = true;
    auto *process = m_launcher.launch(program, arguments, options, this);
    job.process = process;
    // Each Job lives behind a unique_ptr, so this pointer stays valid even when m_jobs
    // reallocates.
    Job *target = &job;
    connect(process, &Platform::LaunchedProcess::outputReady, this,
            [this, target] { onJobOutput(*target); });
    connect(process, &Platform::LaunchedProcess::finished, this,
            [this, target] { onJobEnded(*target, true); });
    connect(process, &Platform::LaunchedProcess::failedToStart, this,
            [this, target] { onJobEnded(*target, false); });
}

void ChunkedEncode::onJobOutput(Job &job)
{
    // Output that arrives after the job's end has cleared its process is ignored.
    if (!job.process)
        return;
    const QByteArray bytes = job.process->readOutput();
    if (job.validating) {
        job.answer += bytes;
        return;
    }
    // The decoder is stateful: a UTF-8 sequence split across reads is held until its remaining
    // bytes arrive.
    const QString text = job.decoder.decode(bytes);
    if (text.isEmpty())
        return;
    job.log.append(text);
    job.progress.feed(text);
    // Only picture chunks count toward progress; sound and join output does not move it.
    if (job.kind == Job::Kind::Picture)
        reportProgress();
}

void ChunkedEncode::reportProgress()
{
    double position = 0;
    for (const auto &job : m_jobs) {
        if (job->kind == Job::Kind::Sound)
            continue;
        const ChunkRange &chunk = m_chunks.at(job->chunk);
        // A chunk whose end is negative runs to the input's end. With m_duration 100, a finished
        // chunk 0–40 adds 40 and a running chunk 40–end at position 15 adds 15, giving 55 of 100.
        const double length = (chunk.end < 0 ? m_duration : chunk.end) - chunk.start;
        position += job->done ? length : std::clamp(job->progress.position(), 0.0, length);
    }
    emit progressMoved(position, m_duration);
}

void ChunkedEncode::onJobEnded(Job &job, bool started)
{
    Platform::LaunchedProcess *process = job.process;
    // A second end signal for the same process finds it already cleared and returns.
    if (!process)
        return;
    if (started)
        onJobOutput(job);
    if (job.validating && started)
        job.answer += process->readErrorOutput();
    job.process = nullptr;
    job.running = false;
    // The exit is read before the process object is released with deleteLater().
    const EncoderExit exit = EncoderExit::of(*process, started);
    process->disconnect(this);
    process->deleteLater();
    if (m_stopping || m_failed) {
        // While stopping or after a failure, each ending process tries to end the encode; since
        // this job's process is already cleared, endWith emits only once none remain.
        endWith(false, QString(), 0);
        return;
    }
    if (job.validating) {
        job.validating = false;
        onValidated(job, partCheckPassed(exit.normalExit && exit.exitCode == 0, job.answer));
        return;
    }
    const EncoderVerdict verdict =
        judgeEncoderExit(exit, job.decoder.decode(QByteArray()), job.log.output(), false);
    job.log.append(verdict.tail);
    // The join's end is the whole encode's end, and its log and position go on to the output
    // check.
    if (&job == m_join.get()) {
        emit logText(job.log.output());
        endWith(verdict.cleanExit, job.log.output(), job.progress.position());
        return;
    }
    // A clean exit still fails if keep() returns a message; an unclean exit fails with the
    // verdict's tail.
    const QString why = verdict.cleanExit ? m_folder->keep(job.key) : verdict.tail;
    if (!why.isEmpty()) {
        fail(job, why);
        return;
    }
    job.done = true;
    reportProgress();
    fillSlots();
}

void ChunkedEncode::onValidated(Job &job, bool ok)
{
    if (ok) {
        job.done = true;
    } else {
        // The damaged file is removed, and the job is left neither done nor kept, so the
        // fillSlots() below encodes it again.
        QFile::remove(m_folder->finishedPath(job.key));
        emit logText(
            QCoreApplication::translate("BatchRun", "The kept %1 is damaged: encoded again.\n")
                .arg(jobName(job)));
    }
    reportProgress();
    fillSlots();
}

void ChunkedEncode::fail(Job &job, const QString &why)
{
    // m_failed stops fillSlots() and wantsSlot(); each stopped process then reaches endWith
    // through onJobEnded.
    m_failed = true;
    emit logText(QCoreApplication::translate("BatchRun", "The %1 failed:\n").arg(jobName(job)) +
                 job.log.text() + u'\n' + (why.endsWith(u'\n') ? why : why + u'\n'));
    const QList<Platform::LaunchedProcess *> running = processes();
    for (Platform::LaunchedProcess *process : running)
        process->stop();
    if (running.isEmpty())
        endWith(false, QString(), 0);
}

void ChunkedEncode::join()
{
    const QString list =
        concatList(m_chunks, [this](int chunk) { return partPath(*m_jobs.at(chunk)); });
    const QString listPath =
        (m_folder ? m_folder->path() : m_setup.ready->folder) + QStringLiteral("/join.ffconcat");
    QFile file(listPath);
    // Created before the list is written, so fail() has a job to name and fillSlots() will not
    // start another join.
    m_join = std::make_unique<Job>();
    m_join->kind = Job::Kind::Join;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(list.toUtf8()) < 0 ||
        !file.flush()) {
        fail(*m_join, file.errorString());
        return;
    }
    file.close();
    const Job &last = *m_jobs.back();
    // The sound job, when there is one, is always the last of m_jobs.
    const QString sound = last.kind == Job::Kind::Sound ? partPath(last) : QString();
    const EncoderCommand command =
        buildJoinCommand(m_setup.encoder, m_setup.request, listPath, sound);
    m_join->log.reset(command.text());
    m_join->progress.setInputPath(listPath);
    emit logText(QCoreApplication::translate("BatchRun", "Joining: %1\n").arg(command.text()));
    startProcess(*m_join, command.program, command.arguments);
}

void ChunkedEncode::stop(Platform::LaunchedProcess::StopWait wait)
{
    // Any process ending after this point routes to endWith(false) in its handler.
    m_stopping = true;
    const QList<Platform::LaunchedProcess *> running = processes();
    for (Platform::LaunchedProcess *process : running)
        process->stop(wait);
    if (running.isEmpty())
        QTimer::singleShot(0, this, [this] { endWith(false, QString(), 0); });
}

void ChunkedEncode::endWith(bool ok, const QString &output, double position)
{
    // The last of the running processes ends the encode.
    if (m_ended || (!ok && !processes().isEmpty()))
        return;
    // m_ended guards against a second emission; a true result comes only from the join's end.
    m_ended = true;
    emit finished(ok, output, position);
}

void ChunkedEncode::removeFiles()
{
    // With ready parts there is no folder, and nothing is removed.
    if (m_folder)
        m_folder->remove();
}
