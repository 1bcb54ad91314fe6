/*
 * Connects the Help items and their tool buttons to three handlers: the online help in a browser,
 * the About window and the feedback window, each over the main window. The help button triggers
 * the online-help action instead of the handler, so both reach it through one path.
 */
#include "ui/helpactions.h"

#include "core/site.h"
#include "ui/aboutdialog.h"
#include "ui/feedbackdialog.h"
#include "ui/mainactions.h"
#include "ui/openaddress.h"

#include <QAction>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

HelpActions::HelpActions(const AppIdentity &identity, const MainActions &a, QWidget *window)
    : QObject(window), m_identity(identity), m_window(window)
{
    connect(a.onlineHelp, &QAction::triggered, this, &HelpActions::openOnlineHelp);
    connect(a.helpButton, &QToolButton::clicked, a.onlineHelp, &QAction::trigger);
    connect(a.about, &QAction::triggered, this, &HelpActions::showAbout);
    connect(a.aboutButton, &QToolButton::clicked, this, &HelpActions::showAbout);
    connect(a.sendFeedback, &QAction::triggered, this, &HelpActions::showFeedback);
    connect(a.feedbackButton, &QToolButton::clicked, this, &HelpActions::showFeedback);
}

void HelpActions::openOnlineHelp()
{
    const QString product = m_identity.product;
    // The address is built from the site's host and the product name. The product name is also
    // passed to openWebAddressOrShow.
    openWebAddressOrShow(m_window, QUrl(Site::helpAddress(Site::host(), product)), product);
}

void HelpActions::showAbout()
{
    auto *about = new AboutDialog(m_identity, m_window); // frees itself when closed
    // exec runs the dialog modally, and the pointer is not used afterwards.
    about->exec();
}

void HelpActions::showFeedback()
{
    auto *feedback = new FeedbackDialog(m_identity, m_window); // frees itself when closed
    feedback->exec();
}
