#pragma once

#include <QString>

#include <optional>

// Leading and trailing characters of code 32 or less removed (blanks and
// control characters, line breaks included).
QString trimControls(const QString &text);
// Nothing but characters of code 32 or less.
bool isBlank(const QString &text);
// A whole number as decimal text: an optional sign and ASCII digits only, no
// blanks anywhere, within 32 bits.
std::optional<int> strictInt(QStringView text);
