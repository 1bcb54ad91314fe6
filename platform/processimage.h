#pragma once

#include <QString>

namespace Platform {

// Runs `program` in this process's place with the same arguments (argv[0]
// kept) and environment; returns only when that fails, with the reason.
QString runInstead(const QString &program, char **argv);

} // namespace Platform
