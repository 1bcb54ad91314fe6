/*
 * Reads the text ffmpeg printed during an encode to decide whether the output passes the quick
 * check. judgeQuickCheck takes the longer of the reported output time and the length derived from
 * the frame count and frame rate. It fails the output first on any write or trailer error, and
 * otherwise on an output shorter than the input beyond the tolerance. Every scan splits the text
 * with linesOf, so the statistics lines rewritten with CR count as separate lines. inputStreamsOf
 * reads the same listing to tell which kinds of stream the first input holds.
 */
#include "convert/checks/quickcheck.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Lines end with LF or CR: the statistics line is rewritten with CR, and a
// message printed after it follows its CR.
QList<QStringView> linesOf(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    // Running i up to text.size() treats the end as a final break, so a last line with no LF or CR
    // is kept. Empty stretches, such as the one between a CR and the following LF, are dropped, so
    // no returned line is empty; the callers' line.front() relies on this.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'\n' || text[i] == u'\r') {
            if (i > start)
                lines << text.mid(start, i - start);
            start = i + 1;
        }
    }
    return lines;
}

// A message from a component starts "[mp4 @ 0x55…] "; the rest is the message.
QStringView withoutComponent(QStringView line)
{
    if (!line.startsWith(u'['))
        return line;
    // The first "] " closes the tag. A line that opens with '[' but has no "] " is returned whole.
    const qsizetype close = line.indexOf(QLatin1String("] "));
    return close < 0 ? line : line.mid(close + 2);
}

bool isDiskFull(QStringView message)
{
    return message.contains(QLatin1String("No space left on device")) ||
           message.contains(QLatin1String("Disk quota exceeded"));
}

bool isWriteError(QStringView message)
{
    // These texts must open the message, in any letter case. The disk-full and file-size texts may
    // appear anywhere in it.
    static const char *const starts[] = {"Error writing trailer",        "Error closing file",
                                         "av_interleaved_write_frame()", "Error writing",
                                         "Failed to open file",          "failed to rename file"};
    for (const char *start : starts)
        if (message.startsWith(QLatin1String(start), Qt::CaseInsensitive))
            return true;
    return isDiskFull(message) || message.contains(QLatin1String("File too large"));
}

} // namespace

bool coversInput(double outputSeconds, double inputSeconds)
{
    // An input of unknown length (negative, infinite or NaN) is covered by anything. An output of
    // infinite or NaN length covers nothing.
    if (!std::isfinite(inputSeconds) || inputSeconds < 0)
        return true;
    if (!std::isfinite(outputSeconds))
        return false;
    // The slack is max(0.25, min(0.03 × input, 2.0)). A 20 s input gets 0.6 s, so 19.5 s passes. A
    // 5 s input gets the 0.25 s floor, and a 120 s input is capped at 2.0 s.
    const double slack = std::max(kShortfallSeconds,
                                  std::min(kShortfallShare * inputSeconds, kShortfallMostSeconds));
    return outputSeconds + slack >= inputSeconds;
}

QString shortOutputSentence(double outputSeconds, double inputSeconds)
{
    // A negative output time is shown as 0.0. Both times are shown with one decimal.
    return QCoreApplication::translate("QuickCheck", "The output lasts %1 s of the input's %2 s.")
        .arg(std::max(0.0, outputSeconds), 0, 'f', 1)
        .arg(inputSeconds, 0, 'f', 1);
}

QString writeErrorSentence(QStringView encoderOutput)
{
    QString firstReason;
    for (const QStringView line : linesOf(encoderOutput)) {
        // The encoder's listing of tags and streams is indented; a title that
        // happens to read like an error must not count.
        if (line.front().isSpace() || line.startsWith(QLatin1String("frame=")))
            continue;
        const QStringView message = withoutComponent(line).trimmed();
        if (!isWriteError(message))
            continue;
        // A full disk ends the search at once, and its sentence replaces any reason already kept.
        if (isDiskFull(message))
            return QCoreApplication::translate(
                "QuickCheck", "The disk is full: the encoder could not write the whole "
                              "output.");
        if (firstReason.isEmpty()) {
            // Only the first write error's reason is kept: the text after its last ": ". For
            // example, "av_interleaved_write_frame(): Broken pipe" gives "Broken pipe".
            const qsizetype colon = message.lastIndexOf(QLatin1String(": "));
            firstReason = (colon < 0 ? message : message.mid(colon + 2)).trimmed().toString();
        }
    }
    if (firstReason.isEmpty())
        return {};
    return QCoreApplication::translate("QuickCheck", "The output could not be written: %1.")
        .arg(firstReason);
}

