/*
 * Supplies Quality's word table and translation context: one row per level in the window's order,
 * each with its settings word and a translatable label.
 */
#include "convert/format/quality.h"

template <> const QList<EnumWord<Quality>> &EnumWords<Quality>::rows()
{
    static const QList<EnumWord<Quality>> table = {
        {Quality::ProfileDefault, "default", nullptr,
         QT_TRANSLATE_NOOP("RunPanel", "Profile Default")},
        {Quality::High, "high", nullptr, QT_TRANSLATE_NOOP("RunPanel", "High")},
        {Quality::Balanced, "balanced", nullptr, QT_TRANSLATE_NOOP("RunPanel", "Balanced")},
        {Quality::Small, "small", nullptr, QT_TRANSLATE_NOOP("RunPanel", "Small File")}};
    return table;
}

template <> const char *EnumWords<Quality>::context()
{
    return "RunPanel";
}
