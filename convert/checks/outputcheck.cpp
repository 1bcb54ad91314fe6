#include "convert/checks/outputcheck.h"

QString outputCheckName(OutputCheck check)
{
    switch (check) {
    case OutputCheck::Full:
        return QStringLiteral("Full");
    case OutputCheck::Off:
        return QStringLiteral("Off");
    case OutputCheck::Quick:
        break;
    }
    return QStringLiteral("Quick");
}

QString outputCheckCliName(OutputCheck check)
{
    // "none" on the command line, as "Off" would read like a boolean there.
    return check == OutputCheck::Off ? QStringLiteral("none") : outputCheckName(check).toLower();
}

std::optional<OutputCheck> parseOutputCheck(QStringView text)
{
    for (const OutputCheck check : allOutputChecks()) {
        if (text.compare(outputCheckName(check), Qt::CaseInsensitive) == 0 ||
            text.compare(outputCheckCliName(check), Qt::CaseInsensitive) == 0)
            return check;
    }
    return std::nullopt;
}

QList<OutputCheck> allOutputChecks()
{
    return {OutputCheck::Quick, OutputCheck::Full, OutputCheck::Off};
}
