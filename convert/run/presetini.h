#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The small INI form presets are kept in: "[Section]" lines, "key=value"
// lines, "#" or ";" comment lines. A value keeps its backslashes, line breaks
// and outer spaces through "\\", "\n", "\r", "\t" and outer double quotes,
// so that any text comes back as written.

struct IniValue
{
    QString section;
    QString key;
    QString value;
    int line = 0; // from 1
};

struct IniText
{
    QList<IniValue> values;
    QList<int> badLines; // neither a section, a value nor a comment
    QString error;       // the whole text is no INI text (too long, not UTF-8)
};

// The most a preset file may hold; a longer one is not a preset.
constexpr qsizetype kMostIniBytes = 64 * 1024;

IniText readIni(const QByteArray &text);

// Writes sections in the order given, each value as readIni reads it back.
class IniWriter
{
public:
    void section(const QString &name);
    void value(const QString &key, const QString &value);
    QByteArray text() const { return m_text.toUtf8(); }

private:
    QString m_text;
};
