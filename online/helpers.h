#pragma once

#include <QString>

// The text between "<tag>" and "</tag>" when the line is exactly that (tag
// lowered, the line not); empty otherwise.
QString tagValue(const QString &line, const QString &tag);

// MD5 of the text as 7-bit ASCII (other characters as "?"), 32 upper-case
// hexadecimal digits.
QString md5Hex(const QString &text);

// This machine's id for the update service: app-specific, never the raw
// machine id.
QString readMachineGuid();
// The user's locale as language-region, "xx" when unknown.
QString checkLocaleName();

// What went wrong in one update check; shown by no window.
struct CheckErrorReport
{
    bool failed = false;
    QString notes;

    void addNote(const QString &note);
    void clearNotes();
};
