#pragma once

#include "convert/inputfacts.h"

#include <QString>

#include <functional>

enum class RotateMode {
    Clockwise90,
    CounterClockwise90,
    UpsideDown,
    FlipHorizontal,
    FlipVertical,
    NoRotation
};

struct FilterOptions
{
    bool resizeEnabled = false;
    int resizeWidth = 0;
    int resizeHeight = 0;
    bool cropEnabled = false;
    int cropWidth = 0;
    int cropHeight = 0;
    int cropLeft = 0;
    int cropTop = 0;
    bool padEnabled = false;
    int padWidth = 0;
    int padHeight = 0;
    int padAddWidth = 0;
    int padAddHeight = 0;
    bool overlayEnabled = false;
    int overlayLeft = 0;
    int overlayTop = 0;
    QString overlayImageFile;
    bool textEnabled = false;
    int textLeft = 0;
    int textTop = 0;
    QString textContent;
    int textFontSize = 0;
    QString textColor;
    bool fadeInEnabled = false;
    int fadeInFirstFrame = 0;
    int fadeInLastFrame = 0;
    QString fadeInColor;
    bool fadeOutEnabled = false;
    int fadeOutFirstFrame = 0;
    int fadeOutLastFrame = 0;
    QString fadeOutColor;
    bool colorBalanceEnabled = false;
    QString colorBalanceRed;
    QString colorBalanceGreen;
    QString colorBalanceBlue;
    bool rotateEnabled = false;
    RotateMode rotateMode = RotateMode::NoRotation;
};

// The encoder's filter arguments. The switch, the graph and the extra input
// are kept apart so that they reach the encoder as separate arguments; the
// two texts of the command line are derived for display.
struct FilterChain
{
    QString filterSwitch; // empty, "-vf" or "-filter_complex"
    QString filterGraph;  // the joined chain
    QString extraInput;   // the overlay image path, or empty

    // Empty, or `-vf "…"` / `-filter_complex "…"`.
    QString filterArg() const;
    // Empty, or ` -i "…"` with its leading blank.
    QString extraInputArg() const;
};

using FileExistsQuery = std::function<bool(const QString &)>;

// `input`: what the entry's input holds, when needsInputFacts() asked for it.
FilterChain buildFilterChain(const FilterOptions &options, const FileExistsQuery &fileExists,
                             const InputFacts &input = {});

// A colour or number as one option value in a filter graph: unchanged when
// plain, otherwise quoted so that it can never end the option or the filter.
QString escapeOptionValue(const QString &value);

// Escapes a text for drawtext's text option inside a filter graph so that it
// is drawn literally, whatever characters it holds.
QString escapeDrawText(const QString &text);
