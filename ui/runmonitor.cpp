/*
 * Follows a BatchRun through its signals and turns them into what the window shows. Logs and notes
 * are kept per entry id and cleared at each run start, while BatchProgress takes its times from a
 * RunClock that leaves out paused time. During a run a timer calls refresh every kRefreshMs to
 * update the status cells, the speed label, the bar, the title and the launcher progress, and the
 * open log windows on every fourth tick. At the end the title and label are restored, and, unless
 * the window is active or closing, a notification sums up the counts; its actions come back as
 * signals.
 */
#include "ui/runmonitor.h"

#include "convert/run/batchrun.h"
#include "platform/notifications.h"
#include "ui/errorlogdialog.h"
#include "ui/joblistcontrol.h"
#include "ui/runquestion.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

RunMonitor::RunMonitor(BatchRun &run, Views views, QObject *parent)
    : QObject(parent), m_run(run), m_views(views)
{
    // now() counts from here, so every time handed to m_progress is on this one clock.
    m_clock.start();
    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &RunMonitor::refresh);
    m_notifier = new Platform::DesktopNotifier(this);
    // Brings the window to the front, restoring it first when it is minimized.
    connect(m_notifier, &Platform::DesktopNotifier::activated, this, [this] {
        QWidget *window = m_views.window;
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    });

    // Only the two action keys set in onRunFinished become signals; any other key is ignored.
    connect(m_notifier, &Platform::DesktopNotifier::actionInvoked, this,
            [this](const QString &key) {
                if (key == QLatin1String("open-folder"))
                    emit openFolderChosen();
                else if (key == QLatin1String("show-failed"))
                    emit showFailedChosen();
            });

    connect(&run, &BatchRun::runStarted, this, &RunMonitor::onRunStarted);
    connect(&run, &BatchRun::entryStarting, this,
            [this](quint64 id, const QString &, int, int total) { onEntryStarting(id, total); });
    // The command starts the entry's log afresh, so a second run of the same entry does not add to
    // the old text.
    connect(&run, &BatchRun::entryCommand, this,
            [this](quint64 id, const QString &command) { m_logs[id].reset(command); });
    connect(&run, &BatchRun::logAppended, this,
            [this](quint64 id, const QString &text) { m_logs[id].append(text); });
    connect(&run, &BatchRun::entryProgress, this,
            [this](quint64 id, double position, double duration) {
                m_progress.entryProgress(id, position, duration, now());
            });
    connect(&run, &BatchRun::entryNote, this,
            [this](quint64 id, const QString &note) { m_notes.insert(id, note); });
    connect(&run, &BatchRun::entryFinished, this,
            [this](quint64 id, JobState state) { onEntryFinished(id, state); });
    connect(&run, &BatchRun::runFinished, this, &RunMonitor::onRunFinished);
    // Paused time counts in neither speed nor time left.
    connect(&run, &BatchRun::pausedChanged, this, [this](bool paused) {
        m_clock.setPaused(paused);
        m_views.jobs->model().setPaused(paused);
    });
}

RunMonitor::~RunMonitor() = default;

double RunMonitor::now() const
{
    return m_clock.now();
}

QString RunMonitor::desktopEntry() const
{
    return Platform::desktopEntryName();
}

const BoundedLog *RunMonitor::log(quint64 id) const
{
    // The pointer is into m_logs, which onRunStarted clears, so callers should not keep it.
    const auto it = m_logs.constFind(id);
    return it == m_logs.constEnd() ? nullptr : &*it;
}

void RunMonitor::onRunStarted()
{
    // The saved title is what refresh puts the percentage in front of and what onRunFinished
    // restores.
    m_progress.start(now());
    m_logs.clear();
    m_notes.clear();
    m_leftOutRows = 0;
    m_shownRevision.clear();
    m_title = m_views.window->windowTitle();
    // No percentage equals -1, so the first refresh always writes the title.
    m_lastPercent = -1;
    m_views.speedLabel->setText(tr("ETA —"));
    m_views.speedLabel->setVisible(true);
    m_timer->start();
}

void RunMonitor::onEntryStarting(quint64 id, int total)
{
    m_progress.setTotal(total);
    m_progress.entryStarted(id, now());
    // Refreshes at once, so the new row shows its progress without waiting for the timer.
    refresh();
}

void RunMonitor::onEntryFinished(quint64 id, JobState state)
{
    m_progress.entryFinished(id, state, now());
    const BoundedLog *entryLog = log(id);
    // take removes the note, so it is read once only.
    const QString note = m_notes.take(id);
    QString tip;
    // A failed entry gets its output's last meaningful line as the tip, and an OK entry with a
    // note gets the note; any other entry gets an empty tip.
    if (state == JobState::Error && entryLog)
        tip = lastMeaningfulLine(entryLog->output());
    else if (state == JobState::Ok && !note.isEmpty())
        tip = note;
    if (state == JobState::Ok && !note.isEmpty())
        ++m_leftOutRows;
    m_views.jobs->setStatusTip(id, tip);
    refresh();
}

void RunMonitor::windowClosing()
{
    m_windowClosing = true;
    m_notifier->withdraw();
}

