#pragma once

#include <QString>

// Why an entry's input or overlay picture is not handed to the encoder, or
// empty. Only regular files are read: a pipe or a device may never end, or
// never start, and the encoder would wait on it forever. A missing input is
// left to the encoder, whose own message says so.
QString refusedInputError(const QString &input, const QString &overlayImage);
