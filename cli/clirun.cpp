#include "cli/clirun.h"

#include "cli/reportlines.h"
#include "core/filenametext.h"
#include "platform/files.h"
#include "platform/terminal.h"

#include <QCoreApplication>

namespace {

BatchRun::Hooks runHooks(const CliRun::Setup &setup)
{
    BatchRun::Hooks hooks;
    hooks.settings = [settings = setup.settings] { return settings; };
    hooks.filterOptions = [filters = setup.filters] { return filters; };
    return hooks;
}

} // namespace

CliRun::CliRun(PlainJobList &jobs, const Setup &setup, QObject *parent)
    : QObject(parent), m_jobs(jobs), m_dryRun(setup.dryRun), m_watching(setup.watching),
      m_showErrors(setup.settings.showErrors),
      m_progress(Platform::stderrIsTerminal() && !setup.dryRun, setup.dryRun,
                 setup.settings.jobs > 1),
      m_run(jobs, runHooks(setup))
{
    m_run.setDryRun(setup.dryRun);
    connectProgress();
    connect(&m_run, &BatchRun::entryFinished, this, &CliRun::entryFinished);
    connect(&m_run, &BatchRun::errorToShow, this, [this](quint64, const QString &log) {
        printText(stderr, log);
        m_run.resume();
    });
    connect(&m_run, &BatchRun::runFinished, this, &CliRun::runFinished);
    connectMessages();
}

void CliRun::connectProgress()
{
    connect(&m_run, &BatchRun::runStarted, &m_progress, &TerminalProgress::runStarted);
    connect(&m_run, &BatchRun::entryStarting, &m_progress,
            [this](quint64 id, const QString &name) { m_progress.entryStarting(id, name); });
    connect(&m_run, &BatchRun::countsChanged, &m_progress, &TerminalProgress::countsChanged);
    connect(&m_run, &BatchRun::entryProgress, &m_progress, &TerminalProgress::entryProgress);
    connect(&m_run, &BatchRun::entryChecking, &m_progress, &TerminalProgress::entryChecking);
}

void CliRun::connectMessages()
{
    connect(&m_run, &BatchRun::entryCommand, this, [this](quint64, const QString &command) {
        // One command, one line, whatever the names hold.
        if (m_dryRun)
            printText(stdout, escapeControls(command) + u'\n', false);
    });
    connect(&m_run, &BatchRun::notice, this,
            [](const QString &text) { printMessage(escapeControls(text)); });
    connect(&m_run, &BatchRun::entryNote, this,
            [this](quint64 id, const QString &note) { m_notes.insert(id, note); });
    connect(&m_run, &BatchRun::cannotStart, this,
            [](const QString &message) { printMessage(escapeControls(message)); });
}

bool CliRun::start()
{
    return m_run.start();
}

bool CliRun::addWatchedFile(const QString &path, const QString &sourceFolder)
{
    if (const quint64 id = m_jobs.index.add(path))
        m_jobs.sourceFolders.insert(id, sourceFolder);
    return m_run.isRunning() || m_run.start();
}

void CliRun::interrupt()
{
    if (m_run.isRunning() || !m_watching)
        m_run.stop();
    else
        QCoreApplication::exit(exitCode());
}

void CliRun::setPaused(bool paused)
{
    hold(paused, false);
}

void CliRun::togglePause()
{
    hold(!m_run.isPaused(), true);
}

void CliRun::hold(bool paused, bool inPlace)
{
    if (!m_run.isRunning() || m_run.isPaused() == paused)
        return;
    m_run.setPaused(paused);
    if (m_run.isPaused() != paused)
        return; // a run stopping is not held
    m_progress.setPaused(paused, inPlace);
    // Said also without a terminal: a log shows where the time went.
    if (!m_progress.isShown())
        printMessage(paused ? QStringLiteral("paused") : QStringLiteral("resumed"));
}

void CliRun::entryFinished(quint64 id, JobState state, const QString &input, const QString &output)
{
    m_progress.entryFinished(id, state);
    m_reported.insert(id);
    // An output that was there already is as good as one made now.
    if (!hasOutput(state))
        m_allOk = false;
    // Said beside the report, which stays one line per file.
    if (const QString note = m_notes.take(id); !note.isEmpty() && state == JobState::Ok)
        printMessage(escapeControls(QString(input + QStringLiteral(": ") + note)));
    printText(stdout, reportLine(jobStateWord(state), input, output));
    // The encoder's log tells why only with --show-errors; the commonest
    // reason is said anyway, as the window does.
    if (state == JobState::Error && !m_showErrors && !Platform::entryExists(input))
        printText(stderr, fileErrorLine(input, QStringLiteral("File not found")));
}

void CliRun::runFinished(bool stopped)
{
    m_progress.runFinished(stopped);
    // A watch has no other end than a signal; only what it did not finish
    // counts against it.
    if (stopped && !m_watching)
        m_allOk = false;
    // A stopped run names the files it never started, so the report covers
    // every argument.
    for (auto entry = m_jobs.index.nextAfter(0); stopped && !m_dryRun && entry;
         entry = m_jobs.index.nextAfter(entry->id)) {
        if (!m_reported.contains(entry->id)) {
            m_allOk = false;
            printText(stdout, skippedLine(entry->path));
        }
    }
    if (m_watching && !stopped) {
        // Done with what has arrived; the next file starts a run of its own.
        m_jobs.index.clear();
        m_jobs.sourceFolders.clear();
        m_reported.clear();
        return;
    }
    QCoreApplication::exit(exitCode());
}
