/*
 * Drives the progress line from the batch run's calls. Each call updates the names of the running
 * entries, the counts, and a BatchProgress fed with times from a pausable RunClock, then redraws
 * the line for the entry heard from last. Every redraw starts with a carriage return and
 * erase-line so the line is rewritten in place on standard error; entryFinished only clears it so
 * the report line that follows begins clean. A one-second timer redraws while the encoders are
 * silent. runStarted must come first, since it resets the BatchProgress and takes its first
 * sample.
 */
#include "cli/terminalprogress.h"

#include "cli/progressline.h"
#include "cli/reportlines.h"
#include "platform/terminal.h"

#include <QCoreApplication>

TerminalProgress::TerminalProgress(bool shown, bool dryRun, bool manyAtOnce, QObject *parent)
    : QObject(parent), m_shown(shown), m_dryRun(dryRun), m_manyAtOnce(manyAtOnce)
{
    m_clock.start();
    // The timer redraws once a second, so speed and ETA keep changing during a stall.
    m_stallWatch.setInterval(1000);
    connect(&m_stallWatch, &QTimer::timeout, this, &TerminalProgress::showLine);
}

double TerminalProgress::now() const
{
    return m_clock.now();
}

void TerminalProgress::runStarted()
{
    m_progress.start(now());
    if (m_shown)
        m_stallWatch.start();
}

void TerminalProgress::entryStarting(quint64 id, const QString &name)
{
    if (m_dryRun)
        return; // nothing runs, so nothing to show or estimate
    m_names.insert(id, name);
    // The line follows whichever entry reported last.
    m_shownId = id;
    m_progress.entryStarted(id, now());
    showLine();
}

void TerminalProgress::countsChanged(int done, int total, int running)
{
    m_done = done;
    m_total = total;
    m_running = running;
    m_progress.setTotal(total);
}

void TerminalProgress::entryProgress(quint64 id, double position, double duration)
{
    m_progress.entryProgress(id, position, duration, now());
    m_shownId = id;
    showLine();
}

void TerminalProgress::entryChecking(quint64 id)
{
    m_checking.insert(id);
    m_shownId = id;
    showLine();
}

void TerminalProgress::entryFinished(quint64 id, JobState state)
{
    // The entry's name is dropped, so a later timer tick finds nothing to draw for it.
    m_progress.entryFinished(id, state, now());
    m_names.remove(id);
    m_checking.remove(id);
    if (m_shown)
        printText(stderr, QStringLiteral("\r\033[K"));
}

void TerminalProgress::runFinished(bool stopped)
{
    // The timer is stopped first, so no redraw comes after the closing line.
    m_stallWatch.stop();
    if (m_shown)
        printText(stderr, withCounts(stopped ? QCoreApplication::translate("Cli", "Stopped")
                                             : QCoreApplication::translate("Cli", "Finished"),
                                     m_progress.counts()) +
                              u'\n');
}

void TerminalProgress::setPaused(bool paused, bool inPlace)
{
    m_clock.setPaused(paused);
    m_pausedInPlace = paused && inPlace;
    if (paused)
        m_stallWatch.stop();
    else if (!m_names.isEmpty())
        m_stallWatch.start();
    if (m_shown && paused && !inPlace)
        printText(stderr, QStringLiteral("\r\033[KPaused\n"));
    else
        showLine();
}

void TerminalProgress::showLine()
{
    if (m_shown && m_pausedInPlace) {
        printText(stderr, QStringLiteral("\r\033[K") +
                              QCoreApplication::translate("Cli", "Paused (press p to go on)"));
        return;
    }
    // Nothing is drawn for an entry that has already finished, for example on a timer tick after
    // the last file ended.
    if (!m_shown || !m_names.contains(m_shownId))
        return;
    ProgressLineValues values;
    values.manyAtOnce = m_manyAtOnce;
    values.done = m_done;
    values.total = m_total;
    values.running = m_running;
    values.name = m_names.value(m_shownId);
    values.checking = m_checking.contains(m_shownId);
    values.fraction = m_progress.entryFraction(m_shownId);
    values.position = m_progress.entryPosition(m_shownId);
    const double at = now();
    values.speed = m_progress.speed(at);
    values.etaSeconds = m_progress.etaSeconds(at);
    printText(stderr,
              QStringLiteral("\r\033[K") + progressLineText(values, Platform::stderrColumns()));
}
