#include "convert/run/batchrun.h"

#include "convert/encoder/encoderfacts.h"
#include "convert/filters/filterfields.h"
#include "convert/output/entryoutput.h"
#include "convert/output/outputnaming.h"
#include "platform/programpaths.h"
#include "platform/systemlauncher.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {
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

BatchRun::BatchRun(JobSource &source, Hooks hooks, QObject *parent)
    : BatchRun(source, std::move(hooks), Platform::systemLauncher(), parent)
{
}

BatchRun::BatchRun(JobSource &source, Hooks hooks, Platform::ProcessLauncher &launcher,
                   QObject *parent)
    : QObject(parent), m_source(source), m_hooks(std::move(hooks)),
      m_facts(new EncoderFacts(launcher, this)), m_tools(launcher, *m_facts, source)
{
    m_tools.encoder = programOrName(QStringLiteral("ffmpeg"));
    m_tools.probeProgram = programOrName(QStringLiteral("ffprobe"));
    m_tools.decoderProgram = m_tools.encoder;
    m_tools.filterSource = m_hooks.filterSource;
    m_tools.filterOptions = m_hooks.filterOptions;
    m_tools.shortestChunkSeconds = shortestChunkSeconds();
}

BatchRun::~BatchRun()
{
    // Each entry ends its encoder and removes what it wrote on its way out.
    for (EntryRun *entry : std::exchange(m_entries, {})) {
        entry->disconnect(this);
        delete entry;
    }
}

RunSettings BatchRun::settings() const
{
    return m_hooks.settings ? m_hooks.settings() : RunSettings{};
}

QHash<quint64, QString> BatchRun::runningOutputs() const
{
    QHash<quint64, QString> outputs;
    for (const EntryRun *entry : m_entries)
        if (!entry->output().isEmpty())
            outputs.insert(entry->id(), entry->output());
    return outputs;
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
    if (!m_tools.dryRun) {
        if (const QString error = prepareDestination(destinationOf(settings()), m_removed);
            !error.isEmpty()) {
            emit cannotStart(error);
            return false;
        }
    }
    m_running = true;
    m_stopRequested = false;
    m_paused = false;
    m_lastStarted = 0;
    m_source.jobs().setRunMark(0);
    m_done = 0;
    m_tools.names.clear();
    m_tools.claimed.clear();
    m_tools.cleanedFolders.clear();
    m_errorsWaiting.clear();
    // Looked up afresh for every run: the encoder may have been replaced.
    m_facts->forget();
    emit runStarted();
    for (const QString &line : std::exchange(m_removed, {}))
        emit notice(line);
    m_source.clearStates();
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
    // A paused run neither starts entries nor ends: it is held as it is.
    if (m_paused && !m_stopRequested)
        return;
    bool listDone = false;
    if (!m_stopRequested && !m_showingError) {
        const RunSettings current = settings();
        const bool dryRun = m_tools.dryRun;
        const auto limit = size_t(dryRun ? 1 : std::clamp(current.jobs, 1, kMostJobs));
        // A dry run goes through many entries per turn of the event loop,
        // yet returns to it now and then (Ctrl-C, repaints).
        int turn = dryRun ? kDryRunTurn : kMostJobs;
        while (turn-- > 0) {
            int held = 0;
            EntryRun *waiting = nullptr;
            for (EntryRun *entry : m_entries) {
                held += entry->slotsHeld();
                if (!waiting && entry->wantsSlot())
                    waiting = entry;
            }
            if (size_t(held) >= limit)
                break;
            // An entry's waiting chunks go before the next entry: it started first.
            if (waiting) {
                waiting->grantSlot();
                continue;
            }
            if (!startNext(current)) {
                listDone = true;
                break;
            }
        }
    }
    // An open error box holds the run, not its end: it resumes when the box closes.
    if (m_entries.empty() && !m_showingError && (listDone || m_stopRequested))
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
    auto *entry = new EntryRun(m_tools, job->id, job->path, current, this);
    connect(entry, &EntryRun::notice, this, &BatchRun::notice);
    if (!entry->plan(destinationOf(current))) {
        endExisting(job->id, job->path, entry->existingOutput());
        delete entry;
        return true;
    }
    watch(entry);
    m_entries.push_back(entry);
    const int started = m_done + int(m_entries.size());
    emitCounts(); // first, so a listener of the entry's start reads today's counts
    emit entryStarting(job->id, entry->output().mid(entry->output().lastIndexOf(u'/') + 1), started,
                       started + int(jobs.countAfterRunMark()));
    if (m_tools.dryRun)
        entry->start(); // nothing runs, so nothing to wait for
    else
        QTimer::singleShot(0, entry, &EntryRun::start);
    return true;
}

