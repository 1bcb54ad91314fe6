#pragma once

#include <QStringList>
#include <QVariantMap>

#include <optional>

class MainWindow;

// One window per user session: a later start hands its files to the window
// already running and ends; the first window serves those hand-overs.
namespace SingleWindow {

// How long a later start waits for the running window before it opens its
// own.
constexpr int kAnswerTimeoutMs = 1000;

// The command line's files as given, read before the toolkit is up; none
// when an argument starts with "-" and may be an option the toolkit takes.
std::optional<QStringList> plainArguments(int argc, char **argv);

// True when a running window took `arguments` (its files as absolute file:
// URLs, made in this process's working folder, or just a request to come to
// the front): this process has nothing left to do.
bool handedOver(const QStringList &arguments, const QVariantMap &platformData);

// Takes the program's bus name for `window`: files handed over are added as
// a drop adds them, and the window comes to the front with the launcher's
// token. False when the name could not be had (no bus, or a holder that did
// not answer); the window works alone then.
bool serve(MainWindow &window);

} // namespace SingleWindow
