#pragma once

#include <QtGlobal>

namespace Platform {

// A size line of this process's /proc/self/status in KiB, e.g. "VmRSS:"
// (resident now) or "VmHWM:" (the peak); -1 when it cannot be read.
qint64 ownMemoryKiB(const char *field);

} // namespace Platform
