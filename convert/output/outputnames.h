#pragma once

#include "convert/output/outputnaming.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// The output names of one run. Each name is reserved like reserveOutputName
// does (`wanted`, or "base (n).ext" for the first free n, created
// exclusively), but the search for a wanted name starts where the last one
// for it ended, so a thousand same-named inputs cost about a thousand checks,
// not half a million.
class OutputNames
{
public:
    using Reserver = std::function<std::optional<OutputReservation>(
        const QString &wanted, QString &error, qint64 firstSuffix)>;
    explicit OutputNames(Reserver reserver = &reserveOutputName);

    std::optional<OutputReservation> reserve(const QString &wanted, QString &error,
                                             qint64 firstSuffix = 1);
    // The entry that held `output` has ended. A name it left nothing under
    // may be handed out again, as a search from the start would.
    void release(const QString &output);
    void clear();

private:
    Reserver m_reserver;
    QHash<QString, qint64> m_next;                     // per wanted name
    QHash<QString, std::pair<QString, qint64>> m_held; // output: wanted name, suffix
};
