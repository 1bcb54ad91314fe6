/*
 * Checks a finished output by running up to two programs in turn: a probe that lists stream types,
 * durations and languages, and, when asked for and the probe passes, a full decode whose frame
 * listing feeds DecodedLengths. The free functions build both argument lists, parse the probe's
 * text into ProbeFacts, and turn facts into a CheckVerdict whose empty sentence means ok.
 * FullCheck sequences the steps through launchStep and onStepEnded and reports through the
 * finished signal. A step due while paused waits in m_held until setPaused(false), and stop ends
 * either the running process or the held step.
 */
#include "convert/checks/fullcheck.h"

#include "convert/command/encodercommand.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// ffprobe's answer is a few lines; a decode that fails prints a line per
// broken frame, of which the first ones tell enough.
constexpr qsizetype kMostOutput = 64 * 1024;

// Gives the first non-blank line, trimmed, to serve as the reason in a verdict; it is empty when
// every line is blank.
QString firstLine(QStringView text)
{
    for (const QStringView line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed.toString();
    }
    return {};
}

// The lines of ffprobe's output that are not part of its answer.
QString probeMessages(QStringView text)
{
    QStringList messages;
    for (const QStringView line : text.split(u'\n', Qt::SkipEmptyParts)) {
        // Keeps only lines that are not answer fields or section markers such as "[STREAM]", so
        // what remains are the probe's error messages.
        if (!line.startsWith(QLatin1String("codec_type=")) &&
            !line.startsWith(QLatin1String("duration=")) &&
            !line.startsWith(QLatin1String("TAG:DURATION=")) &&
            !line.startsWith(QLatin1String("TAG:language=")) &&
            !(line.startsWith(u'[') && line.trimmed().endsWith(u']')) && !line.trimmed().isEmpty())
            messages << line.trimmed().toString();
    }
    return messages.join(u'\n');
}

QString soundTrackName(qsizetype index, const QString &language)
{
    // "und" is treated like no language; the number is 1-based, so index 0 with "eng" reads "Sound
    // track 1 (eng)".
    return language.isEmpty() || language == u"und"
               ? QCoreApplication::translate("FullCheck", "Sound track %1").arg(index + 1)
               : QCoreApplication::translate("FullCheck", "Sound track %1 (%2)")
                     .arg(index + 1)
                     .arg(language);
}

} // namespace

QStringList probeArguments(const QString &path)
{
    // The default writer prints key=value lines inside "[STREAM]" and "[FORMAT]" sections, which
    // is the shape parseProbeOutput reads.
    return {
        QStringLiteral("-v"),
        QStringLiteral("error"),
        QStringLiteral("-show_entries"),
        QStringLiteral("stream=codec_type,duration:stream_tags=DURATION,language:format=duration"),
        QStringLiteral("-of"),
        QStringLiteral("default"),
        encoderPathArgument(path)};
}

QStringList decodeArguments(const QString &path)
{
    // Every picture and sound stream decoded; subtitles read through, since
    // no muxer takes them decoded. The frame listing on standard output says
    // how long each stream lasts; messages go to standard error.
    return {QStringLiteral("-nostdin"), QStringLiteral("-v"),      QStringLiteral("error"),
            QStringLiteral("-i"),       encoderPathArgument(path), QStringLiteral("-map"),
            QStringLiteral("0:v?"),     QStringLiteral("-map"),    QStringLiteral("0:a?"),
            QStringLiteral("-map"),     QStringLiteral("0:s?"),    QStringLiteral("-c:s"),
            QStringLiteral("copy"),     QStringLiteral("-f"),      QStringLiteral("framecrc"),
            QStringLiteral("-")};
}

namespace {
// "00:01:02.500000000", Matroska's length of a stream.
double clockSeconds(QStringView text)
{
    // "00:01:02.5" gives 0 * 3600 + 1 * 60 + 2.5 = 62.5; any part that fails to parse, or a wrong
    // part count, gives -1.
    const QList<QStringView> parts = text.split(u':');
    if (parts.size() != 3)
        return -1;
    bool okH = false, okM = false, okS = false;
    const double seconds =
        parts[0].toDouble(&okH) * 3600 + parts[1].toDouble(&okM) * 60 + parts[2].toDouble(&okS);
    return okH && okM && okS && seconds >= 0 ? seconds : -1;
}

double secondsOf(QStringView value)
{
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    // An unparsable or negative value gives -1, which callers read as unknown.
    return ok && seconds >= 0 ? seconds : -1;
}
} // namespace

