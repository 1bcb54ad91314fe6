#include "convert/command/qualityswitches.h"

#include "convert/command/h264choice.h"
#include "convert/filters/filterchain.h"
#include "convert/format/inputfacts.h"

#include <array>

namespace {

// An encoder's switches for High, Balanced and Small, as blank-separated text.
struct LevelSwitches
{
    const char *encoder;
    std::array<const char *, 3> levels;
};

// Tuned on bench/quality_sweep.sh; see bench/README.md for what they give.
constexpr LevelSwitches kVideo[] = {
    {"libx264", {"-crf 18 -preset slow", "-crf 23 -preset medium", "-crf 28 -preset medium"}},
    // With a bit rate of 0 the quality alone rules, not libvpx's default
    // 200 kbit/s ceiling.
    {"libvpx-vp9", {"-crf 24 -b:v 0", "-crf 32 -b:v 0", "-crf 40 -b:v 0"}},
    // x265 at its "medium" takes several times x264's; "fast" keeps the
    // levels in step with the other profiles' times.
    {"libx265", {"-crf 20 -preset fast", "-crf 24 -preset fast", "-crf 28 -preset fast"}},
    // SVT-AV1's own preset (10) gives away much of AV1's gain; 4 takes
    // about libx264 medium's time.
    {"libsvtav1", {"-crf 28 -preset 4", "-crf 36 -preset 4", "-crf 42 -preset 6"}},
    {"mpeg4", {"-q:v 3", "-q:v 6", "-q:v 12"}},
    {"msmpeg4", {"-q:v 3", "-q:v 6", "-q:v 12"}},
    {"flv", {"-q:v 3", "-q:v 6", "-q:v 12"}},
    {"mpeg1video", {"-q:v 3", "-q:v 6", "-q:v 12"}},
    {"mpeg2video", {"-q:v 3", "-q:v 6", "-q:v 12"}},
};

constexpr LevelSwitches kAudio[] = {
    {"aac", {"-b:a 192k", "-b:a 128k", "-b:a 96k"}},
    // Opus sounds as good at far less.
    {"libopus", {"-b:a 128k", "-b:a 96k", "-b:a 64k"}},
    {"libvorbis", {"-b:a 192k", "-b:a 128k", "-b:a 96k"}},
    {"libmp3lame", {"-b:a 192k", "-b:a 128k", "-b:a 96k"}},
    // MPEG-1 Layer II needs more for the same sound.
    {"mp2", {"-b:a 256k", "-b:a 192k", "-b:a 128k"}},
    {"wmav2", {"-b:a 192k", "-b:a 128k", "-b:a 96k"}},
};

// libopenh264 has no constant quality: bits per second for each shown
// pixel, so that 1280x720 gets about 3.7, 1.8 and 0.9 Mbit/s.
constexpr std::array<double, 3> kOpenH264BitsPerPixel = {4.0, 2.0, 1.0};

template <std::size_t N>
QStringList switchesOf(const LevelSwitches (&table)[N], const QString &encoder, int level)
{
    for (const LevelSwitches &row : table)
        if (encoder == QLatin1String(row.encoder))
            return QString::fromLatin1(row.levels[level]).split(u' ');
    return {};
}

} // namespace

bool profileTakesQuality(Profile profile)
{
    return profile.takesQuality();
}

QString videoEncoderFor(Profile profile, bool openH264, bool haveLibopenh264)
{
    switch (chooseH264Encoder(profile, openH264, haveLibopenh264)) {
    case H264Encoder::LibOpenH264:
        return QStringLiteral("libopenh264");
    case H264Encoder::LibX264:
        return QStringLiteral("libx264");
    case H264Encoder::None:
        break;
    }
    return profile.ownVideoEncoder();
}

QString audioEncoderFor(Profile profile)
{
    return profile.audioEncoder();
}

QStringList qualityArguments(Quality quality, const QString &videoEncoder,
                             const QString &audioEncoder, QSize picture)
{
    // A target size sets rates of its own (targetArguments).
    if (quality == Quality::ProfileDefault || quality == Quality::TargetSize)
        return {};
    const int level = int(quality) - int(Quality::High);
    QStringList args;
    if (videoEncoder == QLatin1String("libopenh264")) {
        if (!picture.isEmpty()) {
            const double bits = kOpenH264BitsPerPixel[level] * picture.width() * picture.height();
            args << QStringLiteral("-b:v") << QString::number(qRound(bits / 1000)) + u'k';
        }
    } else {
        args << switchesOf(kVideo, videoEncoder, level);
    }
    return args << switchesOf(kAudio, audioEncoder, level);
}

QSize qualityPictureSize(const FilterOptions &options, const InputFacts &input)
{
    if (options.resizeEnabled && options.resizeWidth > 0 && options.resizeHeight > 0)
        return {options.resizeWidth, options.resizeHeight};
    if (input.hasVideo && input.width > 0 && input.height > 0)
        return {input.shownWidth(), input.shownHeight()};
    return {};
}

bool qualityNeedsInputSize(Quality quality, Profile profile, bool openH264,
                           std::optional<bool> haveLibopenh264, const FilterOptions &options)
{
    return quality != Quality::ProfileDefault &&
           chooseH264Encoder(profile, openH264, haveLibopenh264) == H264Encoder::LibOpenH264 &&
           qualityPictureSize(options, {}).isEmpty();
}
