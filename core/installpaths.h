#pragma once

#include <QStringList>

namespace InstallPaths {

// The reverse-DNS id under which the desktop entry, the icon and the AppStream
// data are installed, made at build time from the maker's site host.
QString appId();

// Where the licence text may be, in the order to look: beside the program
// (a build tree or an unpacked copy), then the installed documentation folder.
QStringList licenseFiles(const QString &programFolder);

// Where a helper program (one only this program runs) may be, in the order
// to look: beside the program (a build tree), the installed helpers' folder,
// then the folder AMBRELL_LIBEXEC names (the tests' own programs).
QStringList helperFiles(const QString &programFolder, const QString &name);

} // namespace InstallPaths