ProbeFacts parseProbeOutput(QStringView text)
{
    ProbeFacts facts;
    // inStream tells a stream's own duration apart from the format's, which is printed outside any
    // stream section.
    bool inStream = false;
    QString type;
    double length = -1;
    QString language;
    // An audio track is recorded only at its closing marker; without any usable duration its
    // length stays -1.
    const auto endStream = [&] {
        if (type == u"audio") {
            facts.audioDurations << length;
            facts.audioLanguages << language;
        }
        inStream = false;
        type.clear();
        length = -1;
        language.clear();
    };
    for (QStringView line : text.split(u'\n', Qt::SkipEmptyParts)) {
        line = line.trimmed();
        if (line == QLatin1String("[STREAM]")) {
            inStream = true;
        } else if (line == QLatin1String("[/STREAM]")) {
            endStream();
        } else if (line.startsWith(QLatin1String("codec_type="))) {
            type = line.mid(11).toString();
            facts.video |= type == u"video";
            facts.audio |= type == u"audio";
            // Each comparison adds 0 or 1, counting streams by type.
            facts.videoStreams += type == u"video";
            facts.subtitles += type == u"subtitle";
            facts.attachments += type == u"attachment";
            // An audio type outside a section still counts as a track, with unknown length and
            // language, because audioDurations.size() serves as the track count.
            if (!inStream && type == u"audio") {
                facts.audioDurations << -1;
                facts.audioLanguages << QString();
            }
        } else if (line.startsWith(QLatin1String("duration="))) {
            // An unparsable format duration leaves facts.duration as it was.
            if (inStream)
                length = secondsOf(line.mid(9));
            else if (const double seconds = secondsOf(line.mid(9)); seconds >= 0)
                facts.duration = seconds;
        } else if (line.startsWith(QLatin1String("TAG:DURATION=")) && inStream && length < 0) {
            length = clockSeconds(line.mid(13));
        } else if (line.startsWith(QLatin1String("TAG:language=")) && inStream) {
            language = line.mid(13).toString();
        }
    }
    return facts;
}

CheckVerdict judgePlannedStreams(const ProbeFacts &facts, const PlannedStreams &planned)
{
    CheckVerdict verdict;
    // Only the first shortfall becomes the sentence; finding 1 of 2 planned tracks reads "The
    // output holds 1 of the 2 sound tracks planned.".
    const auto missing = [&](int found, int wanted, const char *text) {
        if (verdict.sentence.isEmpty() && found < wanted)
            verdict.sentence =
                QCoreApplication::translate("FullCheck", text).arg(found).arg(wanted);
    };
    // Without a known plan no counts or track lengths are compared.
    if (planned.known) {
        missing(
            facts.videoStreams, planned.video,
            QT_TRANSLATE_NOOP("FullCheck", "The output holds %1 of the %2 video streams planned."));
        missing(
            int(facts.audioDurations.size()), planned.audio,
            QT_TRANSLATE_NOOP("FullCheck", "The output holds %1 of the %2 sound tracks planned."));
        missing(facts.subtitles, planned.subtitles,
                QT_TRANSLATE_NOOP("FullCheck", "The output holds %1 of the %2 subtitles planned."));
        missing(
            facts.attachments, planned.attachments,
            QT_TRANSLATE_NOOP("FullCheck", "The output holds %1 of the %2 attachments planned."));
        for (qsizetype i = 0; verdict.sentence.isEmpty() && i < planned.audioDurations.size() &&
                              i < facts.audioDurations.size();
             ++i) {
            const double want = planned.audioDurations[i];
            // A track without its own length is judged by the container's duration.
            const double got =
                facts.audioDurations[i] >= 0 ? facts.audioDurations[i] : facts.duration;
            // A length still below zero is unknown and is not judged.
            if (got >= 0 && !coversInput(got, want))
                verdict.sentence =
                    QCoreApplication::translate("FullCheck", "%1 lasts %2 s of the input's %3 s.")
                        .arg(soundTrackName(i, facts.audioLanguages.value(i)))
                        .arg(got, 0, 'f', 1)
                        .arg(want, 0, 'f', 1);
        }
    }
    verdict.ok = verdict.sentence.isEmpty();
    return verdict;
}

