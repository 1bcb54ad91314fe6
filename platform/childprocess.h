#pragma once

class QProcess;

namespace Platform {

// Makes the kernel kill the child when this process dies, however it dies,
// so no encoder outlives the program. Call before QProcess::start.
void endChildWithParent(QProcess &process);

} // namespace Platform
