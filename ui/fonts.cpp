/*
 * Builds the program's base font at a pixel height, with optional bold and underline.
 */
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

QFont baseFont(int pixelHeight, bool bold, bool underline)
{
    // Static, so the installed families are searched once, on the first call.
    static const bool haveTahoma =
        QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
    QFont font = haveTahoma ? QFont(QStringLiteral("Tahoma"))
                            : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
