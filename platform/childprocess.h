#pragma once

#include <QtGlobal>

class QProcess;

namespace Platform {

// Makes the kernel kill the child when this process dies, however it dies,
// so no encoder outlives the program, and puts the child at the head of a
// process group of its own, so whatever it starts can be ended with it
// (signalGroup). Call before QProcess::start.
void endChildWithParent(QProcess &process);
// Sends `signal` to every process of the group the child `process` heads,
// its own children included. Does nothing once the child was never started.
void signalGroup(const QProcess &process, int signal);
// The same for a group whose head has ended already: what it left running.
void signalGroup(qint64 groupId, int signal);

} // namespace Platform
