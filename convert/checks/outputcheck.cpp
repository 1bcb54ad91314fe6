#include "convert/checks/outputcheck.h"

template <> const QList<EnumWord<OutputCheck>> &EnumWords<OutputCheck>::rows()
{
    // "none" on the command line, as "Off" would read like a boolean there.
    static const QList<EnumWord<OutputCheck>> table = {
        {OutputCheck::Quick, "Quick", nullptr, QT_TRANSLATE_NOOP("MainActions", "&Quick")},
        {OutputCheck::Full, "Full", nullptr, QT_TRANSLATE_NOOP("MainActions", "&Full")},
        {OutputCheck::Off, "Off", "none", QT_TRANSLATE_NOOP("MainActions", "&Off")}};
    return table;
}

template <> const char *EnumWords<OutputCheck>::context()
{
    return "MainActions";
}
