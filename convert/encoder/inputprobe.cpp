/*
 * Gathers facts about an input file by running the probe program with JSON output and parsing its
 * streams, format and chapters into InputFacts. probeInputNow does this while blocking, with a 10
 * s limit. InputProbe does it with signals and a 60 s timer. When a key-frame time is given and
 * the input has video, InputProbe also makes a second run that reads the key frame where a seek to
 * that time lands. onEnded tells the two runs apart by m_facts: it is empty after the first run
 * and holds the first run's facts during the second. Either way, done() carries the result.
 */
#include "convert/encoder/inputprobe.h"

#include "convert/command/encodercommand.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <utility>

namespace {
// A probe reads the container's header and a few packets; one that takes
// this long is stuck on a device or a broken file, and the entry goes on
// without facts rather than hang the batch.
constexpr int kProbeLimitMs = 60 * 1000;

// Accepts a JSON number or numeric text such as "12.5". Other text, or text that reads as NaN or
// infinity, gives -1, which callers read as unknown.
double numberOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    return ok && std::isfinite(number) ? number : -1;
}

// Reads "30000/1001" as about 29.97. A zero or unreadable part, as in "0/0", gives 0. Text without
// a slash goes through numberOf, with its -1 clamped to 0.
double rateOf(const QJsonValue &value)
{
    const QString text = value.toString();
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return std::max(0.0, numberOf(value));
    bool okTop = false, okBottom = false;
    const double top = text.left(slash).toDouble(&okTop);
    const double bottom = text.mid(slash + 1).toDouble(&okBottom);
    return okTop && okBottom && bottom > 0 && top > 0 ? top / bottom : 0;
}

// How far a player turns the picture clockwise, from the display matrix
// (ffprobe states the matrix's counter-clockwise angle) or an older "rotate" tag.
int rotationOf(const QJsonObject &stream)
{
    double degrees = 0;
    bool found = false;
    const QJsonArray sideData = stream.value(u"side_data_list").toArray();
    for (const QJsonValue &item : sideData) {
        const QJsonObject data = item.toObject();
        if (data.contains(u"rotation")) {
            // Negated, so a matrix rotation of -90 becomes 90 clockwise.
            degrees = -numberOf(data.value(u"rotation"));
            found = true;
            break;
        }
    }
    if (!found) {
        const QJsonValue tag = stream.value(u"tags").toObject().value(u"rotate");
        // With neither side data nor a tag, the picture is upright.
        if (tag.isUndefined())
            return 0;
        degrees = numberOf(tag);
    }
    const long quarter = std::lround(degrees / 90.0);
    // Rounds to whole quarter turns and wraps into 0 to 270. For example, -90 gives quarter -1 and
    // (-1 % 4 + 4) % 4 = 3, so 270; 450 gives 5, then 1, so 90.
    return int(((quarter % 4) + 4) % 4) * 90;
}
// A stream's own length: its duration, or Matroska's "DURATION" tag
// ("00:01:02.500000000").
double streamDurationOf(const QJsonObject &stream)
{
    const double stated = numberOf(stream.value(u"duration"));
    if (stated >= 0)
        return stated;
    const QString tag = stream.value(u"tags").toObject().value(u"DURATION").toString();
    const QStringList parts = tag.split(u':');
    // Any other shape, including a missing tag (empty text splits into one part), is unknown.
    if (parts.size() != 3)
        return -1;
    bool okH = false, okM = false, okS = false;
    // For example, "00:01:02.500000000" gives 0·3600 + 1·60 + 2.5 = 62.5 seconds.
    const double seconds =
        parts[0].toDouble(&okH) * 3600 + parts[1].toDouble(&okM) * 60 + parts[2].toDouble(&okS);
    return okH && okM && okS && std::isfinite(seconds) ? seconds : -1;
}

