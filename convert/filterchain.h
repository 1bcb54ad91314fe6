#pragma once

#include <QString>

#include <functional>

enum class TRotateMode {
    rmClockwise90,
    rmCounterClockwise90,
    rm180,
    rmFlipHorizontal,
    rmFlipVertical,
    rmNone
};

struct TFilterOptions
{
    bool ResizeEnabled = false;
    int ResizeWidth = 0;
    int ResizeHeight = 0;
    bool CropEnabled = false;
    int CropWidth = 0;
    int CropHeight = 0;
    int CropLeft = 0;
    int CropTop = 0;
    bool PadEnabled = false;
    int PadWidth = 0;
    int PadHeight = 0;
    int PadAddWidth = 0;
    int PadAddHeight = 0;
    bool OverlayEnabled = false;
    int OverlayLeft = 0;
    int OverlayTop = 0;
    QString OverlayImageFile;
    bool TextEnabled = false;
    int TextLeft = 0;
    int TextTop = 0;
    QString TextContent;
    int TextFontSize = 0;
    QString TextColor;
    bool FadeInEnabled = false;
    int FadeInFirstFrame = 0;
    int FadeInLastFrame = 0;
    QString FadeInColor;
    bool FadeOutEnabled = false;
    int FadeOutFirstFrame = 0;
    int FadeOutLastFrame = 0;
    QString FadeOutColor;
    bool ColorBalanceEnabled = false;
    QString ColorBalanceRed;
    QString ColorBalanceGreen;
    QString ColorBalanceBlue;
    bool RotateEnabled = false;
    TRotateMode RotateMode = TRotateMode::rmNone;
};

// The encoder's filter arguments. The switch, the graph and the extra input
// are kept apart so that they reach the encoder as separate arguments; the
// two texts of the command line are derived for display.
struct TFilterChain
{
    QString FilterSwitch; // empty, "-vf" or "-filter_complex"
    QString FilterGraph;  // the joined chain
    QString ExtraInput;   // the overlay image path, or empty

    // Empty, or `-vf "…"` / `-filter_complex "…"`.
    QString FilterArg() const;
    // Empty, or ` -i "…"` with its leading blank.
    QString ExtraInputArg() const;
};

using FileExistsQuery = std::function<bool(const QString &)>;

TFilterChain BuildFilterChain(const TFilterOptions &options, const FileExistsQuery &fileExists);

// A colour or number as one option value in a filter graph: unchanged when
// plain, otherwise quoted so that it can never end the option or the filter.
QString escapeOptionValue(const QString &value);

// Escapes a text for drawtext's text option inside a filter graph so that it
// is drawn literally, whatever characters it holds.
QString escapeDrawText(const QString &text);
