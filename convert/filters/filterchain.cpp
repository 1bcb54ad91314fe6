#include "convert/filters/filterchain.h"

#include "core/textutil.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

QString num(int value)
{
    return QString::number(value);
}

// Characters that mean something to drawtext's expansion, to the option
// parser or to the graph parser.
bool needsEscaping(const QString &text)
{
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
    QString quoted(QLatin1Char('\''));
    for (const QChar c : value) {
        if (c == u'\'')
            quoted += QStringLiteral("'\\''");
        else
            quoted += c;
    }
    quoted += u'\'';
    QString graph;
    for (const QChar c : quoted) {
        if (QStringView(u"\\'[],;").contains(c))
            graph += u'\\';
        graph += c;
    }
    return graph;
}

} // namespace

QString filterGraphValue(const QString &value)
{
    return quoteForGraph(value);
}

namespace {

// The picture fitted inside W×H with its shape kept. The encoder turns a
// rotated input upright before the graph, so the shape fitted is the one
// shown. Even sizes, so that 4:2:0 needs no further crop and the padding
// centres exactly. One step of the chain, even padded: a single filter
// stays a simple graph, which an input without video passes.
QString resizeStep(const FilterOptions &o)
{
    const QString size = num(o.resizeWidth) + u':' + num(o.resizeHeight);
    if (!o.resizeKeepAspect)
        return QStringLiteral("scale=") + size;
    QString step = QStringLiteral("scale=") + size +
                   QStringLiteral(":force_original_aspect_ratio=decrease:force_divisible_by=2");
    if (!o.resizeNoPad)
        step += QStringLiteral(",pad=") + size + QStringLiteral(":(ow-iw)/2:(oh-ih)/2:color=black");
    return step;
}

// A fade over a span in seconds; a span of nothing is a cut, which the
// filter would otherwise read as "count frames instead".
QString secondsFade(const char *type, double start, double end, const QString &color)
{
    const double length = std::max(end - start, 0.001);
    return QStringLiteral("fade=") + QLatin1String(type) + QStringLiteral(":st=") +
           secondsText(start) + QStringLiteral(":d=") + secondsText(length) +
           QStringLiteral(":color=") + escapeOptionValue(color);
}

} // namespace

