#include "convert/run/targetattempts.h"

#include "convert/command/qualityswitches.h"
#include "convert/command/targetsize.h"
#include "convert/output/outputnaming.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A higher rate that buys less than this share of the bytes it offers finds
// the encoder at its finest quantiser already.
constexpr double kLeastGain = 0.5;
// However far under the output is, the next rate goes no higher than this
// many times the last: past it the first output was no measure.
constexpr double kMostRaise = 4.0;

} // namespace

TargetAttempts::TargetAttempts(qint64 targetBytes) : m_target(targetBytes) {}

TargetAttempts::~TargetAttempts()
{
    if (m_kept)
        m_kept->remove();
}

QString TargetAttempts::plan(EncodeRequest &request)
{
    const Profile profile = request.profile;
    if (!profileTakesQuality(profile))
        return QCoreApplication::translate("BatchRun", "%1 takes no target size.")
            .arg(profile.name());
    if (profile.isPlaylist())
        return QCoreApplication::translate(
                   "BatchRun", "A target size needs one output file; %1 writes segments.")
            .arg(profile.name());
    const InputFacts &in = request.input;
    const TargetRate rate =
        targetRate(m_target, in.duration, in.hasVideo, in.hasAudio, audioEncoderFor(profile));
    if (!rate.problem.isEmpty())
        return rate.problem;
    const QString encoder = videoEncoderFor(profile, request.openH264, request.haveLibopenh264);
    const bool twoPasses = in.hasVideo && takesTwoPasses(encoder);
    request.target = {rate.videoKbps, rate.audioKbps, twoPasses ? 1 : 0, {}, encoder};
    if (twoPasses) {
        // The passes' log is no output: it goes where only this user looks,
        // never beside the user's files, and leaves with the entry.
        m_passFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                       QStringLiteral("/ambrell-passes-XXXXXX"));
        if (!m_passFolder->isValid())
            return QCoreApplication::translate("BatchRun",
                                               "No temporary folder for the passes' log: %1")
                .arg(m_passFolder->errorString());
        request.target.passLog = m_passFolder->filePath(QStringLiteral("pass"));
    }
    m_request = request;
    return {};
}

const EncodeRequest &TargetAttempts::secondPass()
{
    m_request.target.pass = 2;
    return m_request;
}

TargetAttempts::Next TargetAttempts::afterEncode(std::optional<PartialOutput> &partial,
                                                 const OutputReservation &reservation,
                                                 bool cleanExit)
{
    if (m_kept)
        return pickRaised(partial, cleanExit);
    if (!cleanExit || !partial)
        return {};
    const qint64 size = fileSizeOf(partial->encoderPath());
    if (size > m_target)
        return lower(size);
    if (double(size) < double(m_target) * kTargetLeast && !m_retried &&
        m_request.target.videoKbps > 0)
        return raise(partial, reservation, size);
    return {shareLine(size), std::nullopt, true};
}

TargetAttempts::Next TargetAttempts::lower(qint64 size)
{
    const double seconds = m_request.input.duration;
    // The bits over the target, and a little more, come off the picture.
    const double excessKbps =
        (double(size) - double(m_target) * kTargetRetryAim) * 8 / seconds / 1000;
    const int lower = int(m_request.target.videoKbps - std::ceil(excessKbps));
    if (m_retried || lower < 1)
        return {QCoreApplication::translate(
                    "BatchRun", "The output is %1 bytes, over the target size of %2 bytes.\n")
                    .arg(size)
                    .arg(m_target),
                std::nullopt, false};
    m_retried = true;
    return {QCoreApplication::translate(
                "BatchRun",
                "The output is %1 bytes, over the target size of %2 bytes: encoding again at %3 "
                "kbit/s.\n")
                .arg(size)
                .arg(m_target)
                .arg(lower),
            encodeAt(lower), false};
}

TargetAttempts::Next TargetAttempts::raise(std::optional<PartialOutput> &partial,
                                           const OutputReservation &reservation, qint64 size)
{
    const double seconds = m_request.input.duration;
    // An encoder short of its rate tends to stay short by the same share:
    // the picture's rate grows by what its part of the output lacks.
    const double soundBytes = m_request.target.audioKbps * 1000.0 / 8 * seconds;
    const double pictureBytes = std::max(1.0, double(size) - soundBytes);
    const double wanted = double(m_target) * kTargetRetryAim - soundBytes;
    const int higher =
        int(std::floor(m_request.target.videoKbps * std::min(kMostRaise, wanted / pictureBytes)));
    QString error;
    std::optional<PartialOutput> second;
    if (higher > m_request.target.videoKbps)
        second = PartialOutput::create(reservation, error);
    if (!second)
        return {shareLine(size), std::nullopt, true};
    m_retried = true;
    // The first output stays aside, whole and locked, until the second is measured.
    m_kept = std::move(partial);
    m_keptSize = size;
    m_keptKbps = m_request.target.videoKbps;
    partial = std::move(second);
    m_request.outputPath = partial->encoderPath();
    return {
        QCoreApplication::translate(
            "BatchRun", "The output is %1 bytes, %2% of the target: encoding again at %3 kbit/s.\n")
            .arg(size)
            .arg(100.0 * double(size) / double(m_target), 0, 'f', 1)
            .arg(higher),
        encodeAt(higher), false};
}

TargetAttempts::Next TargetAttempts::pickRaised(std::optional<PartialOutput> &partial,
                                                bool cleanExit)
{
    const qint64 size = cleanExit && partial ? fileSizeOf(partial->encoderPath()) : -1;
    Next next;
    next.ok = true;
    qint64 kept = size;
    if (size > 0 && size <= m_target && size >= m_keptSize) {
        m_kept->remove();
    } else {
        if (!cleanExit)
            next.log = QCoreApplication::translate(
                "BatchRun", "The encode at the higher rate failed: the first output stays.\n");
        else if (size > m_target)
            next.log =
                QCoreApplication::translate(
                    "BatchRun", "The output is %1 bytes, over the target size: the first output "
                                "stays.\n")
                    .arg(size);
        else
            next.log =
                QCoreApplication::translate(
                    "BatchRun", "The output is %1 bytes, smaller than the first: the first output "
                                "stays.\n")
                    .arg(size);
        if (partial)
            partial->remove();
        partial = std::move(m_kept);
        kept = m_keptSize;
    }
    m_kept.reset();
    next.log += shareLine(kept);
    if (double(kept) < double(m_target) * kTargetLeast) {
        const double offered =
            (m_request.target.videoKbps - m_keptKbps) * 1000.0 / 8 * m_request.input.duration;
        // The higher rate bought little: no rate gives this input more.
        if (size > 0 && double(size - m_keptSize) < offered * kLeastGain)
            next.notice = QCoreApplication::translate(
                "BatchRun", "The encoder's best quality is smaller than the target: the output "
                            "is as good as it gets.");
        else
            next.notice = QCoreApplication::translate("BatchRun",
                                                      "The output stays under 90% of the target.");
        next.log += next.notice + u'\n';
    }
    return next;
}

EncodeRequest TargetAttempts::encodeAt(int videoKbps)
{
    m_request.target.videoKbps = videoKbps;
    // A second pass reads the first pass's log again: the picture is the same.
    m_request.target.pass = m_passFolder ? 2 : 0;
    return m_request;
}

QString TargetAttempts::shareLine(qint64 size) const
{
    return QCoreApplication::translate("BatchRun", "Size: %1 bytes, %2% of the target.\n")
        .arg(size)
        .arg(100.0 * double(size) / double(m_target), 0, 'f', 1);
}
