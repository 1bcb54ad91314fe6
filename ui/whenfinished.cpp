/*
 * Carries out the When Finished choice after a batch run. onRunStarted clears any countdown and
 * the error count, and each entry that ends in Error raises that count. onRunFinished asks
 * finishActionFollows whether the choice applies to this end. If so, it shows the notice, starts
 * the one-second timer and alerts the window. Each step decrements the seconds and rewrites the
 * notice from the current choice. At zero, act quits through the Exit action or asks PowerState to
 * suspend or power off. A PowerState failure opens a warning box worded from the bus error name.
 */
#include "ui/whenfinished.h"

#include "convert/run/batchrun.h"
#include "platform/powerstate.h"
#include "ui/finishnotice.h"
#include "ui/mainactions.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

WhenFinished::WhenFinished(const MainActions &actions, FinishNotice &notice, BatchRun &run,
                           QWidget *window)
    : QObject(window), m_actions(actions), m_notice(notice), m_window(window),
      m_timer(new QTimer(this)), m_power(new Platform::PowerState(this))
{
    m_timer->setObjectName(QStringLiteral("finishTimer"));
    m_timer->setInterval(std::chrono::seconds(1));
    connect(m_timer, &QTimer::timeout, this, &WhenFinished::step);
    connect(&m_notice, &FinishNotice::cancelChosen, this, &WhenFinished::cancel);
    connect(m_actions.whenFinished, &QActionGroup::triggered, this, [this] {
        if (isCounting())
            showNotice(); // the new choice at once, or no notice for Do Nothing
    });
    connect(&run, &BatchRun::runStarted, this, &WhenFinished::onRunStarted);
    connect(&run, &BatchRun::entryFinished, this, [this](quint64, JobState state) {
        // Only Error entries count; the total goes to finishActionFollows as the RunEnd's second
        // value.
        if (state == JobState::Error)
            ++m_failed;
    });
    connect(&run, &BatchRun::runFinished, this, &WhenFinished::onRunFinished);
    // The failed signal does not say which request failed, so m_requested, set in act, supplies
    // it.
    connect(m_power, &Platform::PowerState::failed, this,
            [this](const QString &errorName, const QString &message) {
                showFailure(m_requested, errorName, message);
            });
}

void WhenFinished::setStepLength(std::chrono::milliseconds step)
{
    m_timer->setInterval(step);
}

bool WhenFinished::isCounting() const
{
    return m_timer->isActive();
}

void WhenFinished::cancel()
{
    m_timer->stop();
    m_notice.hide();
}

// Nothing falls out of the switch to an empty string; (Suspend, 42) gives "Suspending in 42 s".
QString WhenFinished::noticeText(FinishAction action, int seconds)
{
    switch (action) {
    case FinishAction::Quit:
        return tr("Quitting in %1 s").arg(seconds);
    case FinishAction::Suspend:
        return tr("Suspending in %1 s").arg(seconds);
    case FinishAction::PowerOff:
        return tr("Powering off in %1 s").arg(seconds);
    case FinishAction::Nothing:
        break;
    }
    return {};
}

void WhenFinished::onRunStarted()
{
    // A new batch: what follows waits for its end.
    cancel();
    m_failed = 0;
}

void WhenFinished::onRunFinished(bool stopped)
{
    // A run whose end does not call for the chosen action leaves the timer and notice untouched.
    if (!finishActionFollows(m_actions.finishAction(), RunEnd{stopped, m_failed}))
        return;
    m_secondsLeft = kNoticeSeconds;
    showNotice();
    m_timer->start();
    QApplication::alert(m_window);
}

void WhenFinished::showNotice()
{
    const FinishAction action = m_actions.finishAction();
    if (action == FinishAction::Nothing)
        cancel();
    else
        m_notice.say(noticeText(action, m_secondsLeft));
}

void WhenFinished::step()
{
    // The count ticks first: from 60, ticks one to fifty-nine redraw the notice with 59 down to 1,
    // and the sixtieth acts.
    if (--m_secondsLeft > 0) {
        showNotice();
        return;
    }
    // The choice is read before cancel(), which stops the timer and hides the notice, so the
    // action is the one current at the last tick.
    const FinishAction action = m_actions.finishAction();
    cancel();
    act(action);
}

void WhenFinished::act(FinishAction action)
{
    m_requested = action;
    switch (action) {
    case FinishAction::Quit:
        m_actions.exit->trigger();
        break;
    case FinishAction::Suspend:
        m_power->suspend();
        break;
    case FinishAction::PowerOff:
        m_power->powerOff();
        break;
    case FinishAction::Nothing:
        break;
    }
}

void WhenFinished::showFailure(FinishAction action, const QString &errorName,
                               const QString &message)
{
    // Any action but PowerOff is worded as a suspend failure.
    const bool powerOff = action == FinishAction::PowerOff;
    const QString what = powerOff ? tr("The computer could not be powered off.")
                                  : tr("The computer could not be suspended.");
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), what,
                    QMessageBox::Ok, m_window);
    box.setObjectName(QStringLiteral("finishFailedBox"));
    box.setInformativeText(failureReason(errorName));
    // The bus's own words are for whoever looks into it, not for the sentence.
    const QString detail = QStringList({errorName, message}).join(u'\n').trimmed();
    box.setDetailedText(detail.isEmpty() ? tr("systemd-logind did not answer.") : detail);
    box.exec();
}

QString WhenFinished::failureReason(const QString &errorName)
{
    // The names logind and the bus give for the usual causes.
    if (errorName.endsWith(QLatin1String(".ServiceUnknown")) ||
        errorName.endsWith(QLatin1String(".NameHasNoOwner")) ||
        errorName.endsWith(QLatin1String(".Spawn.ServiceNotFound")))
        return tr("The system service that does this (systemd-logind) is not running here.");
    if (errorName.endsWith(QLatin1String(".AccessDenied")) ||
        errorName.endsWith(QLatin1String(".InteractiveAuthorizationRequired")) ||
        errorName.endsWith(QLatin1String(".AuthFailed")))
        return tr("This session is not allowed to do that.");
    // An empty name counts as no answer, the same case in which showFailure's detail says logind
    // did not answer.
    if (errorName.endsWith(QLatin1String(".NoReply")) ||
        errorName.endsWith(QLatin1String(".Timeout")) || errorName.isEmpty())
        return tr("The system did not answer in time.");
    // Any other error name gets this general sentence; the name itself is still in the box's
    // detailed text.
    return tr("The system refused.");
}