CheckVerdict judgeProbe(bool opened, const ProbeFacts &facts, const FullCheckRequest &request,
                        QStringView errors)
{
    CheckVerdict verdict;
    const QString why = firstLine(errors);
    // The checks run in order and the first that fails gives the sentence; a reason from the
    // messages is appended after ": ".
    if (!opened)
        verdict.sentence =
            QCoreApplication::translate("FullCheck", "The output cannot be opened%1.")
                .arg(why.isEmpty() ? QString() : QStringLiteral(": ") + why);
    else if (request.needVideo && !facts.video)
        verdict.sentence =
            QCoreApplication::translate("FullCheck", "The output holds no video stream.");
    else if (request.needAudio && !facts.audio)
        verdict.sentence =
            QCoreApplication::translate("FullCheck", "The output holds no audio stream.");
    else if (request.inputDuration >= 0 && facts.duration < 0)
        verdict.sentence =
            QCoreApplication::translate("FullCheck", "The output does not state its duration.");
    else if (!coversInput(facts.duration, request.inputDuration))
        verdict.sentence = shortOutputSentence(facts.duration, request.inputDuration);
    else
        verdict.sentence = judgePlannedStreams(facts, request.planned).sentence;
    verdict.ok = verdict.sentence.isEmpty();
    return verdict;
}

CheckVerdict judgeDecode(bool cleanExit, QStringView messages)
{
    CheckVerdict verdict;
    const QString why = firstLine(messages);
    // Any message from the decode fails the check, even after a clean exit.
    if (!why.isEmpty())
        verdict.sentence =
            QCoreApplication::translate("FullCheck", "The output does not decode cleanly: %1")
                .arg(why);
    else if (!cleanExit)
        verdict.sentence =
            QCoreApplication::translate("FullCheck", "The output cannot be decoded.");
    verdict.ok = verdict.sentence.isEmpty();
    return verdict;
}

CheckVerdict judgeDecodedLengths(const QList<DecodedLengths::Stream> &decoded,
                                 const FullCheckRequest &request, const QStringList &audioLanguages)
{
    CheckVerdict verdict;
    const PlannedStreams &planned = request.planned;
    QList<double> video, audio;
    for (const DecodedLengths::Stream &stream : decoded) {
        if (stream.kind == DecodedLengths::Kind::Video)
            video << std::max(0.0, stream.seconds);
        else if (stream.kind == DecodedLengths::Kind::Audio)
            audio << std::max(0.0, stream.seconds);
    }
    // The planned picture length is preferred when known; otherwise the input's length is used.
    const double pictureWanted =
        planned.known && planned.videoDuration >= 0 ? planned.videoDuration : request.inputDuration;
    // Only the first video stream is judged.
    if (request.needVideo && !video.isEmpty() && !coversInput(video.constFirst(), pictureWanted))
        verdict.sentence = QCoreApplication::translate(
                               "FullCheck", "The decoded picture lasts %1 s of the input's %2 s.")
                               .arg(video.constFirst(), 0, 'f', 1)
                               .arg(pictureWanted, 0, 'f', 1);
    // Decoded sound tracks are matched to planned lengths by position, and the first shortfall
    // ends the loop.
    for (qsizetype i = 0; verdict.sentence.isEmpty() && planned.known && i < audio.size() &&
                          i < planned.audioDurations.size();
         ++i) {
        if (!coversInput(audio[i], planned.audioDurations[i]))
            verdict.sentence =
                QCoreApplication::translate("FullCheck", "%1 decodes to %2 s of the input's %3 s.")
                    .arg(soundTrackName(i, audioLanguages.value(i)))
                    .arg(audio[i], 0, 'f', 1)
                    .arg(planned.audioDurations[i], 0, 'f', 1);
    }
    verdict.ok = verdict.sentence.isEmpty();
    return verdict;
}

FullCheck::FullCheck(Platform::ProcessLauncher &launcher, FullCheckRequest request, QObject *parent)
    : QObject(parent), m_launcher(launcher), m_request(std::move(request))
{
}

FullCheck::~FullCheck()
{
    // Disconnecting first keeps onStepEnded from running on an object being destroyed, before the
    // process is ended.
    if (Platform::LaunchedProcess *process = m_process) {
        process->disconnect(this);
        process->killAndWait();
    }
}

void FullCheck::start()
{
    launchStep(Step::Probe);
}

