#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Output names made from a pattern such as "{name}-{height}p": the pattern
// makes the file's name without its extension, which is always the
// profile's. What a field brings in comes from the input and may be anything,
// so it is made safe; the made name is one name inside the output's folder.

// What the placeholders stand for, for one input.
struct NameFields
{
    QString name;    // the input's name without its last extension
    QString ext;     // the input's last extension, without the dot
    QString profile; // "MP4"
    int width = 0;   // the output's picture; 0 when not known
    int height = 0;
    QString quality; // "default", "high", …
    QDate date;      // the input's creation date, else its modification date
    QString folder;  // the own name of the folder the input lies in
};

// The pattern that names outputs as they have always been named.
QString defaultNamePattern();
// "{name}", "{ext}", …, in the order the help lists them.
QStringList namePlaceholders();

// Why the pattern makes no name (an unknown placeholder, a brace left open,
// a "/"), as one sentence; empty when it is one.
QString namePatternError(const QString &pattern);
// Whether the pattern needs what only reading the input tells (its picture
// size, its creation date).
bool namePatternNeedsFacts(const QString &pattern);

// The file name the pattern makes, `extension` (without the dot) appended:
// never empty, never "." or "..", no "/" nor control character, no leading
// dot nor spaces at its ends, at most 255 bytes. A pattern in error, or one that makes nothing,
// gives the input's own name.
QString fileNameFromPattern(const QString &pattern, const NameFields &fields,
                            const QString &extension);
