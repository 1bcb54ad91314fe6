/*
 * Helpers for the update check: a value from a one-line tag, upper-case MD5 hex of text, the
 * machine id and locale from the platform layer, and a report that collects failure notes.
 */
#include "online/helpers.h"

#include "core/textutil.h"
#include "platform/systeminfo.h"

#include <QCryptographicHash>

QString tagValue(const QString &line, const QString &tag)
{
    if (line.isEmpty() || tag.isEmpty())
        return {};
    const QString open = u'<' + tag.toLower() + u'>';
    const QString close = QStringLiteral("</") + tag.toLower() + u'>';
    // Both tags must fit without overlapping. With tag "result", the line "<result>1</result>"
    // gives "1", but "<Result>1</Result>" gives nothing, because only the tag is lowered.
    if (line.size() < open.size() + close.size() || !line.startsWith(open) || !line.endsWith(close))
        return {};
    return line.mid(open.size(), line.size() - open.size() - close.size());
}

QString md5Hex(const QString &text)
{
    QByteArray ascii;
    ascii.reserve(text.size());
    for (const QChar c : text)
        ascii += c.unicode() < 128 ? char(c.unicode()) : '?';
    return QString::fromLatin1(QCryptographicHash::hash(ascii, QCryptographicHash::Md5).toHex())
        .toUpper();
}

QString readMachineGuid()
{
    return Platform::appSpecificMachineId(QByteArrayLiteral("NORVELT.Ambrell.update-check"));
}

QString checkLocaleName()
{
    return Platform::userLocaleName();
}

void CheckErrorReport::addNote(const QString &note)
{
    // A blank note neither marks the check failed nor adds a separator; two notes "A" and "B"
    // become "A\r\rB".
    if (isBlank(note))
        return;
    failed = true;
    if (notes.isEmpty())
        notes = note;
    else
        notes += QStringLiteral("\r\r") + note;
}

void CheckErrorReport::clearNotes()
{
    failed = false;
    notes.clear();
}
