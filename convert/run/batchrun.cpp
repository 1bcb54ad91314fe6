#include "convert/run/batchrun.h"

#include "convert/encoder/containerdefaults.h"
#include "convert/command/encodercommand.h"
#include "convert/encoder/encoderexit.h"
#include "convert/output/entryoutput.h"
#include "convert/output/existingoutput.h"
#include "convert/checks/inputcheck.h"
#include "convert/filters/filterfields.h"
#include "convert/encoder/inputprobe.h"
#include "convert/checks/fullcheck.h"
#include "convert/encoder/openh264support.h"
#include "convert/output/outputnaming.h"
#include "convert/output/partialoutput.h"
#include "convert/output/treeplacement.h"
#include "convert/command/streamcopy.h"
#include "convert/command/qualityswitches.h"
#include "platform/files.h"
#include "platform/programpaths.h"
#include "platform/systemlauncher.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString programOrName(const QString &name)
{
    const QString found = Platform::findProgram(name);
    return found.isEmpty() ? name : found;
}

QString destinationOf(const RunSettings &settings)
{
    return resolveFolder(settings.destination, settings.relativeBase);
}

constexpr int kDryRunTurn = 256;
} // namespace

struct BatchRun::Entry
{
    quint64 id = 0;
    QString input;
    RunSettings settings; // read once per entry, for the name and the command
    QString output;
    std::optional<OutputReservation> reservation;
    std::optional<PartialOutput> partial;
    QString error; // why the entry cannot be converted at all
    BoundedLog log;
    QPointer<Platform::LaunchedProcess> process;
    QStringDecoder decoder{QStringDecoder::Utf8};
    ProgressTracker progress;
    QTimer silence; // runs out when the encoder has said nothing for too long
    bool hung = false;
    std::unique_ptr<FullCheck> check; // while the output is checked in full
    QPointer<InputProbe> probe;       // while the input is read before its command
    std::optional<InputFacts> facts;  // once read: what the input holds
};

BatchRun::BatchRun(JobSource &source, Hooks hooks, QObject *parent)
    : BatchRun(source, std::move(hooks), Platform::systemLauncher(), parent)
{
}

BatchRun::BatchRun(JobSource &source, Hooks hooks, Platform::ProcessLauncher &launcher,
                   QObject *parent)
    : QObject(parent), m_source(source), m_hooks(std::move(hooks)), m_launcher(launcher),
      m_openH264(new OpenH264Support(launcher, this)),
      m_containerDefaults(new ContainerDefaults(launcher, this))
{
    m_encoder = programOrName(QStringLiteral("ffmpeg"));
    m_probeProgram = programOrName(QStringLiteral("ffprobe"));
    m_decoderProgram = m_encoder;
}

BatchRun::~BatchRun()
{
    for (const auto &entry : m_entries) {
        entry->check.reset();
        if (Platform::LaunchedProcess *process = entry->process) {
            process->disconnect(this);
            process->kill();
            process->waitForFinished(3000);
        }
        if (entry->partial)
            entry->partial->remove();
        if (entry->reservation)
            entry->reservation->removeFiles();
    }
}

RunSettings BatchRun::settings() const
{
    return m_hooks.settings ? m_hooks.settings() : RunSettings{};
}

