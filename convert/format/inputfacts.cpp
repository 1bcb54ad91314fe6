/*
 * Picks out subtitle streams whose codec is one of four picture-based formats, by exact codec
 * name.
 */
#include "convert/format/inputfacts.h"

#include <QStringList>

bool StreamFacts::isPictureSubtitle() const
{
    static const QStringList pictures = {
        QStringLiteral("dvd_subtitle"), QStringLiteral("dvb_subtitle"),
        QStringLiteral("hdmv_pgs_subtitle"), QStringLiteral("xsub")};
    return kind == Kind::Subtitle && pictures.contains(codec);
}
