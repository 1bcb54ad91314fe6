/*
 * Reads and writes the small INI text presets use. readIni splits a UTF-8 text into section-tagged
 * values, bad line numbers or a whole-text error, and IniWriter builds text whose values readIni
 * decodes back unchanged.
 */
#include "convert/run/presetini.h"

#include <QStringDecoder>

namespace {

QString escaped(const QString &value)
{
    QString out;
    for (const QChar c : value) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    // readIni's trimming would lose a leading or trailing space, and a leading quote could be
    // taken for quoting, so such a value is wrapped in double quotes, which unescaped strips
    // again.
    const bool quote =
        !out.isEmpty() && (out.front().isSpace() || out.back().isSpace() || out.front() == u'"');
    return quote ? QString(u'"' + out + u'"') : out;
}

QString unescaped(QString value)
{
    value = value.trimmed();
    // Only one outer pair of quotes is removed, and a value that is a lone quote is left as it is.
    // A final unpaired backslash is kept literally.
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.mid(1, value.size() - 2);
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else if (next == u't')
            out += u'\t';
        else
            out += next; // "\\", and a backslash before anything else stands for it
    }
    return out;
}

} // namespace

IniText readIni(const QByteArray &bytes)
{
    IniText ini;
    // The size limit is checked before decoding, and a decoded NUL character also counts as no
    // UTF-8 text.
    if (bytes.size() > kMostIniBytes) {
        ini.error = QStringLiteral("longer than %1 bytes").arg(kMostIniBytes);
        return ini;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar(0))) {
        ini.error = QStringLiteral("not a UTF-8 text");
        return ini;
    }
    QString section;
    int number = 0;
    // Lines are split on "\n" only. Trimming removes the "\r" of Windows line ends, and `number`
    // counts every line, blank ones too.
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toString();
            continue;
        }
        // The first "=" splits key from value, so a value may itself hold "=". A line with no "=",
        // or with nothing before it, is a bad line.
        const qsizetype eq = line.indexOf(u'=');
        const QStringView key = eq > 0 ? line.left(eq).trimmed() : QStringView();
        if (key.isEmpty()) {
            ini.badLines << number;
            continue;
        }
        ini.values.append(
            {section, key.toString(), unescaped(line.mid(eq + 1).toString()), number});
    }
    return ini;
}

void IniWriter::section(const QString &name)
{
    if (!m_text.isEmpty())
        m_text += u'\n';
    m_text += u'[' + name + QStringLiteral("]\n");
}

void IniWriter::value(const QString &key, const QString &value)
{
    m_text += key + u'=' + escaped(value) + u'\n';
}
