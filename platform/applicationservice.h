#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace Platform {

class WindowMark;

// The program's presence on the session bus: its app id as a bus name, with
// the freedesktop org.freedesktop.Application object at the path made from
// it. Launchers and a second start of the program reach the running window
// through it.
class ApplicationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationService(const QString &appId, QObject *parent = nullptr);
    ~ApplicationService() override;
    Q_DISABLE_COPY_MOVE(ApplicationService)

    // Takes the name, and the window mark with it (see WindowMark); false
    // without a session bus or when another process holds it (one that did
    // not answer a hand-over).
    bool registerOnSessionBus();

    // "/org/example/App" for "org.example.App", as the launchers expect.
    static QString objectPath(const QString &appId);

signals:
    // `uris` as given (file: URLs from a launcher or a second start);
    // `platformData` carries the launcher's activation token, if any.
    void openRequested(const QStringList &uris, const QVariantMap &platformData);
    void activateRequested(const QVariantMap &platformData);

public slots:
    // The bus methods. Slots, since Qt D-Bus exports them by signature.
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    void ActivateAction(const QString &actionName, const QVariantList &parameter,
                        const QVariantMap &platformData);

private:
    QString m_appId;
    bool m_registered = false;
    std::unique_ptr<WindowMark> m_mark;
};

// What a start from a launcher carries for focus-stealing prevention: the
// Wayland activation token and the X11 startup id, under the keys the
// freedesktop application interface names ("activation-token",
// "desktop-startup-id"). Read before the display connection, which takes
// them out of the environment.
QVariantMap launchPlatformData();

enum class HandOver {
    Done,        // the running program took the files
    NoBus,       // no session bus
    NoneRunning, // nobody holds the name
    NoAnswer,    // a holder that failed or did not reply in time
};

// Hands `uris` (Activate when empty) to the program already running under
// `appId`, waiting at most `timeoutMs` for its answer. Never starts one
// through bus activation: a start is this process's own job.
HandOver handOverToRunningProgram(const QString &appId, const QStringList &uris,
                                  const QVariantMap &platformData, int timeoutMs);

} // namespace Platform
