/*
 * Hands out output names grouped by the path asked for: each family keeps the next number to try
 * and the numbers its entries still hold, and m_held maps each name handed out back to its family
 * and number, so release() can find and free it.
 */
#include "convert/outputnames.h"

#include "platform/programpaths.h"

namespace {

// "folder/base (n).ext" for n > 1, the path itself for n == 1.
QString numbered(const QString &path, qint64 n)
{
    if (n <= 1)
        return path;
    const qsizetype slash = path.lastIndexOf(u'/');
    qsizetype dot = path.lastIndexOf(u'.');
    // A dot at or before the last slash is in a folder name, not an extension, so the number goes
    // at the end: "v.d/clip" with n = 3 gives "v.d/clip (3)".
    if (dot <= slash)
        dot = path.size();
    return path.left(dot) + QStringLiteral(" (") + QString::number(n) + u')' + path.mid(dot);
}

} // namespace

OutputNames::OutputNames(std::function<bool(const QString &)> isFree) : m_isFree(std::move(isFree))
{
    if (!m_isFree)
        m_isFree = [](const QString &path) { return !Platform::fileExists(path); };
}

QString OutputNames::reserve(const QString &path)
{
    Family &family = m_families[path];
    qint64 n = family.next;
    QString candidate = numbered(path, n);
    // Skips numbers that running entries hold even when no file exists under them yet.
    while (family.held.contains(n) || !m_isFree(candidate))
        candidate = numbered(path, ++n);
    family.held.insert(n);
    // Three reserves of "a.mp4" in an empty folder give "a.mp4", "a (2).mp4" and "a (3).mp4", with
    // one check each.
    family.next = n + 1;
    m_held.insert(candidate, {path, n});
    return candidate;
}

void OutputNames::release(const QString &output)
{
    const auto it = m_held.constFind(output);
    if (it == m_held.constEnd())
        return;
    const Held held = *it;
    m_held.erase(it);
    Family &family = m_families[held.family];
    family.held.remove(held.number);
    // Only a name with no file left under it moves the search back; otherwise the search carries
    // on from where it stopped.
    if (m_isFree(output))
        family.next = std::min(family.next, held.number);
}

void OutputNames::clear()
{
    m_families.clear();
    m_held.clear();
}
