/*
 * Fills the window's status bar with the status text, the scan label, the counts, the speed label,
 * the progress bar, Pause and Stop, and drives them from a BatchRun's signals once watch is
 * called. The run parts appear on runStarted and hide on runFinished. The speed and scan labels
 * are only hidden here and are reachable through the getters. Three fields are shared between
 * signal handlers: m_runningText holds the status a pause covers, m_notices holds the run's own
 * lines kept at the top of the log view, and m_logEntry is the entry whose log is shown. The count
 * reads "file n of m" with one job and done/total/running with more, going by jobs() at each
 * signal.
 */
#include "ui/runstatusbar.h"

#include "convert/run/batchrun.h"
#include "ui/elidedlabel.h"
#include "ui/runmonitor.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

RunStatusBar::RunStatusBar(QStatusBar *bar)
    : QObject(bar), m_statusText(new ElidedLabel(bar)), m_countLabel(new ElidedLabel(bar)),
      m_speedLabel(new ElidedLabel(bar)), m_progress(new QProgressBar(bar)),
      m_stopButton(new QPushButton(tr("Stop"), bar)), m_pauseButton(new QPushButton(tr("Pause"), bar)),
      m_scanLabel(new ElidedLabel(bar))
{
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(true);
    m_statusText->setObjectName(QStringLiteral("statusText"));
    // A stretch of 1 lets the status text take the free width. Permanent widgets sit on the right
    // in the order they are added.
    bar->addWidget(m_statusText, 1);
    m_countLabel->setObjectName(QStringLiteral("runCountLabel"));
    m_speedLabel->setObjectName(QStringLiteral("runSpeedLabel"));
    m_progress->setObjectName(QStringLiteral("runProgress"));
    m_progress->setFixedWidth(140);
    m_progress->setMaximumHeight(15);
    m_progress->setTextVisible(false);
    m_stopButton->setObjectName(QStringLiteral("stopButton"));
    m_stopButton->setAccessibleName(tr("Stop"));
    m_stopButton->setMaximumHeight(17);
    m_pauseButton->setObjectName(QStringLiteral("pauseButton"));
    m_pauseButton->setAccessibleName(tr("Pause"));
    m_pauseButton->setToolTip(tr("Holds every running conversion where it is, and starts no "
                                 "other until Resume"));
    m_pauseButton->setMaximumHeight(17);
    m_scanLabel->setObjectName(QStringLiteral("scanLabel"));
    m_scanLabel->setVisible(false);
    bar->addPermanentWidget(m_scanLabel);
    bar->addPermanentWidget(m_countLabel);
    bar->addPermanentWidget(m_speedLabel);
    bar->addPermanentWidget(m_progress);
    bar->addPermanentWidget(m_pauseButton);
    bar->addPermanentWidget(m_stopButton);
    // showRunParts does not touch the speed label, so it is hidden on its own.
    showRunParts(false);
    m_speedLabel->setVisible(false);
}

void RunStatusBar::showRunParts(bool visible)
{
    m_countLabel->setVisible(visible);
    m_progress->setVisible(visible);
    m_stopButton->setVisible(visible);
    m_pauseButton->setVisible(visible);
}

void RunStatusBar::showPaused(bool paused)
{
    m_pauseButton->setText(paused ? tr("Resume") : tr("Pause"));
    // The accessible name follows the button's new text.
    m_pauseButton->setAccessibleName(m_pauseButton->text());
    if (paused) {
        // The running text is saved before "Paused" covers it. Because entryStarting keeps
        // updating m_runningText during a pause, Resume shows the latest file.
        m_runningText = m_statusText->text();
        m_statusText->setText(tr("Paused"));
    } else {
        m_statusText->setText(m_runningText);
    }
}

void RunStatusBar::watch(BatchRun &run, RunMonitor &monitor, QPlainTextEdit *logView,
                         std::function<int()> jobs)
{
    connect(m_stopButton, &QPushButton::clicked, &run, &BatchRun::stop);
    connect(m_pauseButton, &QPushButton::clicked, &run,
            [&run] { run.setPaused(!run.isPaused()); });
    connect(&run, &BatchRun::pausedChanged, this, &RunStatusBar::showPaused);
    connect(&run, &BatchRun::runStarted, this, [this] {
        m_notices.clear();
        // The busy cursor pushed here is popped at runFinished, so each start needs its one
        // finish.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        showRunParts(true);
        emit runStarted();
    });
    connect(&run, &BatchRun::entryStarting, this,
            [this, jobs, &run](quint64, const QString &name, int number, int total) {
                m_runningText = tr("Converting ") + name + QStringLiteral("...");
                if (!run.isPaused())
                    m_statusText->setText(m_runningText);
                // jobs() is asked at each signal, so a change to the job count takes effect from
                // the next entry.
                if (jobs() == 1)
                    m_countLabel->setText(tr("file %1 of %2").arg(number).arg(total));
            });
    connect(&run, &BatchRun::countsChanged, this, [this, jobs](int done, int total, int running) {
        if (jobs() > 1)
            m_countLabel->setText(
                tr("%1 done of %2, %3 running").arg(done).arg(total).arg(running));
    });
    // The log view follows the entry started last. It takes the entry's
    // bounded log when the entry ends, not every chunk: an encoder's error
    // storm must not pile up in a widget.
    // What the run cleaned up before its entries stays at the top of the log.
    connect(&run, &BatchRun::notice, this, [this, logView](const QString &text) {
        m_notices += text + u'\n';
        logView->setPlainText(m_notices);
    });
    connect(&run, &BatchRun::logReset, this, [this, logView](quint64 id, const QString &firstLine) {
        // A new entry takes over the view, which restarts with the notices and the entry's first
        // line.
        m_logEntry = id;
        logView->setPlainText(m_notices + firstLine + u'\n');
    });
    connect(&run, &BatchRun::entryFinished, this, [this, logView, &monitor](quint64 id) {
        // Shown only if the monitor still has a log for the entry and it is still the entry on
        // view. An entry that finishes after a later one has started is not shown.
        if (const BoundedLog *log = monitor.log(id); log && id == m_logEntry)
            logView->setPlainText(m_notices + log->text());
    });
    connect(&run, &BatchRun::runFinished, this, [this, &monitor](bool stopped) {
        // Pops the busy cursor pushed at runStarted.
        QApplication::restoreOverrideCursor();
        m_statusText->setText(monitor.endText(stopped));
        showRunParts(false);
        QApplication::beep();
        emit runFinished();
    });
}
