#include "convert/run/finishaction.h"

QString finishActionName(FinishAction action)
{
    switch (action) {
    case FinishAction::Quit:
        return QStringLiteral("Quit");
    case FinishAction::Suspend:
        return QStringLiteral("Suspend");
    case FinishAction::PowerOff:
        return QStringLiteral("PowerOff");
    case FinishAction::Nothing:
        break;
    }
    return QStringLiteral("Nothing");
}

std::optional<FinishAction> parseFinishAction(QStringView text)
{
    for (const FinishAction action : allFinishActions()) {
        if (text.compare(finishActionName(action), Qt::CaseInsensitive) == 0)
            return action;
    }
    return std::nullopt;
}

QList<FinishAction> allFinishActions()
{
    return {FinishAction::Nothing, FinishAction::Quit, FinishAction::Suspend,
            FinishAction::PowerOff};
}

FinishAction rememberedFinishAction(FinishAction chosen)
{
    return chosen == FinishAction::Quit ? FinishAction::Quit : FinishAction::Nothing;
}

bool finishActionFollows(FinishAction action, const RunEnd &end)
{
    if (action == FinishAction::Nothing || end.stopped)
        return false;
    return action != FinishAction::Quit || end.failed == 0;
}
