#pragma once

#include "convert/encoder/boundedlog.h"
#include "convert/run/batchprogress.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class BatchRun;
class ErrorLogDialog;
class JobListControl;
class QLabel;
class QProgressBar;
class QTimer;
class QWidget;
namespace Platform {
class DesktopNotifier;
}

// What the main window shows of a run beyond its status texts: each entry's
// percentage in its status cell, speed and time left in the status bar, the
// batch's percentage in the title and the dock, a log per entry, and a
// desktop notification at the end when the user is looking elsewhere.
class RunMonitor : public QObject
{
    Q_OBJECT
public:
    struct Views
    {
        QWidget *window = nullptr;
        JobListControl *jobs = nullptr;
        QLabel *speedLabel = nullptr;
        QProgressBar *progressBar = nullptr;
    };

    RunMonitor(BatchRun &run, Views views, QObject *parent = nullptr);
    ~RunMonitor() override;
    Q_DISABLE_COPY_MOVE(RunMonitor)

    // The entry's log from the current or last run; null when it has none.
    const BoundedLog *log(quint64 id) const;
    // Opens the entry's log in its own window, which does not block the rest.
    void showLog(quint64 id, const QString &path);
    // "Finished" or "Stopped" with the counts of the run that just ended.
    QString endText(bool stopped) const;
    // The window is closing and stops the run on its way out: nobody is
    // left for a notification to call back.
    // No notification from now on, and the one sent is taken back: its Show
    // would point at a window that is gone.
    void windowClosing();
    // How often the cells, the bar and the title are brought up to date.
    static constexpr int kRefreshMs = 250;

signals:
    // The end-of-run notification's "Open Folder" and "Show Failed".
    void openFolderChosen();
    void showFailedChosen();

private:
    void onRunStarted();
    void onEntryStarting(quint64 id, int total);
    void onEntryFinished(quint64 id, JobState state);
    void onRunFinished(bool stopped);
    void refresh();
    double now() const;
    QString desktopEntry() const;

    BatchRun &m_run;
    Views m_views;
    BatchProgress m_progress;
    RunClock m_clock; // paused time left out
    QTimer *m_timer = nullptr;
    QHash<quint64, BoundedLog> m_logs;
    QHash<quint64, QPointer<ErrorLogDialog>> m_logWindows;
    QHash<quint64, quint64> m_shownRevision;
    QHash<quint64, QString> m_notes; // what an entry's output leaves out
    int m_leftOutRows = 0;           // rows OK with something left out
    Platform::DesktopNotifier *m_notifier = nullptr;
    QString m_title;
    int m_lastPercent = -1;
    int m_ticks = 0;
    bool m_windowClosing = false;
};