StreamFacts streamFactsOf(const QJsonObject &stream, int position)
{
    static const QHash<QString, StreamFacts::Kind> kinds = {
        {QStringLiteral("video"), StreamFacts::Kind::Video},
        {QStringLiteral("audio"), StreamFacts::Kind::Audio},
        {QStringLiteral("subtitle"), StreamFacts::Kind::Subtitle},
        {QStringLiteral("attachment"), StreamFacts::Kind::Attachment}};
    StreamFacts facts;
    // Types not listed fall back to Data.
    facts.kind = kinds.value(stream.value(u"codec_type").toString(), StreamFacts::Kind::Data);
    const QJsonValue index = stream.value(u"index");
    // Falls back to the stream's place in the array when no numeric index is given.
    facts.index = index.isDouble() ? index.toInt() : position;
    facts.codec = stream.value(u"codec_name").toString();
    const QJsonObject tags = stream.value(u"tags").toObject();
    facts.language = tags.value(u"language").toString();
    facts.title = tags.value(u"title").toString();
    const QJsonObject disposition = stream.value(u"disposition").toObject();
    facts.isDefault = disposition.value(u"default").toInt() == 1;
    facts.forced = disposition.value(u"forced").toInt() == 1;
    facts.attachedPicture = disposition.value(u"attached_pic").toInt() == 1;
    facts.duration = streamDurationOf(stream);
    // A negative or missing channel count becomes 0.
    facts.channels = std::max(0, stream.value(u"channels").toInt());
    facts.channelLayout = stream.value(u"channel_layout").toString();
    return facts;
}

} // namespace

// Arguments for a single JSON run over the input covering the container format, all streams and
// the chapters, with the log silenced so that only JSON reaches standard output.
QStringList inputProbeArguments(const QString &inputPath)
{
    return {QStringLiteral("-v"),
            QStringLiteral("quiet"),
            QStringLiteral("-print_format"),
            QStringLiteral("json"),
            QStringLiteral("-show_format"),
            QStringLiteral("-show_streams"),
            QStringLiteral("-show_chapters"),
            encoderPathArgument(inputPath)};
}

QStringList keyFrameProbeArguments(const QString &inputPath, double seconds)
{
    // A read from `seconds` starts where a seek lands: the key frame before.
    return {QStringLiteral("-v"),
            QStringLiteral("quiet"),
            QStringLiteral("-select_streams"),
            QStringLiteral("v:0"),
            QStringLiteral("-skip_frame"),
            QStringLiteral("nokey"),
            QStringLiteral("-read_intervals"),
            rangeTimeArgument(seconds) + QStringLiteral("%+#1"),
            QStringLiteral("-show_entries"),
            QStringLiteral("frame=best_effort_timestamp_time"),
            QStringLiteral("-of"),
            QStringLiteral("csv=p=0"),
            encoderPathArgument(inputPath)};
}

bool isKeyFrameAt(const QByteArray &answer, double seconds, double frameRate)
{
    // Takes the first field of the first line. An empty or non-numeric answer means no matching
    // key frame.
    const QByteArray first = answer.trimmed().split('\n').value(0).split(',').value(0).trimmed();
    bool ok = false;
    const double time = first.toDouble(&ok);
    if (!ok)
        return false;
    // Matches within half a frame. At 25 fps the window is 0.02 s, so a key frame at 9.99 counts
    // for 10.0 and one at 9.96 does not. Without a rate the window is 1 ms.
    const double halfFrame = frameRate > 0 ? 0.5 / frameRate : 0.001;
    return std::abs(time - seconds) < halfFrame;
}

