/*
 * Turns filter options into the encoder's filter arguments. BuildFilterChain collects one graph
 * entry for each enabled filter in a fixed order, escapes user text with escapeDrawText and
 * escapeOptionValue, joins the entries with commas and picks the switch. The overlay image is kept
 * apart as an extra input. FilterArg and ExtraInputArg then wrap the stored parts in double quotes
 * for the shown command line.
 */
#include "convert/filterchain.h"

#include "core/textutil.h"

#include <QStringList>

namespace {

QString num(int value)
{
    return QString::number(value);
}

// Characters that mean something to drawtext's expansion, to the option
// parser or to the graph parser.
bool needsEscaping(const QString &text)
{
    // Empty text, or text that starts or ends with a blank or control character (code unit 32 or
    // below), also takes the escaped path, so those edge characters end up inside quotes; for
    // example " hi" is escaped, "hi" is not.
    if (text.isEmpty() || text.front().unicode() <= 32 || text.back().unicode() <= 32)
        return true;
    for (const QChar c : text)
        if (QStringView(u"\\':,;[]%=").contains(c))
            return true;
    return false;
}

// Characters that end an option value or a filter in the graph.
bool endsValue(const QString &text)
{
    for (const QChar c : text)
        if (QStringView(u"\\':,;[]").contains(c))
            return true;
    return false;
}

// Quotes for the option parser, then escapes for the graph parser.
QString quoteForGraph(const QString &value)
{
    // First level: wrap in single quotes, and turn each embedded quote into '\'' (close, escaped
    // quote, reopen); for example it's becomes 'it'\''s'.
    QString quoted(QLatin1Char('\''));
    for (const QChar c : value) {
        if (c == u'\'')
            quoted += QStringLiteral("'\\''");
        else
            quoted += c;
    }
    quoted += u'\'';
    QString graph;
    // Second level: a backslash goes before every backslash, quote, bracket, comma and semicolon,
    // including the quotes just added; for example 'a,b' becomes \'a\,b\'.
    for (const QChar c : quoted) {
        if (QStringView(u"\\'[],;").contains(c))
            graph += u'\\';
        graph += c;
    }
    return graph;
}

} // namespace

QString escapeOptionValue(const QString &value)
{
    // Only values holding a character that could end the option or the filter are quoted; for
    // example "a:b" becomes \'a:b\' because the colon is protected by the quotes rather than by a
    // backslash.
    return endsValue(value) ? quoteForGraph(value) : value;
}

QString escapeDrawText(const QString &text)
{
    // Plain text is still wrapped in single quotes but gets no backslashes, because nothing inside
    // it can close the quote or the graph; for example Hello becomes 'Hello'.
    if (!needsEscaping(text))
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    // Three levels, innermost first: drawtext's own expansion (backslash and
    // percent), the option parser's quoting, then the graph parser.
    QString expansion;
    // Traced example: 50\% after this loop, then 'quoteForGraph' gives \'50\\%\'.
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%')
            expansion += u'\\';
        expansion += c;
    }
    return quoteForGraph(expansion);
}

QString TFilterChain::FilterArg() const
{
    // With no filter, the result is empty rather than a bare switch with an empty graph.
    if (FilterSwitch.isEmpty())
        return {};
    return FilterSwitch + QStringLiteral(" \"") + FilterGraph + u'"';
}

QString TFilterChain::ExtraInputArg() const
{
    if (ExtraInput.isEmpty())
        return {};
    return QStringLiteral(" -i \"") + ExtraInput + u'"';
}

