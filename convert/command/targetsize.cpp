/*
 * Turns a target file size into encoder switches. parseTargetSize reads the user's text into bytes
 * through kUnits, and targetSizeText writes bytes back with that table's largest unit that divides
 * them evenly. targetRate spreads the bytes over the input's length as a sound rate and a picture
 * rate. targetArguments turns one pass's rates into switches, and takesTwoPasses tells which
 * encoders get passes 1 and 2 instead of the single pass 0.
 */
#include "convert/command/targetsize.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Unit
{
    const char *name;
    double bytes;
};

// Names are matched upper-cased, and the empty name takes a bare number as bytes; targetSizeText
// walks this table from the end, so binary units are tried before decimal ones.
constexpr std::array kUnits{
    Unit{"", 1},     Unit{"B", 1},        Unit{"KB", 1e3},        Unit{"MB", 1e6},
    Unit{"GB", 1e9}, Unit{"KIB", 1024.0}, Unit{"MIB", 1048576.0}, Unit{"GIB", 1073741824.0}};

constexpr double kMostBytes = 1e12;

// Below this the picture is only noise, and a short clip is better cut than squeezed.
constexpr int kLeastVideoKbps = 16;

} // namespace

std::optional<qint64> parseTargetSize(QStringView text)
{
    // A number with an optional fraction ("1.5", "7.", ".5") and an optional run of letters, with
    // spaces allowed around both.
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d+(?:\.\d*)?|\.\d+)\s*([A-Za-z]*)\s*$)"));
    const QRegularExpressionMatch m = form.match(text.toString());
    if (!m.hasMatch())
        return std::nullopt;
    const QString unit = m.captured(2).toUpper();
    for (const Unit &u : kUnits) {
        if (unit != QLatin1String(u.name))
            continue;
        // "8MiB" gives 8 × 1048576 = 8388608 bytes; a unit missing from kUnits, such as "TB",
        // matches no entry and falls through to nothing.
        const double bytes = m.captured(1).toDouble() * u.bytes;
        if (!std::isfinite(bytes) || bytes < 1 || bytes > kMostBytes)
            return std::nullopt;
        return qint64(bytes);
    }
    return std::nullopt;
}

QString targetSizeText(qint64 bytes)
{
    for (auto it = kUnits.rbegin(); it != kUnits.rend(); ++it) {
        const qint64 unit = qint64(it->bytes);
        // Units of one byte are skipped, so a size no unit divides stays a bare number; 25000000
        // is no multiple of 1024 but is one of 10^6, giving "25MB".
        if (unit > 1 && bytes % unit == 0) {
            QString name = QLatin1String(it->name);
            name.replace(QStringLiteral("IB"), QStringLiteral("iB"));
            return QString::number(bytes / unit) + name;
        }
    }
    return QString::number(bytes);
}

TargetRate targetRate(qint64 bytes, double seconds, bool hasVideo, bool hasAudio,
                      const QString &audioEncoder, double aim)
{
    TargetRate rate;
    // Written as a negation so that a NaN length is refused too.
    if (!(seconds > 0)) {
        rate.problem = QCoreApplication::translate(
            "TargetSize", "A target size needs the input's length, which could not be read.");
        return rate;
    }
    // For 25MB over 60 s at aim 0.96: 25e6 × 8 × 0.96 / 60 / 1000 = 3200 kbit/s.
    const double totalKbps = double(bytes) * 8 * aim / seconds / 1000;
    if (hasAudio) {
        // The sound's share shrinks with the budget; MPEG-1 Layer II goes no lower than 64.
        const int least = audioEncoder == QLatin1String("mp2") ? 64 : 48;
        rate.audioKbps = least;
        // Takes the first rate at or above the floor that is at most a tenth of the total; at 3200
        // kbit/s that is 128, leaving 3072 for the picture. When none fits, the floor stays.
        for (const int kbps : {128, 96, 64})
            if (kbps >= least && (!hasVideo || kbps <= totalKbps * 0.1)) {
                rate.audioKbps = kbps;
                break;
            }
        // Alone, the sound takes 128 but never more than the whole budget.
        if (!hasVideo)
            rate.audioKbps = std::min(rate.audioKbps, int(totalKbps));
    }
    if (hasVideo)
        rate.videoKbps = int(std::floor(totalKbps - rate.audioKbps));
    // 1MB over 600 s leaves 12.8 kbit/s; the sound's floor of 48 makes the picture negative, so no
    // rates are kept, only the problem.
    if ((hasVideo && rate.videoKbps < kLeastVideoKbps) || (!hasVideo && rate.audioKbps < 8)) {
        rate = {};
        rate.problem = QCoreApplication::translate("TargetSize",
                                                   "%1 is too small for %2 s: it leaves %3 kbit/s.")
                           .arg(targetSizeText(bytes))
                           .arg(seconds, 0, 'f', 1)
                           .arg(int(std::floor(totalKbps)));
    }
    return rate;
}

bool takesTwoPasses(const QString &videoEncoder)
{
    static const QStringList twoPass = {
        QStringLiteral("libx264"),    QStringLiteral("libvpx"),  QStringLiteral("libvpx-vp9"),
        QStringLiteral("mpeg4"),      QStringLiteral("msmpeg4"), QStringLiteral("mpeg1video"),
        QStringLiteral("mpeg2video"), QStringLiteral("flv"),     QStringLiteral("libtheora")};
    return twoPass.contains(videoEncoder);
}

namespace {

// FFmpeg's own MPEG family stops at quantiser 2 however high the rate, so a
// small picture given a generous size ends well under it; quantiser 1 (118
// in lambda units) lets it spend up to half as much again.
bool stopsAtQuantiserTwo(const QString &videoEncoder)
{
    static const QStringList family = {QStringLiteral("mpeg4"), QStringLiteral("msmpeg4"),
                                       QStringLiteral("mpeg1video"), QStringLiteral("mpeg2video"),
                                       QStringLiteral("flv")};
    return family.contains(videoEncoder);
}

} // namespace

QStringList targetArguments(const TargetPass &target, bool hasVideo, bool hasAudio)
{
    QStringList args;
    if (hasVideo && target.videoKbps > 0) {
        const QString kbps = QString::number(target.videoKbps) + u'k';
        args << QStringLiteral("-b:v") << kbps;
        if (stopsAtQuantiserTwo(target.videoEncoder))
            args << QStringLiteral("-qmin") << QStringLiteral("1") << QStringLiteral("-lmin")
                 << QStringLiteral("118");
        // At 3072 kbit/s this adds -maxrate 3072k and -bufsize 6144k; passes 1 and 2 instead point
        // at the shared log in passLog.
        if (target.pass == 0)
            // One pass has no plan of the whole: a ceiling keeps it near the rate.
            args << QStringLiteral("-maxrate") << kbps << QStringLiteral("-bufsize")
                 << QString::number(target.videoKbps * 2) + u'k';
        else
            args << QStringLiteral("-pass") << QString::number(target.pass)
                 << QStringLiteral("-passlogfile") << target.passLog;
    }
    // The first pass writes only its log, so sound is turned off whatever hasAudio says, and no
    // sound rate is added.
    if (target.pass == 1)
        return args << QStringLiteral("-an");
    if (hasAudio && target.audioKbps > 0)
        args << QStringLiteral("-b:a") << QString::number(target.audioKbps) + u'k';
    return args;
}