void FullCheck::launchStep(Step step)
{
    // While paused, the step is held instead of launched, and setPaused(false) launches it later.
    if (m_paused) {
        m_held = step;
        return;
    }
    m_step = step;
    // Output and lengths are reset so the decode step does not see the probe's text.
    m_output.clear();
    m_lengths = DecodedLengths();
    EncoderCommand command;
    command.program = step == Step::Probe ? m_request.probeProgram : m_request.decoderProgram;
    command.arguments =
        step == Step::Probe ? probeArguments(m_request.path) : decodeArguments(m_request.path);
    emit logText(command.text() + u'\n');
    Platform::LaunchOptions options;
    // The decode's frame listing is read apart from its messages.
    options.mergeChannels = step == Step::Probe;
    auto *process = m_launcher.launch(command.program, command.arguments, options, this);
    m_process = process;
    connect(process, &Platform::LaunchedProcess::outputReady, this, [this] {
        // m_process is checked because onStepEnded clears it while output signals may still be
        // queued.
        if (m_process)
            readStep(*m_process);
    });
    connect(process, &Platform::LaunchedProcess::finished, this, [this] { onStepEnded(true); });
    connect(process, &Platform::LaunchedProcess::failedToStart, this,
            [this] { onStepEnded(false); });
}

void FullCheck::readStep(Platform::LaunchedProcess &process)
{
    const auto keep = [this](const QByteArray &chunk) {
        // Output is capped at 64 KiB: with 65000 bytes kept, a 1000-byte chunk adds only 65536 -
        // 65000 = 536 bytes.
        if (m_output.size() < kMostOutput)
            m_output += chunk.left(kMostOutput - m_output.size());
    };
    if (m_step == Step::Probe) {
        keep(process.readOutput());
        return;
    }
    // The listing goes to DecodedLengths, which keeps no lines, while the decode's messages are
    // capped like the probe's answer.
    m_lengths.add(process.readOutput());
    keep(process.readErrorOutput());
}

void FullCheck::onStepEnded(bool started)
{
    Platform::LaunchedProcess *process = m_process;
    if (!process)
        return;
    // Clearing m_process makes a second end signal, or a late output signal, do nothing.
    m_process = nullptr;
    if (m_stopping) {
        process->disconnect(this);
        process->deleteLater();
        // A stopped check ends with a failing verdict that has no sentence.
        emit finished(CheckVerdict{false, QString()});
        return;
    }
    if (started) {
        // Reads output still buffered and lets DecodedLengths take a last line without a newline.
        readStep(*process);
        m_lengths.finish();
    }
    const bool clean = started &&
                       process->exitStatus() == Platform::LaunchedProcess::ExitStatus::Normal &&
                       process->exitCode() == 0;
    const QString errorString = started ? QString() : process->errorString();
    process->disconnect(this);
    process->deleteLater();
    const QString text = QString::fromUtf8(m_output);

    CheckVerdict verdict;
    if (!started) {
        const QString program =
            m_step == Step::Probe ? m_request.probeProgram : m_request.decoderProgram;
        verdict.ok = false;
        verdict.sentence =
            QCoreApplication::translate("FullCheck", "The checker %1 could not be started: %2")
                .arg(program, errorString);
    } else if (m_step == Step::Probe) {
        // The same messages are logged and passed to judgeProbe as the reason when the output
        // cannot be opened.
        const QString messages = probeMessages(text);
        if (!messages.isEmpty())
            emit logText(messages + u'\n');
        const ProbeFacts facts = parseProbeOutput(text);
        m_audioLanguages = facts.audioLanguages;
        verdict = judgeProbe(clean, facts, m_request, messages);
        if (verdict.ok && m_request.decode) {
            // Returns without emitting finished; the decode step's own end reports the verdict.
            launchStep(Step::Decode);
            return;
        }
    } else {
        if (!text.isEmpty())
            emit logText(text.endsWith(u'\n') ? text : text + u'\n');
        verdict = judgeDecode(clean, text);
        // Lengths are judged only after the decode itself passed.
        if (verdict.ok)
            verdict = judgeDecodedLengths(m_lengths.streams(), m_request, m_audioLanguages);
    }
    emit finished(verdict);
}

void FullCheck::stop()
{
    m_stopping = true;
    // A held step has no process, so the verdict is emitted directly; exchange also clears m_held,
    // so a later resume launches nothing.
    if (std::exchange(m_held, std::nullopt))
        emit finished(CheckVerdict{false, QString()});
    else if (m_process)
        m_process->stop();
}

void FullCheck::stopNow()
{
    m_stopping = true;
    if (std::exchange(m_held, std::nullopt))
        emit finished(CheckVerdict{false, QString()});
    else if (m_process)
        m_process->stop(Platform::LaunchedProcess::StopWait::UntilEnded);
}

void FullCheck::setPaused(bool paused)
{
    // Repeating the current state does nothing, so pause and proceed are not sent twice.
    if (m_paused == paused)
        return;
    m_paused = paused;
    if (m_process)
        paused ? m_process->pause() : m_process->proceed();
    // The step held while paused now starts.
    if (!paused && m_held)
        launchStep(*std::exchange(m_held, std::nullopt));
}