void BatchRun::watch(EntryRun *entry)
{
    connect(entry, &EntryRun::commandShown, this, &BatchRun::entryCommand);
    connect(entry, &EntryRun::logReset, this, &BatchRun::logReset);
    connect(entry, &EntryRun::logAppended, this, &BatchRun::logAppended);
    connect(entry, &EntryRun::progressChanged, this, &BatchRun::progressChanged);
    connect(entry, &EntryRun::progressMoved, this, &BatchRun::entryProgress);
    connect(entry, &EntryRun::checking, this, &BatchRun::entryChecking);
    connect(entry, &EntryRun::slotsChanged, this, &BatchRun::scheduleFill);
    connect(entry, &EntryRun::leftOut, this, &BatchRun::entryNote);
    connect(entry, &EntryRun::ended, this,
            [this, entry](EntryEnd how, JobState state) { onEntryEnded(entry, how, state); });
}

void BatchRun::endExisting(quint64 id, const QString &input, const QString &existing)
{
    ++m_done;
    const QString line =
        QCoreApplication::translate("BatchRun", "The output exists already: %1\n").arg(existing);
    m_log.reset({});
    m_log.append(line);
    emit logAppended(id, line);
    m_source.setState(id, JobState::Exists);
    emitCounts();
    emit entryFinished(id, JobState::Exists, input, existing);
    // A long list of done entries goes by in turns, between which the
    // event loop runs.
    scheduleFill();
}

void BatchRun::onEntryEnded(EntryRun *entry, EntryEnd how, JobState state)
{
    const auto it = std::find(m_entries.begin(), m_entries.end(), entry);
    if (it == m_entries.end())
        return;
    const bool finished = how == EntryEnd::Ended;
    if (how != EntryEnd::NotStarted)
        m_log = entry->log();
    if (how == EntryEnd::DryRun || (finished && state != JobState::Stopped))
        ++m_done;
    const quint64 id = entry->id();
    const QString input = entry->input();
    const QString output = entry->output();
    const bool showError = finished && state == JobState::Error && entry->settings().showErrors;
    // The names were free before the entry, so whatever is there now is
    // this entry's own leftover.
    entry->removeFiles(state == JobState::Ok);
    m_entries.erase(it);
    entry->disconnect(this);
    entry->deleteLater(); // it is still on its way out of its signal
    emitCounts();
    scheduleFill();
    if (!finished || !m_source.jobs().contains(id))
        return;
    m_source.setState(id, state);
    emit entryFinished(id, state, input, output);
    if (showError)
        askToShowError(id, m_log.output());
}

void BatchRun::askToShowError(quint64 id, const QString &log)
{
    // Only a window asks for error boxes; without one nothing would resume.
    if (!isSignalConnected(QMetaMethod::fromSignal(&BatchRun::errorToShow)))
        return;
    if (m_showingError) {
        m_errorsWaiting.append({id, log});
        return;
    }
    m_showingError = true;
    emit errorToShow(id, log);
}

void BatchRun::resume()
{
    if (!m_showingError)
        return;
    if (!m_errorsWaiting.isEmpty()) {
        const auto [id, log] = m_errorsWaiting.takeFirst();
        emit errorToShow(id, log);
        return;
    }
    m_showingError = false;
    scheduleFill();
}

void BatchRun::setPaused(bool paused)
{
    if (!m_running || m_paused == paused || (paused && m_stopRequested))
        return;
    m_paused = paused;
    for (EntryRun *entry : m_entries)
        entry->setPaused(paused);
    emit pausedChanged(paused);
    if (!paused)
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
    stopEntries(Platform::LaunchedProcess::StopWait::Return);
    scheduleFill();
}

void BatchRun::stopNow()
{
    if (!m_running)
        return;
    m_stopRequested = true;
    // Every encoder is asked to end before the first is waited for.
    stopEntries(Platform::LaunchedProcess::StopWait::Return);
    stopEntries(Platform::LaunchedProcess::StopWait::UntilEnded);
    // Entries not launched yet have no encoder to wait for.
    for (const QPointer<EntryRun> &entry :
         QList<QPointer<EntryRun>>(m_entries.begin(), m_entries.end()))
        if (entry)
            entry->abandonUnstarted();
    if (m_running && m_entries.empty())
        finish(true);
}

void BatchRun::stopEntries(Platform::LaunchedProcess::StopWait wait)
{
    // Each entry's end takes it off the list, so the list is walked in a copy.
    const QList<QPointer<EntryRun>> entries(m_entries.begin(), m_entries.end());
    for (const QPointer<EntryRun> &entry : entries)
        if (entry)
            entry->stop(wait);
    // Last: the entries waiting for the encoder's answer, called back now,
    // know they are stopped.
    m_facts->stop();
}

void BatchRun::finish(bool stopped)
{
    if (!m_running)
        return;
    m_running = false;
    if (std::exchange(m_paused, false))
        emit pausedChanged(false);
    emit runFinished(stopped);
}