QString secondsText(double seconds)
{
    QString text = QString::number(seconds, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString escapeOptionValue(const QString &value)
{
    return endsValue(value) ? quoteForGraph(value) : value;
}

QString escapeDrawText(const QString &text)
{
    if (!needsEscaping(text))
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    // Three levels, innermost first: drawtext's own expansion (backslash and
    // percent), the option parser's quoting, then the graph parser.
    QString expansion;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%')
            expansion += u'\\';
        expansion += c;
    }
    return quoteForGraph(expansion);
}

QString FilterChain::filterArg() const
{
    if (filterSwitch.isEmpty())
        return {};
    return filterSwitch + QStringLiteral(" \"") + filterGraph + u'"';
}

QString FilterChain::extraInputArg() const
{
    if (extraInput.isEmpty())
        return {};
    return QStringLiteral(" -i \"") + extraInput + u'"';
}

namespace {
QString textStep(const FilterOptions &o)
{
    return QStringLiteral("drawtext=text=") + escapeDrawText(o.textContent) +
           QStringLiteral(":x=") + num(o.textLeft) + QStringLiteral(":y=") + num(o.textTop) +
           QStringLiteral(":fontsize=") + num(o.textFontSize) + QStringLiteral(":fontcolor=") +
           escapeOptionValue(o.textColor);
}

QString fadeInStep(const FilterOptions &o)
{
    if (o.fadeInUnit == FadeUnit::Seconds)
        return secondsFade("in", std::min(o.fadeInStartSeconds, o.fadeInEndSeconds),
                           std::max(o.fadeInStartSeconds, o.fadeInEndSeconds), o.fadeInColor);
    return QStringLiteral("fade=in:") + num(o.fadeInFirstFrame) + u':' + num(o.fadeInLastFrame) +
           QStringLiteral(":color=") + escapeOptionValue(o.fadeInColor);
}

// Empty, with `error` set, when the fade counts back from an unknown end.
QString fadeOutStep(const FilterOptions &o, const InputFacts &input, QString &error)
{
    if (o.fadeOutUnit != FadeUnit::Seconds)
        return QStringLiteral("fade=out:") + num(o.fadeOutFirstFrame) + u':' +
               num(o.fadeOutLastFrame) + QStringLiteral(":color=") +
               escapeOptionValue(o.fadeOutColor);
    if (input.duration < 0) {
        error = QCoreApplication::translate(
            "FilterChain", "The fade-out counts back from the end of the file in seconds, "
                           "but the length of this file is unknown.");
        return {};
    }
    // Times before the end; a file shorter than the fade starts it at once.
    const double from = std::max(o.fadeOutStartSeconds, o.fadeOutEndSeconds);
    const double to = std::min(o.fadeOutStartSeconds, o.fadeOutEndSeconds);
    const double start = std::max(input.duration - from, 0.0);
    return secondsFade("out", start, std::max(input.duration - to, start), o.fadeOutColor);
}

QString colorBalanceStep(const FilterOptions &o)
{
    return QStringLiteral("colorbalance=rs=") + escapeOptionValue(o.colorBalanceRed) +
           QStringLiteral(":gs=") + escapeOptionValue(o.colorBalanceGreen) +
           QStringLiteral(":bs=") + escapeOptionValue(o.colorBalanceBlue);
}

QStringList rotateSteps(RotateMode mode)
{
    switch (mode) {
    case RotateMode::Clockwise90:
        return {QStringLiteral("transpose=1")};
    case RotateMode::CounterClockwise90:
        return {QStringLiteral("transpose=2")};
    case RotateMode::UpsideDown:
        return {QStringLiteral("transpose=2"), QStringLiteral("transpose=2")};
    case RotateMode::FlipHorizontal:
        return {QStringLiteral("hflip")};
    case RotateMode::FlipVertical:
        return {QStringLiteral("vflip")};
    case RotateMode::NoRotation:
        break;
    }
    return {};
}
} // namespace

FilterChain buildFilterChain(const FilterOptions &o, const FileExistsQuery &fileExists,
                             const InputFacts &input)
{
    FilterChain result;
    QStringList entries;
    bool overlay = false;

    if (o.resizeEnabled)
        entries << resizeStep(o);
    if (o.cropEnabled)
        entries << QStringLiteral("crop=") + num(o.cropWidth) + u':' + num(o.cropHeight) + u':' +
                       num(o.cropLeft) + u':' + num(o.cropTop);
    if (o.padEnabled)
        entries << QStringLiteral("pad=") + num(o.padWidth) + u':' + num(o.padHeight) + u':' +
                       num(o.padAddWidth) + u':' + num(o.padAddHeight);
    if (o.overlayEnabled && !o.overlayImageFile.isEmpty() && fileExists &&
        fileExists(o.overlayImageFile)) {
        entries << QStringLiteral("overlay=") + num(o.overlayLeft) + u':' + num(o.overlayTop);
        result.extraInput = o.overlayImageFile;
        overlay = true;
    }
    if (o.textEnabled && !o.textContent.isEmpty() && !o.textColor.isEmpty())
        entries << textStep(o);
    if (o.fadeInEnabled)
        entries << fadeInStep(o);
    if (o.fadeOutEnabled) {
        const QString step = fadeOutStep(o, input, result.error);
        if (!step.isEmpty())
            entries << step;
    }
    if (o.colorBalanceEnabled && !o.colorBalanceRed.isEmpty() && !o.colorBalanceGreen.isEmpty() &&
        !o.colorBalanceBlue.isEmpty())
        entries << colorBalanceStep(o);
    if (o.rotateEnabled)
        entries << rotateSteps(o.rotateMode);

    for (QString &entry : entries)
        entry = trimControls(entry);
    if (entries.isEmpty())
        return result;
    result.filterGraph = entries.join(u',');
    // A second input needs a complex graph, even for the overlay alone.
    result.filterSwitch =
        entries.size() == 1 && !overlay ? QStringLiteral("-vf") : QStringLiteral("-filter_complex");
    return result;
}