TFilterChain BuildFilterChain(const TFilterOptions &o, const FileExistsQuery &fileExists)
{
    TFilterChain result;
    QStringList entries;
    bool overlay = false;

    // Entries are added in this fixed order: scale, crop, pad, overlay, drawtext, the two fades,
    // colorbalance, then rotation. The comma join applies them in that sequence, so resizing
    // happens before cropping.
    if (o.ResizeEnabled)
        entries << QStringLiteral("scale=") + num(o.ResizeWidth) + u':' + num(o.ResizeHeight);
    if (o.CropEnabled)
        entries << QStringLiteral("crop=") + num(o.CropWidth) + u':' + num(o.CropHeight) + u':' +
                       num(o.CropLeft) + u':' + num(o.CropTop);
    if (o.PadEnabled)
        entries << QStringLiteral("pad=") + num(o.PadWidth) + u':' + num(o.PadHeight) + u':' +
                       num(o.PadAddWidth) + u':' + num(o.PadAddHeight);
    // The overlay is added only when a query was given and reports that the image exists.
    // Otherwise it is left out entirely, ExtraInput stays empty and the switch choice ignores it.
    if (o.OverlayEnabled && !o.OverlayImageFile.isEmpty() && fileExists &&
        fileExists(o.OverlayImageFile)) {
        entries << QStringLiteral("overlay=") + num(o.OverlayLeft) + u':' + num(o.OverlayTop);
        result.ExtraInput = o.OverlayImageFile;
        overlay = true;
    }
    // Text with no content or no colour is skipped rather than sent with an empty value.
    if (o.TextEnabled && !o.TextContent.isEmpty() && !o.TextColor.isEmpty())
        entries << QStringLiteral("drawtext=text=") + escapeDrawText(o.TextContent) +
                       QStringLiteral(":x=") + num(o.TextLeft) + QStringLiteral(":y=") +
                       num(o.TextTop) + QStringLiteral(":fontsize=") + num(o.TextFontSize) +
                       QStringLiteral(":fontcolor=") + escapeOptionValue(o.TextColor);
    if (o.FadeInEnabled)
        entries << QStringLiteral("fade=in:") + num(o.FadeInFirstFrame) + u':' +
                       num(o.FadeInLastFrame) + QStringLiteral(":color=") +
                       escapeOptionValue(o.FadeInColor);
    if (o.FadeOutEnabled)
        entries << QStringLiteral("fade=out:") + num(o.FadeOutFirstFrame) + u':' +
                       num(o.FadeOutLastFrame) + QStringLiteral(":color=") +
                       escapeOptionValue(o.FadeOutColor);
    // All three balance values must be non-empty, or the filter is skipped.
    if (o.ColorBalanceEnabled && !o.ColorBalanceRed.isEmpty() && !o.ColorBalanceGreen.isEmpty() &&
        !o.ColorBalanceBlue.isEmpty())
        entries << QStringLiteral("colorbalance=rs=") + escapeOptionValue(o.ColorBalanceRed) +
                       QStringLiteral(":gs=") + escapeOptionValue(o.ColorBalanceGreen) +
                       QStringLiteral(":bs=") + escapeOptionValue(o.ColorBalanceBlue);
    if (o.RotateEnabled) {
        switch (o.RotateMode) {
        case TRotateMode::rmClockwise90:
            entries << QStringLiteral("transpose=1");
            break;
        case TRotateMode::rmCounterClockwise90:
            entries << QStringLiteral("transpose=2");
            break;
        case TRotateMode::rm180:
            // A half turn is written as two counter-clockwise quarter turns. That makes two
            // entries, so rotation alone already forces -filter_complex.
            entries << QStringLiteral("transpose=2") << QStringLiteral("transpose=2");
            break;
        case TRotateMode::rmFlipHorizontal:
            entries << QStringLiteral("hflip");
            break;
        case TRotateMode::rmFlipVertical:
            entries << QStringLiteral("vflip");
            break;
        case TRotateMode::rmNone:
            break;
        }
    }

    // This runs after escaping, so trimControls sees the finished, escaped entry text.
    for (QString &entry : entries)
        entry = trimControls(entry);
    // When no filter is enabled, all three fields stay empty.
    if (entries.isEmpty())
        return result;
    // Example: resize alone gives "-vf" with scale=1280:720. Resize with a half turn gives three
    // entries and "-filter_complex". The overlay alone is one entry, but it still takes
    // "-filter_complex".
    result.FilterGraph = entries.join(u',');
    // A second input needs a complex graph, even for the overlay alone.
    result.FilterSwitch =
        entries.size() == 1 && !overlay ? QStringLiteral("-vf") : QStringLiteral("-filter_complex");
    return result;
}
