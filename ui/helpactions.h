#pragma once

#include "core/identity.h"

#include <QObject>

class QWidget;
struct MainActions;

// The Help menu's items and their tool buttons: the online help, the
// feedback window and the About window.
class HelpActions : public QObject
{
    Q_OBJECT
public:
    HelpActions(const AppIdentity &identity, const MainActions &actions, QWidget *window);
    Q_DISABLE_COPY_MOVE(HelpActions)

private:
    void openOnlineHelp();
    void showAbout();
    void showFeedback();

    AppIdentity m_identity;
    QWidget *m_window;
};
