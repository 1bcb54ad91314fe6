#pragma once

#include "convert/run/finishaction.h"

#include <QObject>

#include <chrono>

class BatchRun;
class FinishNotice;
class QTimer;
class QWidget;
struct MainActions;
namespace Platform {
class PowerState;
}

// Settings ▸ When Finished at work: after a run that ended by itself, the
// notice counts down with Cancel, then the window quits (as File ▸ Exit
// does), or logind suspends or powers off the machine. The choice is read
// at every step, so changing it meanwhile changes or cancels what follows.
class WhenFinished : public QObject
{
    Q_OBJECT
public:
    WhenFinished(const MainActions &actions, FinishNotice &notice, BatchRun &run, QWidget *window);
    Q_DISABLE_COPY_MOVE(WhenFinished)

    // How many steps the notice counts; each step is a second.
    static constexpr int kNoticeSeconds = 60;
    // For tests: a shorter step, so that the whole count takes less time.
    void setStepLength(std::chrono::milliseconds step);
    bool isCounting() const;
    void cancel();

    // "Suspending in 60 s" and the like.
    static QString noticeText(FinishAction action, int seconds);

private:
    void onRunStarted();
    void onRunFinished(bool stopped);
    void showNotice();
    void step();
    void act(FinishAction action);
    void showFailure(FinishAction action, const QString &errorName, const QString &message);
    // The sentence for the bus's error `errorName`.
    static QString failureReason(const QString &errorName);

    const MainActions &m_actions;
    FinishNotice &m_notice;
    QWidget *m_window;
    QTimer *m_timer;
    Platform::PowerState *m_power;
    int m_failed = 0;
    int m_secondsLeft = 0;
    FinishAction m_requested = FinishAction::Nothing; // the call logind is answering
};
