#pragma once

#include "convert/format/inputfacts.h"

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

// How a fade's times are counted: in frames from the start (as always), or
// in seconds, the fade-out's counted back from each file's end.
enum class FadeUnit { Frames, Seconds };

struct FilterOptions
{
    bool resizeEnabled = false;
    int resizeWidth = 0;
    int resizeHeight = 0;
    // Fits inside the size with its shape kept (as shown, turned by its
    // rotation), padded to the size with black unless noPad.
    bool resizeKeepAspect = false;
    bool resizeNoPad = false;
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
    FadeUnit fadeInUnit = FadeUnit::Frames;
    double fadeInStartSeconds = 0; // from the start
    double fadeInEndSeconds = 0;
    bool fadeOutEnabled = false;
    int fadeOutFirstFrame = 0;
    int fadeOutLastFrame = 0;
    QString fadeOutColor;
    FadeUnit fadeOutUnit = FadeUnit::Frames;
    double fadeOutStartSeconds = 0; // before the end
    double fadeOutEndSeconds = 0;   // before the end: the rest stays the colour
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
    // Why the chain cannot be built for this input (a fade-out counted from
    // an end that is unknown); empty when it can.
    QString error = {};

    // Empty, or `-vf "…"` / `-filter_complex "…"`.
    QString filterArg() const;
    // Empty, or ` -i "…"` with its leading blank.
    QString extraInputArg() const;
};

using FileExistsQuery = std::function<bool(const QString &)>;

// A filter option's value quoted for the option parser and escaped for the
// graph parser: a file's name in "subtitles=filename=…".
QString filterGraphValue(const QString &value);

// `input`: what the entry's input holds, when needsInputFacts() asked for it.
FilterChain buildFilterChain(const FilterOptions &options, const FileExistsQuery &fileExists,
                             const InputFacts &input = {});

// A colour or number as one option value in a filter graph: unchanged when
// plain, otherwise quoted so that it can never end the option or the filter.
QString escapeOptionValue(const QString &value);

// Seconds as a filter option takes them: up to milliseconds, no trailing zeros.
QString secondsText(double seconds);

// Escapes a text for drawtext's text option inside a filter graph so that it
// is drawn literally, whatever characters it holds.
QString escapeDrawText(const QString &text);
