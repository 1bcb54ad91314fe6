#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {

// An id for this program on this machine, derived from /etc/machine-id with
// a keyed hash so the machine's own id never leaves it; formatted like a
// GUID. Empty when the machine has no id.
QString appSpecificMachineId(const QByteArray &appKey);
// The same derivation from a given machine id (32 hex digits).
QString appSpecificIdFrom(const QByteArray &machineIdHex, const QByteArray &appKey);

// The system locale as language-region ("en-US"); "xx" for C/POSIX.
QString userLocaleName();

// "PRETTY_NAME (Version M.m, Build b, 64-bit Edition)" from os-release and
// the kernel release.
QString osDescription();
// The same from given parts, for tests.
QString osDescriptionFrom(const QString &prettyName, const QString &kernelRelease, bool is64Bit);

// Today's date as the system locale's short date text.
QString todayShortDateText();

} // namespace Platform
