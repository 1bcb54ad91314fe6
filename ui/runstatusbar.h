#pragma once

#include <QObject>

#include <functional>

class BatchRun;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class RunMonitor;

// The window's status bar during and after a run: the running file, the
// counts, speed and time left, the batch's bar, the Stop button and the
// folder scan's progress; and the log view following the entry started last.
class RunStatusBar : public QObject
{
    Q_OBJECT
public:
    explicit RunStatusBar(QStatusBar *bar);
    Q_DISABLE_COPY_MOVE(RunStatusBar)

    // Follows `run`; `jobs` tells how many encoders the user chose.
    void watch(BatchRun &run, RunMonitor &monitor, QPlainTextEdit *logView,
               std::function<int()> jobs);

    QLabel *scanLabel() const { return m_scanLabel; }
    QLabel *speedLabel() const { return m_speedLabel; }
    QProgressBar *progressBar() const { return m_progress; }
    QPushButton *stopButton() const { return m_stopButton; }
    QPushButton *pauseButton() const { return m_pauseButton; }

signals:
    void runStarted();
    void runFinished();

private:
    void showRunParts(bool visible);
    void showPaused(bool paused);

    QLabel *m_statusText;
    QLabel *m_countLabel;
    QLabel *m_speedLabel;
    QProgressBar *m_progress;
    QPushButton *m_stopButton;
    QPushButton *m_pauseButton;
    QString m_runningText; // the status text a pause covers
    QLabel *m_scanLabel;
    quint64 m_logEntry = 0; // the entry whose log the log view holds
    QString m_notices;      // lines of the run's own, such as leftovers removed
};
