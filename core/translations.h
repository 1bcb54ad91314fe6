#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace Translations {

// Where ambrell_<locale>.qm may be, in the order to look: the install tree's
// share folder, then beside a build tree's program.
QStringList folders(const QString &programFolder);

// Loads the program's translation for the locale from the first folder that
// has one, and Qt's own (qtbase_<locale>) so standard buttons follow. The
// translators belong to the application. True when the program's own
// translation was found.
bool install(QCoreApplication &app, const QLocale &locale, const QStringList &folders);

} // namespace Translations