QHash<quint64, QString> BatchRun::runningOutputs() const
{
    QHash<quint64, QString> outputs;
    for (const auto &entry : m_entries)
        if (!entry->output.isEmpty())
            outputs.insert(entry->id, entry->output);
    return outputs;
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
    // One message for the run, not an error for every file.
    if (m_hooks.filterOptions) {
        if (const QString problem = colorFieldProblem(m_hooks.filterOptions());
            !problem.isEmpty()) {
            emit cannotStart(problem);
            return false;
        }
    }
    if (!m_dryRun) {
        if (const QString error = prepareDestination(destinationOf(settings()), m_removed);
            !error.isEmpty()) {
            emit cannotStart(error);
            return false;
        }
    }
    m_running = true;
    m_stopRequested = false;
    m_lastStarted = 0;
    m_source.jobs().setRunMark(0);
    m_done = 0;
    m_names.clear();
    m_claimed.clear();
    m_cleanedFolders.clear();
    m_errorBoxes.clear();
    // Looked up afresh for every run: the encoder may have been replaced.
    m_openH264->forget();
    m_containerDefaults->forget();
    emit runStarted();
    for (const QString &line : std::exchange(m_removed, {}))
        emit notice(line);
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
    if (!m_stopRequested && !m_errorBoxes.isShowing()) {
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
    if (m_entries.empty() && !m_errorBoxes.isShowing() && (listDone || m_stopRequested))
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
    const QString destination = destinationOf(current);
    const QString folder = entryOutputFolder(destination, m_source.sourceFolder(job->id),
                                             job->path, current.keepTree);
    if (folder != destination && !m_dryRun && !m_cleanedFolders.contains(folder)) {
        // A kept tree's folders are the destination's too: what dead runs
        // left there goes before this run writes beside it.
        m_cleanedFolders.insert(folder);
        for (const QString &line : removeDeadPartialOutputs(folder))
            emit notice(line);
    }
    const QString plain = outputPathFor(folder, job->path, current.profile);
    const bool claimed = m_claimed.contains(plain);
    const ExistingDecision existing = decideExisting(current.existing, plain, job->path, claimed);
    if (existing.action == ExistingDecision::Action::Skip) {
        endExisting(job->id, job->path, plain);
        return true;
    }
    m_claimed.insert(plain);
    // Said where the command line and the window's log show it, beside the entry's line.
    if (!existing.note.isEmpty())
        emit notice(existing.note);
    auto entry = std::make_unique<Entry>();
    entry->id = job->id;
    entry->input = job->path;
    entry->progress.setInputPath(job->path);
    entry->settings = current;
    EntryOutput output =
        prepareEntryOutput(job->path, folder, current.profile, m_dryRun, m_names,
                           existing.action == ExistingDecision::Action::Replace);
    // Another run (a second watch of the folder) may have taken the name meanwhile.
    if (current.existing == ExistingOutput::Skip && !claimed && output.path != plain &&
        decideExisting(current.existing, plain, job->path, false).action ==
            ExistingDecision::Action::Skip) {
        releaseEntryOutput(output);
        endExisting(job->id, job->path, plain);
        return true;
    }
    entry->output = output.path;
    m_claimed.insert(output.path);
    entry->reservation = std::move(output.reservation);
    entry->partial = std::move(output.partial);
    entry->error = output.error;
    const QString name = fileNameOf(entry->output);
    m_entries.push_back(std::move(entry));
    const int started = m_done + int(m_entries.size());
    emitCounts(); // first, so a listener of the entry's start reads today's counts
    emit entryStarting(job->id, name, started, started + int(jobs.countAfterRunMark()));
    if (m_dryRun)
        launch(job->id); // nothing runs, so nothing to wait for
    else
        QTimer::singleShot(0, this, [this, id = job->id] { launch(id); });
    return true;
}

void BatchRun::endExisting(quint64 id, const QString &input, const QString &existing)
{
    ++m_done;
    const QString line =
        QCoreApplication::translate("BatchRun", "The output exists already: %1\n").arg(existing);
    m_log.reset({});
    m_log.append(line);
    emit logAppended(id, line);
    m_source.setStatus(id, QStringLiteral("Exists"));
    emitCounts();
    emit entryFinished(id, QStringLiteral("Exists"), input, existing);
    // A long list of done entries goes by in turns, between which the
    // event loop runs.
    scheduleFill();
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
    const RunSettings &current = entry->settings;
    const bool asksEncoder = current.openH264 && current.profile.takesH264();
    if (asksEncoder && !m_openH264->known() && entry->error.isEmpty()) {
        m_openH264->ask(m_encoder, id, [this](quint64 waiting) { launch(waiting); });
        return;
    }
    const QString muxer = current.profile.muxer();
    if (current.copyStreams && !m_containerDefaults->known(muxer) && entry->error.isEmpty()) {
        m_containerDefaults->ask(m_encoder, muxer, id,
                                 [this](quint64 waiting) { launch(waiting); });
        return;
    }
    FilterOptions filterOptions;
    if (m_hooks.filterOptions)
        filterOptions = m_hooks.filterOptions();
    if (!entry->facts && entry->error.isEmpty() &&
        needsInputFacts(current, filterOptions, m_openH264->known()) &&
        refusedInputError(entry->input, QString()).isEmpty()) {
        probeInput(id);
        return;
    }
    EncodeRequest request;
    request.inputPath = entry->input;
    if (entry->facts)
        request.input = *entry->facts;
    request.outputPath = entry->output;
    if (entry->partial) {
        request.outputPath = entry->partial->encoderPath();
        request.segmentPattern = entry->partial->segmentPattern();
    }
    request.profile = current.profile;
    request.openH264 = current.openH264;
    request.haveLibopenh264 = m_openH264->known().value_or(false);
    request.copyStreams = current.copyStreams;
    if (current.copyStreams)
        request.containerCodecs = m_containerDefaults->known(muxer).value_or(ContainerCodecs());
    request.quality = current.quality;
    if (m_hooks.filterOptions)
        request.filters = buildFilterChain(filterOptions, &Platform::fileExists, request.input);
    else if (m_hooks.filterSource)
        request.filters = m_hooks.filterSource();
    request.resizedPicture = qualityPictureSize(filterOptions, InputFacts{});
    if (entry->error.isEmpty())
        entry->error = refusedInputError(entry->input, request.filters.extraInput);
    if (entry->error.isEmpty())
        entry->error = request.filters.error;
    const EncoderCommand command = buildEncoderCommand(m_encoder, request);

    entry->log.reset(command.text());
    emit logReset(id, command.text());
    emit entryCommand(id, command.text());
    if (const QString copyLine = streamCopyLine(chooseStreamCopy(request));
        !copyLine.isEmpty() && entry->error.isEmpty()) {
        entry->log.append(copyLine);
        emit logAppended(id, copyLine);
    }
    if (!entry->error.isEmpty()) {
        const QString line = entry->error + u'\n';
        entry->log.append(line);
        emit logAppended(id, line);
        endEntry(id, QStringLiteral("Error"));
        return;
    }
    if (m_dryRun) {
        ++m_done;
        m_log = entry->log;
        drop(id);
        return;
    }

    emit progressChanged(id, -1);
    Platform::LaunchOptions options;
    options.mergeChannels = true;
    options.workingFolder = Platform::programFolder();
    auto *process = m_launcher.launch(command.program, command.arguments, options, this);
    entry->process = process;
    connect(process, &Platform::LaunchedProcess::outputReady, this, [this, id] {
        if (Entry *e = find(id))
            onOutput(*e);
    });
    connect(process, &Platform::LaunchedProcess::finished, this,
            [this, id] { onEncoderEnded(id, true); });
    connect(process, &Platform::LaunchedProcess::failedToStart, this,
            [this, id] { onEncoderEnded(id, false); });
    watchSilence(*entry);
}

void BatchRun::watchSilence(Entry &entry)
{
    entry.silence.setSingleShot(true);
    entry.silence.setInterval(m_silenceLimit);
    connect(&entry.silence, &QTimer::timeout, this, [this, id = entry.id] {
        Entry *e = find(id);
        if (!e || !e->process)
            return;
        e->hung = true;
        e->process->kill();
    });
    entry.silence.start();
}

void BatchRun::probeInput(quint64 id)
{
    Entry *entry = find(id);
    auto *probe = new InputProbe(m_launcher, this);
    entry->probe = probe;
    connect(probe, &InputProbe::done, this, [this, id, probe](const InputFacts &facts) {
        probe->deleteLater();
        Entry *e = find(id);
        if (!e)
            return;
        e->probe = nullptr;
        e->facts = facts;
        launch(id);
    });
    probe->start(m_probeProgram, entry->input);
}

void BatchRun::onOutput(Entry &entry)
{
    if (!entry.process)
        return;
    const QByteArray bytes = entry.process->readOutput();
    if (!bytes.isEmpty() && entry.silence.isActive())
        entry.silence.start();
    const QString text = entry.decoder.decode(bytes);
    if (text.isEmpty())
        return;
    entry.log.append(text);
    emit logAppended(entry.id, text);
    const double before = entry.progress.fraction();
    const double positionBefore = entry.progress.position();
    entry.progress.feed(text);
    if (entry.progress.fraction() != before)
        emit progressChanged(entry.id, entry.progress.fraction());
    if (entry.progress.fraction() != before || entry.progress.position() != positionBefore)
        emit entryProgress(entry.id, entry.progress.position(), entry.progress.duration());
}

void BatchRun::onEncoderEnded(quint64 id, bool started)
{
    Entry *entry = find(id);
    if (!entry || !entry->process)
        return;
    Platform::LaunchedProcess *process = entry->process;
    if (started)
        onOutput(*entry);
    entry->silence.stop();
    entry->process = nullptr;
    EncoderExit exit;
    exit.started = started;
    exit.normalExit = process->exitStatus() == Platform::LaunchedProcess::ExitStatus::Normal;
    exit.exitCode = process->exitCode();
    if (!started)
        exit.errorString = process->errorString();
    // The decoder may still hold an unfinished character of the end.
    const EncoderVerdict verdict = judgeEncoderExit(exit, entry->decoder.decode(QByteArray()),
                                                    entry->log.output(), m_stopRequested);
    entry->log.append(verdict.tail);
    emit logAppended(id, verdict.tail);
    process->disconnect(this);
    process->deleteLater();

    if (m_stopRequested) {
        endStopped(id);
        return;
    }
    if (verdict.cleanExit && entry->settings.check != OutputCheck::Off && entry->partial)
        checkOutput(id);
    else
        completeEntry(id, verdict.cleanExit);
}

void BatchRun::endStopped(quint64 id)
{
    Entry *entry = find(id);
    const QString input = entry->input;
    const QString output = entry->output;
    m_log = entry->log;
    drop(id);
    if (m_source.jobs().contains(id))
        m_source.setStatus(id, QStringLiteral("Stopped"));
    emit entryFinished(id, QStringLiteral("Stopped"), input, output);
}

void BatchRun::checkOutput(quint64 id)
{
    Entry &entry = *find(id);
    const QString output = entry.log.output();
    const CheckVerdict quick =
        judgeQuickCheck(output, entry.progress.duration(), entry.progress.position());
    if (!quick.ok) {
        onFullCheckEnded(id, false, quick.sentence);
        return;
    }
    if (entry.settings.check != OutputCheck::Full) {
        completeEntry(id, true);
        return;
    }
    FullCheckRequest request;
    request.probeProgram = m_probeProgram;
    request.decoderProgram = m_decoderProgram;
    request.path = entry.partial->encoderPath();
    request.inputDuration = entry.progress.duration();
    const InputStreams streams = inputStreamsOf(output);
    const Profile profile = entry.settings.profile;
    // A sound file converted to a video container stays sound only, and GIF
    // holds no sound.
    request.needVideo = streams.video && !profile.isAudioOnly();
    request.needAudio = streams.audio && profile != Profile::Gif;
    entry.check = std::make_unique<FullCheck>(m_launcher, request);
    connect(entry.check.get(), &FullCheck::logText, this, [this, id](const QString &text) {
        if (Entry *e = find(id)) {
            e->log.append(text);
            emit logAppended(id, text);
        }
    });
    connect(entry.check.get(), &FullCheck::finished, this, [this, id](const CheckVerdict &v) {
        // Deleted later: the check is still on its way out of this signal.
        if (Entry *e = find(id))
            e->check.release()->deleteLater();
        onFullCheckEnded(id, v.ok, v.sentence);
    });
    if (m_source.jobs().contains(id))
        m_source.setStatus(id, QStringLiteral("Checking"));
    emit entryChecking(id);
    entry.check->start();
}

void BatchRun::onFullCheckEnded(quint64 id, bool ok, const QString &sentence)
{
    Entry *entry = find(id);
    if (!entry)
        return;
    if (m_stopRequested) {
        endStopped(id);
        return;
    }
    if (!sentence.isEmpty()) {
        const QString line = sentence + u'\n';
        entry->log.append(line);
        emit logAppended(id, line);
    }
    if (ok)
        completeEntry(id, true);
    else
        endEntry(id, QStringLiteral("Error"));
}

void BatchRun::completeEntry(quint64 id, bool cleanExit)
{
    Entry *entry = find(id);
    if (!entry)
        return;
    QString reason;
    if (entry->hung)
        reason = QCoreApplication::translate("BatchRun", "The encoder stopped responding.\n");
    const bool ok = !entry->hung &&
                    completeEntryOutput(entry->partial, cleanExit, reason, entry->output);
    if (ok)
        m_claimed.insert(entry->output); // a playlist may have moved to another name
    entry->log.append(reason);
    emit logAppended(id, reason);
    endEntry(id, ok ? QStringLiteral("OK") : QStringLiteral("Error"));
}

void BatchRun::endEntry(quint64 id, const QString &status)
{
    Entry *entry = find(id);
    if (!entry)
        return;
    const bool ok = status == QLatin1String("OK");
    const QString input = entry->input;
    const QString output = entry->output;
    const bool showError = !ok && entry->settings.showErrors && m_hooks.showError;
    m_log = entry->log;
    ++m_done;
    // The names were free before the entry, so whatever is there now is
    // this entry's own leftover.
    drop(id, ok);
    if (m_source.jobs().contains(id)) {
        m_source.setStatus(id, status);
        emit entryFinished(id, status, input, output);
        if (showError) {
            m_errorBoxes.show(m_log.output(), m_hooks.showError);
            if (!m_errorBoxes.isShowing()) // the outermost box has closed
                scheduleFill();
        }
    }
}

void BatchRun::drop(quint64 id, bool keepOutput)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [id](const auto &entry) { return entry->id == id; });
    if (it == m_entries.end())
        return;
    Entry &entry = **it;
    if (entry.partial)
        entry.partial->remove();
    if (entry.reservation && !keepOutput)
        entry.reservation->removeFiles();
    m_names.release(entry.output);
    m_entries.erase(it);
    emitCounts();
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
    m_openH264->stop();
    m_containerDefaults->stop();
    for (const auto &entry : m_entries) {
        if (entry->probe)
            entry->probe->stop();
        if (entry->check)
            entry->check->stop();
        if (QPointer<Platform::LaunchedProcess> process = entry->process) {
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
    m_openH264->stop();
    m_containerDefaults->stop();
    QList<QPointer<InputProbe>> probes;
    for (const auto &entry : m_entries)
        if (entry->probe)
            probes << entry->probe;
    // Each probe's end drops its entry, so they are collected first.
    for (const auto &probe : std::as_const(probes))
        if (probe)
            probe->stopNow();
    QList<QPointer<Platform::LaunchedProcess>> processes;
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
    stopChecksNow();
    // Entries not launched yet have no encoder to wait for.
    while (!m_entries.empty() && !m_entries.front()->process)
        drop(m_entries.front()->id);
    if (m_running && m_entries.empty())
        finish(true);
}

void BatchRun::stopChecksNow()
{
    QList<quint64> checking;
    for (const auto &entry : m_entries)
        if (entry->check)
            checking << entry->id;
    // Each check's end drops its entry, so the list is walked by id.
    for (const quint64 id : std::as_const(checking))
        if (Entry *entry = find(id); entry && entry->check)
            entry->check->stopNow();
}

void BatchRun::finish(bool stopped)
{
    if (!m_running)
        return;
    m_running = false;
    emit runFinished(stopped);
}
