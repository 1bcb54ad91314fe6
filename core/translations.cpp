#include "core/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {

QStringList folders(const QString &programFolder)
{
    return {
        QDir::cleanPath(programFolder + u'/' + QStringLiteral(AMBRELL_TRANSLATIONS_FROM_BINDIR)),
        QDir::cleanPath(programFolder + QStringLiteral("/../translations"))};
}

namespace {

bool installFrom(QCoreApplication &app, const QLocale &locale, const QString &name,
                 const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

bool install(QCoreApplication &app, const QLocale &locale, const QStringList &folders)
{
    // English is the source language: nothing to load, and a stray
    // ambrell_en.qm must not override the texts. The first of the languages
    // asked for decides, so that LANGUAGE=de picks German under LANG=C too.
    const QStringList languages = locale.uiLanguages();
    const QLocale first = languages.isEmpty() ? locale : QLocale(languages.constFirst());
    if (first.language() == QLocale::English || first.language() == QLocale::C)
        return false;
    installFrom(app, locale, QStringLiteral("qtbase"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString &folder : folders)
        if (installFrom(app, locale, QStringLiteral("ambrell"), folder))
            return true;
    return false;
}

} // namespace Translations