InputFacts parseInputFacts(const QByteArray &ffprobeJson)
{
    InputFacts facts;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(ffprobeJson, &error);
    // Invalid JSON, or a top level that is not an object, returns default-constructed facts.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return facts;
    const QJsonObject root = document.object();
    const QJsonArray streams = root.value(u"streams").toArray();
    double streamDuration = -1;
    for (const QJsonValue &item : streams) {
        const QJsonObject stream = item.toObject();
        // Every stream goes into the list, cover art included; only the summary fields below skip
        // cover art.
        facts.streams << streamFactsOf(stream, int(facts.streams.size()));
        const QString type = stream.value(u"codec_type").toString();
        // Only the first real video stream and the first audio stream fill the summary fields.
        // Later streams are listed but not summarised.
        if (type == u"video" && !facts.hasVideo) {
            if (stream.value(u"disposition").toObject().value(u"attached_pic").toInt() == 1)
                continue; // cover art, not the picture
            // Cover art leaves hasVideo false, so a later real video stream still fills these
            // fields.
            facts.hasVideo = true;
            facts.videoCodec = stream.value(u"codec_name").toString();
            facts.videoProfile = stream.value(u"profile").toString();
            facts.pixelFormat = stream.value(u"pix_fmt").toString();
            facts.width = std::max(0, stream.value(u"width").toInt());
            facts.height = std::max(0, stream.value(u"height").toInt());
            facts.rotation = rotationOf(stream);
            facts.frameRate = rateOf(stream.value(u"avg_frame_rate"));
            // avg_frame_rate can read as 0, for example "0/0"; r_frame_rate is then the fallback.
            if (facts.frameRate <= 0)
                facts.frameRate = rateOf(stream.value(u"r_frame_rate"));
            // Keeps the longest duration among the summarised streams, used only when the format
            // states none.
            streamDuration = std::max(streamDuration, numberOf(stream.value(u"duration")));
        } else if (type == u"audio" && !facts.hasAudio) {
            facts.hasAudio = true;
            facts.audioCodec = stream.value(u"codec_name").toString();
            facts.audioChannels = std::max(0, stream.value(u"channels").toInt());
            facts.sampleRate = std::max(0, int(numberOf(stream.value(u"sample_rate"))));
            streamDuration = std::max(streamDuration, numberOf(stream.value(u"duration")));
        }
    }
    const double formatDuration = numberOf(root.value(u"format").toObject().value(u"duration"));
    // A positive format duration wins. Otherwise the longest summarised stream is used, and a
    // result of zero or less becomes -1 for unknown.
    facts.duration = formatDuration > 0 ? formatDuration : streamDuration;
    if (facts.duration <= 0)
        facts.duration = -1;
    facts.chapters = int(root.value(u"chapters").toArray().size());
    facts.container = root.value(u"format").toObject().value(u"format_name").toString();
    // A missing or unparseable creation_time gives an invalid QDateTime.
    facts.created = QDateTime::fromString(root.value(u"format")
                                              .toObject()
                                              .value(u"tags")
                                              .toObject()
                                              .value(u"creation_time")
                                              .toString(),
                                          Qt::ISODateWithMs);
    // Known when the output had a format section or at least one stream. A JSON object with
    // neither counts as no answer.
    facts.known = root.contains(u"format") || !streams.isEmpty();
    return facts;
}

InputFacts probeInputNow(Platform::ProcessLauncher &launcher, const QString &probeProgram,
                         const QString &inputPath)
{
    // The process's parent lives on the stack, so the process is destroyed when this call returns.
    QObject owner;
    Platform::LaunchedProcess *process =
        launcher.launch(probeProgram, inputProbeArguments(inputPath), {}, &owner);
    QByteArray answer;
    const auto read = [&] {
        // Appends until the answer passes the bound. One chunk can overshoot it, and the check
        // after the run turns that into empty facts.
        if (answer.size() <= InputProbe::kMostAnswerBytes)
            answer += process->readOutput();
    };
    QObject::connect(process, &Platform::LaunchedProcess::outputReady, &owner, read);
    // A local file answers in a blink; one that hangs costs the entry its
    // facts, not the batch its turn.
    constexpr int kNowLimitMs = 10 * 1000;
    // Blocks the caller's thread for up to 10 s. On timeout the process is killed and waited for,
    // and the entry gets empty facts.
    if (!process->waitForFinished(kNowLimitMs)) {
        process->killAndWait();
        return {};
    }
    // Collects output that arrived after the last outputReady.
    read();
    // Too much output, or an abnormal exit, gives empty facts. A normal exit with a non-zero code
    // is still parsed.
    if (answer.size() > InputProbe::kMostAnswerBytes ||
        process->exitStatus() != Platform::LaunchedProcess::ExitStatus::Normal)
        return {};
    return parseInputFacts(answer);
}

