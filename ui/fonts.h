#pragma once

#include <QFont>

// Tahoma at the given pixel height where installed, the system's sans
// otherwise.
QFont baseFont(int pixelHeight, bool bold = false, bool underline = false);
