#pragma once

#include <QString>

// Leading and trailing characters of code 32 or less removed (blanks and
// control characters, line breaks included).
QString trimControls(const QString &text);
// Nothing but characters of code 32 or less.
bool isBlank(const QString &text);
