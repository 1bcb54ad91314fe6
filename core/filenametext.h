#pragma once

#include <QByteArray>
#include <QString>

// File names are bytes; most are UTF-8. A byte that is not part of valid UTF-8
// becomes the lone code unit U+DC80 + byte, so no two names decode alike and a
// name that does not survive the round trip can be recognised.
QString decodeFileName(const QByteArray &bytes);
// The bytes decodeFileName() took them from: U+DC80 + byte gives the byte
// back, the rest is UTF-8.
QByteArray encodeFileName(QStringView text);
// False when the text holds a lone surrogate or U+FFFD: its bytes would not
// name the file the user meant.
bool isFaithfulFileName(QStringView text);
// One line's worth of a name: "\\", "\t", "\n", other control characters and
// undecodable bytes as "\xHH" (C1 controls, and the line and paragraph
// separators U+2028/U+2029 that some readers split lines at, by their UTF-8
// bytes).
QString escapeControls(QStringView text);
