#pragma once

#include "launchnames.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>

// A later start of the window hands its files to the window already running
// and ends. The window program asks before any of the display's libraries is
// loaded.
namespace LaterStart {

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

} // namespace LaterStart