double encodedVideoSeconds(QStringView encoderOutput)
{
    double fps = -1;
    qint64 frames = -1;
    bool inFirstOutput = false;
    for (const QStringView line : linesOf(encoderOutput)) {
        // Each unindented line starts a new section. Only the section headed "Output #0," is
        // searched, and only its first video stream line sets the rate.
        if (!line.front().isSpace())
            inFirstOutput = line.startsWith(QLatin1String("Output #0,"));
        if (inFirstOutput && fps < 0 && line.trimmed().startsWith(QLatin1String("Stream #0:")) &&
            line.contains(QLatin1String(": Video:"))) {
            // "…, 25 fps, 12800 tbn"; a rate of thousands reads "1k fps".
            static const QRegularExpression rate(QStringLiteral(", ([0-9.]+)(k?) fps"));
            const auto match = rate.match(line);
            if (match.hasMatch())
                fps =
                    match.capturedView(1).toDouble() * (match.capturedView(2).isEmpty() ? 1 : 1000);
        }
        // The statistics lines come after the listing; the last one counts.
        if (line.startsWith(QLatin1String("frame=")))
            break;
    }
    // The count comes from the last "frame=" anywhere in the text, because each statistics update
    // repeats it. The spaces after "=" are trimmed, so "frame=  250 fps=…" gives 250 frames; at 25
    // fps that is 10.0 s.
    const qsizetype at = encoderOutput.lastIndexOf(QLatin1String("frame="));
    if (at >= 0) {
        QStringView rest = encoderOutput.mid(at + 6).trimmed();
        qsizetype digits = 0;
        while (digits < rest.size() && rest[digits].isDigit())
            ++digits;
        bool ok = false;
        const qint64 n = rest.left(digits).toLongLong(&ok);
        if (ok)
            frames = n;
    }
    // A rate of zero would divide by zero, so it is treated as missing.
    if (fps <= 0 || frames < 0)
        return -1;
    return double(frames) / fps;
}

CheckVerdict judgeQuickCheck(QStringView encoderOutput, double inputDuration, double outputTime)
{
    CheckVerdict verdict;
    // The -1 for a missing count or rate leaves outputTime as reported.
    outputTime = std::max(outputTime, encodedVideoSeconds(encoderOutput));
    verdict.sentence = writeErrorSentence(encoderOutput);
    // A write error takes precedence over a short output, so the verdict carries only one
    // sentence.
    if (verdict.sentence.isEmpty() && !coversInput(outputTime, inputDuration))
        verdict.sentence = shortOutputSentence(outputTime, inputDuration);
    verdict.ok = verdict.sentence.isEmpty();
    return verdict;
}

InputStreams inputStreamsOf(QStringView encoderOutput)
{
    InputStreams streams;
    bool inFirstInput = false;
    for (const QStringView line : linesOf(encoderOutput)) {
        // Unindented lines start sections. Streams are read only under "Input #0,", because the
        // output's listing reuses the same "Stream #0:" prefix.
        if (!line.front().isSpace()) {
            // "Input #0, matroska,webm, from …"; "Output #0" reuses the numbers.
            inFirstInput = line.startsWith(QLatin1String("Input #0,"));
            continue;
        }
        if (!inFirstInput || !line.trimmed().startsWith(QLatin1String("Stream #0:")))
            continue;
        if (line.contains(QLatin1String(": Audio:")))
            streams.audio = true;
        else if (line.contains(QLatin1String(": Video:")) &&
                 !line.contains(QLatin1String("(attached pic)")))
            streams.video = true;
    }
    return streams;
}
