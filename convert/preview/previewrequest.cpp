/*
 * Preview helpers: parsing and showing a preview time, refusing a preview that can have no
 * picture, building the encode request for one picture, and reading a PNG's size from its header.
 */
#include "convert/preview/previewrequest.h"

#include "convert/format/cliprange.h"
#include "convert/command/externalsubtitles.h"
#include "convert/run/inputneeds.h"

#include "platform/programpaths.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtEndian>

#include <cmath>

// Examples: "75" gives 75; "1:02:03.5" gives 3600 + 120 + 3.5 = 3723.5; "1:75" is refused because
// clock seconds reach 60. The pattern limits minutes to 59 but sets no bound on hours.
std::optional<double> parsePreviewTime(QStringView text)
{
    // Digits only: no sign, no exponent, no "inf", nothing the encoder reads otherwise.
    static const QRegularExpression form(
        QStringLiteral(R"(^(?:(?:(\d+):)?([0-5]?\d):)?(\d+(?:\.\d*)?|\.\d+)$)"));
    const QRegularExpressionMatch m = form.match(text.toString());
    if (!m.hasMatch())
        return std::nullopt;
    const bool clock = m.capturedLength(2) > 0;
    const double seconds = m.captured(3).toDouble();
    // In the clock form the seconds stay below a minute, as a clock shows them.
    if (clock && seconds >= 60)
        return std::nullopt;
    const double value = m.captured(1).toDouble() * 3600 + m.captured(2).toDouble() * 60 + seconds;
    // A long enough digit string overflows to infinity, and that is refused.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

QString previewTimeText(double seconds)
{
    return clipTimeText(seconds);
}

QString previewRefusal(const RunSettings &settings, const InputFacts &input, double at)
{
    // An audio-only profile is refused before anything about the input is known; unknown facts
    // refuse nothing further.
    if (settings.profile.isAudioOnly())
        return QCoreApplication::translate("Preview", "%1 holds sound only: there is no picture.")
            .arg(settings.profile.name());
    if (!input.known)
        return {};
    if (!input.hasVideo)
        return QCoreApplication::translate("Preview", "The file holds no picture.");
    // A negative duration counts as unknown and is not checked.
    if (input.duration >= 0 && at >= input.duration)
        return QCoreApplication::translate("Preview", "The file lasts only %1.")
            .arg(previewTimeText(input.duration));
    return {};
}

EncodeRequest previewRequest(const QString &inputPath, const QString &pngPath,
                             const RunSettings &settings, const FilterOptions &filters,
                             const InputFacts &input, double at)
{
    EncodeRequest request;
    request.inputPath = inputPath;
    request.outputPath = pngPath;
    request.profile = settings.profile;
    request.openH264 = settings.openH264;
    request.copyStreams = settings.copyStreams;
    request.quality = settings.quality;
    // As the run builds an entry's command, which reads the input's facts
    // for its streams.
    request.input = input;
    request.audioRule = settings.audioRule;
    request.subtitleRule = settings.subtitleRule;
    if (settings.subtitleRule.mode == SubtitleRule::Mode::Burn)
        request.externalSubtitles = externalSubtitlesBeside(inputPath);
    request.filters = buildFilterChain(filters, &Platform::fileExists, request.input);
    request.previewAt = at;
    // Set whenever either fade is on; previewAt still carries the time itself.
    request.previewFromStart = filters.fadeInEnabled || filters.fadeOutEnabled;
    return request;
}

// The head must reach 24 bytes and start with the fixed signature; width and height are read
// big-endian at offsets 16 and 20. A zero or a value past INT_MAX is refused, so both fit QSize's
// int.
std::optional<QSize> pngSize(const QByteArray &head)
{
    static constexpr char signature[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    if (head.size() < 24 || !head.startsWith(QByteArrayView(signature, sizeof signature - 1)))
        return std::nullopt;
    const auto width = qFromBigEndian<quint32>(head.constData() + 16);
    const auto height = qFromBigEndian<quint32>(head.constData() + 20);
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX)
        return std::nullopt;
    return QSize(int(width), int(height));
}
