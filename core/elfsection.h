#pragma once

#include <QByteArray>
#include <QString>

namespace VersionInfo {

// Reads the contents of the named section from an ELF file (32 or 64 bit).
// Throws std::system_error with the operating system's error: the error of
// opening or reading the file, ENOEXEC for a file that is not ELF, ENODATA
// when the section is absent.
QByteArray readElfSection(const QString &fileName, const char *sectionName);

} // namespace VersionInfo
