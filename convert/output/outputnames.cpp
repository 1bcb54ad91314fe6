/*
 * Gives the reserver's search a memory per wanted name: each reserve starts after the last suffix
 * handed out, and release lets a suffix be searched again once its output left nothing on disk.
 */
#include "convert/output/outputnames.h"

#include "platform/files.h"

#include <algorithm>

OutputNames::OutputNames(Reserver reserver) : m_reserver(std::move(reserver)) {}

std::optional<OutputReservation> OutputNames::reserve(const QString &wanted, QString &error,
                                                      qint64 firstSuffix)
{
    // E.g. suffixes up to 3 already given for a name: the next search starts at 4.
    const qint64 first = std::max(firstSuffix, m_next.value(wanted, 1));
    auto reservation = m_reserver(wanted, error, first);
    if (reservation) {
        m_next.insert(wanted, reservation->suffix + 1);
        m_held.insert(reservation->path, {wanted, reservation->suffix});
    }
    return reservation;
}

void OutputNames::release(const QString &output)
{
    const auto it = m_held.constFind(output);
    if (it == m_held.constEnd())
        return;
    const auto [wanted, suffix] = *it;
    m_held.erase(it);
    if (!Platform::entryExists(output)) {
        qint64 &next = m_next[wanted];
        next = std::min(next, suffix);
    }
}

void OutputNames::clear()
{
    m_next.clear();
    m_held.clear();
}