void RunMonitor::onRunFinished(bool)
{
    // A last refresh leaves the cells and the bar at their final values before the title is
    // restored.
    m_timer->stop();
    refresh();
    m_views.window->setWindowTitle(m_title);
    m_views.speedLabel->setVisible(false);
    Platform::publishLauncherProgress(desktopEntry(), -1);
    // A notification goes out only when the user is elsewhere and the window is not closing.
    if (m_views.window->isActiveWindow() || m_windowClosing)
        return;
    // Any state besides Ok, Exists and Stopped counts as failed. With 5 Ok, 1 Error and 2 Stopped,
    // the body is "5 converted, 1 failed, 2 stopped" and the summary is "Conversion stopped".
    int ok = 0, failed = 0, stopped = 0, existed = 0;
    for (const auto &[state, n] : m_progress.counts()) {
        if (state == JobState::Ok)
            ok += n;
        else if (state == JobState::Exists)
            existed += n;
        else if (state == JobState::Stopped)
            stopped += n;
        else
            failed += n;
    }
    QString body = tr("%1 converted, %2 failed").arg(ok).arg(failed);
    if (existed)
        body += tr(", %1 already there").arg(existed);
    if (stopped)
        body += tr(", %1 stopped").arg(stopped);
    if (m_leftOutRows)
        body += tr(", %n with something left out (see its tooltip)", nullptr, m_leftOutRows);
    const QString summary = stopped ? tr("Conversion stopped") : tr("Conversion finished");
    const QImage picture = m_views.window->windowIcon().pixmap(64, 64).toImage();
    // The actions come as key and label pairs, and the keys are what actionInvoked hands back.
    QStringList actions = {QStringLiteral("default"), tr("Show"), QStringLiteral("open-folder"),
                           tr("Open Folder")};
    if (failed > 0)
        actions << QStringLiteral("show-failed") << tr("Show Failed");
    m_notifier->notify(QGuiApplication::applicationDisplayName(), desktopEntry(), picture, summary,
                       body, actions);
}

QString RunMonitor::endText(bool stopped) const
{
    return withCounts(stopped ? tr("Stopped") : tr("Finished"), m_progress.counts());
}

void RunMonitor::refresh()
{
    const double t = now();
    // An entry removed from the list during the run is dropped from the progress and skipped.
    for (const quint64 id : m_progress.runningEntries()) {
        if (!m_views.jobs->jobs().contains(id)) {
            m_progress.entryRemoved(id);
            continue;
        }
        const JobProgress progress{m_progress.entryFraction(id), m_progress.entryPosition(id)};
        JobListModel &model = m_views.jobs->model();
        // Rows still Checking, and empty progress, are left as they are.
        if (model.state(id) != JobState::Checking && !progress.isEmpty())
            model.setState(id, JobState::Running, progress);
    }

    const double speed = m_progress.speed(t);
    const QString eta = tr("ETA ") + formatClock(m_progress.etaSeconds(t));
    // A negative speed means none is known yet, and only the time left is shown.
    m_views.speedLabel->setText(speed >= 0 ? formatSpeed(speed) + QStringLiteral("  ") + eta : eta);

    const double fraction = m_progress.fraction();
    QProgressBar *bar = m_views.progressBar;
    // A negative fraction turns the bar busy. A fraction of 0.4567 sets the bar to 456 of 1000 and
    // the percentage to 45.
    if (fraction < 0) {
        bar->setRange(0, 0);
    } else {
        bar->setRange(0, 1000);
        bar->setValue(int(fraction * 1000));
    }
    const int percent = fraction < 0 ? 0 : int(fraction * 100);
    // The title and the launcher are written only when the whole percentage changes, and not after
    // the run.
    if (m_run.isRunning() && percent != m_lastPercent) {
        m_lastPercent = percent;
        m_views.window->setWindowTitle(progressCaption(percent, m_title));
        Platform::publishLauncherProgress(desktopEntry(), fraction < 0 ? 0.0 : fraction);
    }

    // Open log windows follow their entries while they convert, once a
    // second: rebuilding a long text is not free.
    if (++m_ticks % 4 != 0 && m_run.isRunning())
        return;
    // Windows closed since the last pass are null here and are erased. A window's text is reset
    // only when the log's revision differs from the one it shows; after the run, every refresh
    // reaches this loop.
    for (auto it = m_logWindows.begin(); it != m_logWindows.end();) {
        if (!it.value()) {
            it = m_logWindows.erase(it);
            continue;
        }
        const BoundedLog *entryLog = log(it.key());
        if (entryLog && entryLog->revision() != m_shownRevision.value(it.key())) {
            m_shownRevision.insert(it.key(), entryLog->revision());
            it.value()->setLog(entryLog->text());
        }
        ++it;
    }
}

void RunMonitor::showLog(quint64 id, const QString &path)
{
    const BoundedLog *entryLog = log(id);
    if (!entryLog)
        return;
    // One window per entry: a second request brings the open one forward.
    if (ErrorLogDialog *open = m_logWindows.value(id)) {
        open->raise();
        open->activateWindow();
        return;
    }
    const bool failed = m_views.jobs->state(id) == JobState::Error;
    auto *window = new ErrorLogDialog(entryLog->text(), m_views.window,
                                      tr("Log — ") + QFileInfo(path).fileName(), failed);
    // Deleted on close, which makes its QPointer null for refresh to erase.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    m_logWindows.insert(id, window);
    // Recording the revision keeps the next refresh from setting the same text again.
    m_shownRevision.insert(id, entryLog->revision());
    window->show();
}
