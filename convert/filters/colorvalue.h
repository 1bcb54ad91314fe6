#pragma once

#include <QString>

// A colour as the encoder reads one in a filter option: a name from its
// table (any letter case), [0x|#]RRGGBB[AA], or "random", then optionally
// "@" and an alpha, either 0x and hex digits (up to 0xff) or a number from
// 0.0 to 1.0. Blanks around it are ignored, as the filter graph drops them.
struct ColorValue
{
    bool valid = false;
    bool random = false; // a new colour each time the encoder starts
    int red = 0, green = 0, blue = 0;
    int alpha = 255;
    QString problem; // why it is not a colour, one sentence; empty when valid
};

ColorValue parseColorValue(const QString &text);

// How a colour picked from a dialog is written: #RRGGBB, or #RRGGBBAA when
// it is not opaque.
QString colorValueText(int red, int green, int blue, int alpha = 255);
