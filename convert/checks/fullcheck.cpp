#include "convert/checks/fullcheck.h"

#include "convert/command/encodercommand.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace {

// ffprobe's answer is a few lines; a decode that fails prints a line per
// broken frame, of which the first ones tell enough.
constexpr qsizetype kMostOutput = 64 * 1024;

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
        if (!line.startsWith(QLatin1String("codec_type=")) &&
            !line.startsWith(QLatin1String("duration=")) &&
            !line.startsWith(QLatin1String("TAG:DURATION=")) &&
            !(line.startsWith(u'[') && line.trimmed().endsWith(u']')) && !line.trimmed().isEmpty())
            messages << line.trimmed().toString();
    }
    return messages.join(u'\n');
}

} // namespace

QStringList probeArguments(const QString &path)
{
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_type,duration:stream_tags=DURATION:format=duration"),
            QStringLiteral("-of"),
            QStringLiteral("default"),
            encoderPathArgument(path)};
}

QStringList decodeArguments(const QString &path)
{
    // Every picture and sound stream decoded; subtitles read through, since
    // no muxer takes them decoded.
    return {QStringLiteral("-nostdin"), QStringLiteral("-v"),      QStringLiteral("error"),
            QStringLiteral("-i"),       encoderPathArgument(path), QStringLiteral("-map"),
            QStringLiteral("0:v?"),     QStringLiteral("-map"),    QStringLiteral("0:a?"),
            QStringLiteral("-map"),     QStringLiteral("0:s?"),    QStringLiteral("-c:s"),
            QStringLiteral("copy"),     QStringLiteral("-f"),      QStringLiteral("null"),
            QStringLiteral("-")};
}

namespace {
// "00:01:02.500000000", Matroska's length of a stream.
double clockSeconds(QStringView text)
{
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
    return ok && seconds >= 0 ? seconds : -1;
}
} // namespace

ProbeFacts parseProbeOutput(QStringView text)
{
    ProbeFacts facts;
    bool inStream = false;
    QString type;
    double length = -1;
    const auto endStream = [&] {
        if (type == u"audio")
            facts.audioDurations << length;
        inStream = false;
        type.clear();
        length = -1;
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
            facts.videoStreams += type == u"video";
            facts.subtitles += type == u"subtitle";
            facts.attachments += type == u"attachment";
            if (!inStream && type == u"audio")
                facts.audioDurations << -1;
        } else if (line.startsWith(QLatin1String("duration="))) {
            if (inStream)
                length = secondsOf(line.mid(9));
            else if (const double seconds = secondsOf(line.mid(9)); seconds >= 0)
                facts.duration = seconds;
        } else if (line.startsWith(QLatin1String("TAG:DURATION=")) && inStream && length < 0) {
            length = clockSeconds(line.mid(13));
        }
    }
    return facts;
}

CheckVerdict judgePlannedStreams(const ProbeFacts &facts, const PlannedStreams &planned)
{
    CheckVerdict verdict;
    const auto missing = [&](int found, int wanted, const char *text) {
        if (verdict.sentence.isEmpty() && found < wanted)
            verdict.sentence =
                QCoreApplication::translate("FullCheck", text).arg(found).arg(wanted);
    };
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
            const double got =
                facts.audioDurations[i] >= 0 ? facts.audioDurations[i] : facts.duration;
            if (got >= 0 && !coversInput(got, want))
                verdict.sentence =
                    QCoreApplication::translate("FullCheck",
                                                "Sound track %1 lasts %2 s of the input's %3 s.")
                        .arg(i + 1)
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

FullCheck::FullCheck(Platform::ProcessLauncher &launcher, FullCheckRequest request, QObject *parent)
    : QObject(parent), m_launcher(launcher), m_request(std::move(request))
{
}

FullCheck::~FullCheck()
{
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
    if (m_paused) {
        m_held = step;
        return;
    }
    m_step = step;
    m_output.clear();
    EncoderCommand command;
    command.program = step == Step::Probe ? m_request.probeProgram : m_request.decoderProgram;
    command.arguments =
        step == Step::Probe ? probeArguments(m_request.path) : decodeArguments(m_request.path);
    emit logText(command.text() + u'\n');
    Platform::LaunchOptions options;
    options.mergeChannels = true;
    auto *process = m_launcher.launch(command.program, command.arguments, options, this);
    m_process = process;
    connect(process, &Platform::LaunchedProcess::outputReady, this, [this] {
        if (!m_process)
            return;
        const QByteArray chunk = m_process->readOutput();
        if (m_output.size() < kMostOutput)
            m_output += chunk.left(kMostOutput - m_output.size());
    });
    connect(process, &Platform::LaunchedProcess::finished, this, [this] { onStepEnded(true); });
    connect(process, &Platform::LaunchedProcess::failedToStart, this,
            [this] { onStepEnded(false); });
}

void FullCheck::onStepEnded(bool started)
{
    Platform::LaunchedProcess *process = m_process;
    if (!process)
        return;
    m_process = nullptr;
    if (m_stopping) {
        process->disconnect(this);
        process->deleteLater();
        emit finished(CheckVerdict{false, QString()});
        return;
    }
    if (started) {
        const QByteArray rest = process->readOutput();
        if (m_output.size() < kMostOutput)
            m_output += rest.left(kMostOutput - m_output.size());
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
        const QString messages = probeMessages(text);
        if (!messages.isEmpty())
            emit logText(messages + u'\n');
        verdict = judgeProbe(clean, parseProbeOutput(text), m_request, messages);
        if (verdict.ok && m_request.decode) {
            launchStep(Step::Decode);
            return;
        }
    } else {
        if (!text.isEmpty())
            emit logText(text.endsWith(u'\n') ? text : text + u'\n');
        verdict = judgeDecode(clean, text);
    }
    emit finished(verdict);
}

void FullCheck::stop()
{
    m_stopping = true;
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
    if (m_paused == paused)
        return;
    m_paused = paused;
    if (m_process)
        paused ? m_process->pause() : m_process->proceed();
    if (!paused && m_held)
        launchStep(*std::exchange(m_held, std::nullopt));
}
