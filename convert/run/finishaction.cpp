/*
 * Gives the finish actions their settings words and menu labels, and decides which action is
 * remembered and whether one follows a run.
 */
#include "convert/run/finishaction.h"

template <> const QList<EnumWord<FinishAction>> &EnumWords<FinishAction>::rows()
{
    static const QList<EnumWord<FinishAction>> table = {
        {FinishAction::Nothing, "Nothing", nullptr,
         QT_TRANSLATE_NOOP("MainActions", "&Do Nothing")},
        {FinishAction::Quit, "Quit", nullptr, QT_TRANSLATE_NOOP("MainActions", "&Quit Ambrell")},
        {FinishAction::Suspend, "Suspend", nullptr, QT_TRANSLATE_NOOP("MainActions", "&Suspend")},
        {FinishAction::PowerOff, "PowerOff", nullptr,
         QT_TRANSLATE_NOOP("MainActions", "&Power Off")}};
    return table;
}

template <> const char *EnumWords<FinishAction>::context()
{
    return "MainActions";
}

FinishAction rememberedFinishAction(FinishAction chosen)
{
    // Suspend and Power Off are remembered as Nothing.
    return chosen == FinishAction::Quit ? FinishAction::Quit : FinishAction::Nothing;
}

bool finishActionFollows(FinishAction action, const RunEnd &end)
{
    if (action == FinishAction::Nothing || end.stopped)
        return false;
    // Example: Quit after a run with one failure gives false; Suspend after the same run gives
    // true.
    return action != FinishAction::Quit || end.failed == 0;
}
