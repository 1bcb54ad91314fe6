#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// "25MB", "700KB", "8MiB", "1.5GB", "1000000": bytes, decimal units (MB:
// 10^6) or binary ones (MiB: 2^20), in any letter case; nothing when
// malformed, not positive, or past a terabyte.
std::optional<qint64> parseTargetSize(QStringView text);
// The size as the user would write it: "25MB", "8MiB", else bytes.
QString targetSizeText(qint64 bytes);

// How much of the target the first encode aims at: the container's overhead
// and the encoder's error must fit in the rest.
inline constexpr double kTargetAim = 0.96;
// The part of the target an encode over it aims at the second time, scaled
// by how far over it went.
inline constexpr double kTargetRetryAim = 0.97;

// The bit rates that fill `bytes` over `seconds`: the sound takes a modest
// share of its own, the picture the rest.
struct TargetRate
{
    int videoKbps = 0; // 0 when the output has no picture
    int audioKbps = 0; // 0 when it has no sound
    QString problem;   // why the size cannot be reached; then no rates
};
TargetRate targetRate(qint64 bytes, double seconds, bool hasVideo, bool hasAudio,
                      const QString &audioEncoder, double aim = kTargetAim);

// How much of the target an output must fill: one under it is encoded once
// more at a higher rate, unless the encoder is at its best quality already.
inline constexpr double kTargetLeast = 0.9;

// Whether the encoder takes a first pass that reads the picture and a second
// that spends the bits where the first found them needed.
bool takesTwoPasses(const QString &videoEncoder);

// One pass of a target size's encode: 0 the only one, 1 the first (which
// writes nothing but its log), 2 the second.
struct TargetPass
{
    int videoKbps = 0;
    int audioKbps = 0;
    int pass = 0;
    QString passLog;      // the log's path without its encoder's suffixes
    QString videoEncoder; // for the switches only some encoders take
};
QStringList targetArguments(const TargetPass &target, bool hasVideo, bool hasAudio);