InputProbe::InputProbe(Platform::ProcessLauncher &launcher, QObject *parent)
    : QObject(parent), m_launcher(launcher)
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(kProbeLimitMs);
    // The timer only kills the process; what the entry learns is decided when onEnded runs.
    connect(&m_limit, &QTimer::timeout, this, [this] {
        if (m_process)
            m_process->kill();
    });
}

InputProbe::~InputProbe()
{
    if (Platform::LaunchedProcess *process = m_process) {
        // Disconnected first, so the kill during destruction cannot reach onEnded on an object
        // being destroyed.
        process->disconnect(this);
        process->killAndWait();
    }
}

void InputProbe::start(const QString &probeProgram, const QString &inputPath,
                       std::optional<double> keyFrameAt)
{
    m_program = probeProgram;
    m_input = inputPath;
    m_keyFrameAt = keyFrameAt;
    // Clears any second-run facts left from an earlier input, so onEnded treats the next end as a
    // first run.
    m_facts.reset();
    m_stopped = false;
    launch(inputProbeArguments(inputPath));
}

void InputProbe::launch(const QStringList &arguments)
{
    m_answer.clear();
    m_overlong = false;
    auto *process = m_launcher.launch(m_program, arguments, {}, this);
    m_process = process;
    connect(process, &Platform::LaunchedProcess::outputReady, this, [this] {
        if (!m_process)
            return;
        const QByteArray chunk = m_process->readOutput();
        // The partial answer stays, but m_overlong makes the run unclean, so it is never parsed.
        if (m_answer.size() + chunk.size() > kMostAnswerBytes) {
            m_overlong = true;
            m_process->kill();
            return;
        }
        m_answer += chunk;
    });
    connect(process, &Platform::LaunchedProcess::finished, this, [this] { onEnded(true); });
    connect(process, &Platform::LaunchedProcess::failedToStart, this, [this] { onEnded(false); });
    m_limit.start();
}

void InputProbe::onEnded(bool started)
{
    Platform::LaunchedProcess *process = m_process;
    if (!process)
        return;
    m_process = nullptr;
    m_limit.stop();
    // Tops the answer up with output left after the last signal, cut off at kMostAnswerBytes.
    if (started && !m_overlong && m_answer.size() < kMostAnswerBytes)
        m_answer += process->readOutput().left(kMostAnswerBytes - m_answer.size());
    // A stop by the user also counts as unclean, so a killed run never yields partial facts.
    const bool clean = started && !m_overlong && !m_stopped &&
                       process->exitStatus() == Platform::LaunchedProcess::ExitStatus::Normal &&
                       process->exitCode() == 0;
    // Disconnected before deleteLater, so late signals from this process do not reach onEnded
    // again.
    process->disconnect(this);
    process->deleteLater();
    // m_facts set means this was the key-frame run. The first run's facts go out, with
    // startsOnKeyFrame taken from this answer.
    if (m_facts) {
        InputFacts facts = *std::exchange(m_facts, std::nullopt);
        // m_keyFrameAt is set here, because m_facts is only filled when it is.
        facts.startsOnKeyFrame = clean && isKeyFrameAt(m_answer, *m_keyFrameAt, facts.frameRate);
        emit done(facts);
        return;
    }
    const InputFacts facts = clean ? parseInputFacts(m_answer) : InputFacts{};
    // The second run happens only for video inputs with a requested time and no stop. Otherwise
    // the first run's facts, possibly empty, go out at once.
    if (m_keyFrameAt && facts.hasVideo && !m_stopped) {
        m_facts = facts;
        // Reuses the program and input saved by start().
        launch(keyFrameProbeArguments(m_input, *m_keyFrameAt));
        return;
    }
    emit done(facts);
}

void InputProbe::stop()
{
    // With m_stopped set, onEnded skips the second run. The facts are empty, or those of the first
    // run with startsOnKeyFrame false.
    m_stopped = true;
    if (m_process)
        m_process->kill();
}

// Same as stop(), but blocks until the process has ended.
void InputProbe::stopNow()
{
    m_stopped = true;
    if (m_process)
        m_process->killAndWait();
}
