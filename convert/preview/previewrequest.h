#pragma once

#include "convert/run/runsettings.h"
#include "convert/command/encodercommand.h"
#include "convert/filters/filterchain.h"
#include "convert/format/inputfacts.h"

#include <QSize>
#include <QString>
#include <QStringView>

#include <optional>

// The preview: one frame of an entry at a chosen time, through the filters
// and the even-size step the conversion applies, written as a PNG by the
// encoder itself from the conversion's own command builder.

// A preview time as a user writes it: seconds ("90", "12.5") or
// [HH:]MM:SS[.frac] ("1:30", "00:01:30.5"). Nothing when malformed.
std::optional<double> parsePreviewTime(QStringView text);

// A time for display: "M:SS.s", or "H:MM:SS.s" from an hour on.
QString previewTimeText(double seconds);

// Why no preview can be made of an input with these facts at `at` seconds,
// or empty. Facts that are not known refuse nothing: the encoder will say.
QString previewRefusal(const RunSettings &settings, const InputFacts &input, double at);

// The request whose command writes the frame at `at` of `inputPath` to
// `pngPath`, with the filters built as a run builds them for that input:
// from `input` only where needsInputFacts() says the run reads it.
EncodeRequest previewRequest(const QString &inputPath, const QString &pngPath,
                             const RunSettings &settings, const FilterOptions &filters,
                             const InputFacts &input, double at);

// The picture's size from a PNG file's first 24 bytes; nothing when they are
// not a PNG's.
std::optional<QSize> pngSize(const QByteArray &head);
