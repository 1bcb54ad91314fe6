/*
 * Splits a plan's file task into Chunk and Sound tasks, then gathers their finished parts for the
 * join. tasksOfFile probes the input twice in a row, waiting each time: first for its facts, then
 * for the packets of its picture. It returns the file task unchanged whenever chunking cannot
 * apply. gatherParts checks each of an entry's tasks against its recorded result and the file in
 * the parts folder.
 */
#include "convert/plan/fileparts.h"

#include "convert/chunks/frameprobe.h"
#include "convert/encoder/inputprobe.h"
#include "convert/plan/partrun.h"
#include "convert/plan/taskresult.h"
#include "convert/run/entryrequest.h"
#include "platform/programpaths.h"
#include "platform/systemlauncher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <cmath>

namespace {

QString probeProgram()
{
    // Falls back to the bare name when no program is found.
    const QString found = Platform::findProgram(QStringLiteral("ffprobe"));
    return found.isEmpty() ? QStringLiteral("ffprobe") : found;
}

// Every packet of the picture, read without decoding: the whole file
// passes by, so a slow share takes its time.
QList<ChunkFrame> probeFramesNow(const QString &input)
{
    // 30 × 60 × 1000 ms is half an hour.
    constexpr int kFramesLimitMs = 30 * 60 * 1000;
    QObject owner;
    Platform::LaunchedProcess *process =
        Platform::systemLauncher().launch(probeProgram(), frameProbeArguments(input), {}, &owner);
    QByteArray answer;
    // The connection has `owner` as its context, so it ends when this function returns.
    QObject::connect(process, &Platform::LaunchedProcess::outputReady, &owner,
                     [&] { answer += process->readOutput(); });
    if (!process->waitForFinished(kFramesLimitMs)) {
        // On timeout the probe is killed and no frames come back.
        process->killAndWait();
        return {};
    }
    // Picks up any output that arrived after the last outputReady.
    answer += process->readOutput();
    if (process->exitStatus() != Platform::LaunchedProcess::ExitStatus::Normal ||
        process->exitCode() != 0)
        return {};
    return parseFrameProbe(answer);
}

int chunkCount(int setting, double duration)
{
    if (setting != kChunksAuto)
        return setting;
    // With auto, 1000 s gives floor(3.33) = 3 chunks and 200 s gives 0, which is raised to 1; the
    // count never goes above kMostChunks.
    return std::clamp(int(std::floor(duration / kPlanChunkSeconds)), 1, kMostChunks);
}

} // namespace

QList<PlanTask> tasksOfFile(const Plan &plan, const PlanTask &file, double shortestSeconds)
{
    const RunSettings &settings = plan.settings;
    // A range or copied streams would need the frames of a run's own reading.
    if (settings.chunks == kChunksOff || plan.range.isSet() || settings.copyStreams)
        return {file};
    const QString input = plan.absolute(file.input);
    const InputFacts facts = probeInputNow(Platform::systemLauncher(), probeProgram(), input);
    // The picture must be long enough for at least two of the shortest chunks.
    if (!facts.known || !facts.hasVideo || facts.duration < 2 * shortestSeconds)
        return {file};
    EntryRequestSource source;
    source.input = input;
    source.facts = facts;
    source.filterOptions = plan.filters;
    // The request is built as a local run would build it, so only a file whose own encode could be
    // chunked is split.
    if (!chunkableRequest(entryRequest(source, settings), settings, plan.filters))
        return {file};
    ChunkRequest request;
    // A failed or timed-out probe gives an empty frame list.
    request.frames = probeFramesNow(input);
    request.duration = facts.duration;
    request.setting = chunkCount(settings.chunks, facts.duration);
    request.shortestSeconds = shortestSeconds;
    const QList<ChunkRange> chunks = planChunks(request);
    // When no chunks can be placed, the whole file stays one task.
    if (chunks.isEmpty())
        return {file};
    QList<PlanTask> tasks;
    for (const ChunkRange &chunk : chunks) {
        // Each chunk task is a copy of the file task with the chunk's range and seek window set.
        PlanTask task = file;
        task.kind = TaskKind::Chunk;
        task.chunk = chunk.index;
        task.start = chunk.start;
        task.end = chunk.end;
        task.seekFrom = chunk.seekFrom;
        task.seekLength = chunk.seekLength;
        tasks << task;
    }
    // One Sound task per file with sound, next to its chunk tasks.
    if (facts.hasAudio) {
        PlanTask sound = file;
        sound.kind = TaskKind::Sound;
        tasks << sound;
    }
    return tasks;
}

std::optional<ReadyParts> gatherParts(const QString &folder, const Plan &plan, int entry,
                                      QStringList &missing)
{
    ReadyParts parts;
    parts.folder = planPartsFolder(folder, entry);
    // `number` is the task's index in plan.tasks, which is also the key its result is stored
    // under.
    for (int number = 0; number < plan.tasks.size(); ++number) {
        const PlanTask &task = plan.tasks.at(number);
        if (task.entry != entry)
            continue;
        const QString name =
            task.kind == TaskKind::Sound
                ? QCoreApplication::translate("BatchRun", "sound")
                : QCoreApplication::translate("BatchRun", "chunk %1").arg(task.chunk + 1);
        const std::optional<TaskResult> result = readTaskResult(folder, number);
        // With no result the path is the parts folder itself, which isFile() rejects.
        const QFileInfo part(parts.folder + u'/' + (result ? result->output : QString()));
        // A size other than the recorded one marks a truncated or replaced part as missing.
        if (!result || !hasOutput(result->state) || result->output.isEmpty() || !part.isFile() ||
            part.size() != result->outputSize) {
            // An entry like "4 (chunk 2)": the task's index, then its shown name.
            missing << QStringLiteral("%1 (%2)").arg(number).arg(name);
            continue;
        }
        if (task.kind == TaskKind::Sound) {
            parts.sound = part.filePath();
            continue;
        }
        ChunkRange chunk;
        chunk.index = task.chunk;
        chunk.start = task.start;
        chunk.end = task.end;
        chunk.seekFrom = task.seekFrom;
        chunk.seekLength = task.seekLength;
        // chunks and pictures grow together in plan order, so equal positions describe the same
        // chunk.
        parts.chunks << chunk;
        parts.pictures << part.filePath();
    }
    // A single missing part fails the whole gather, even when every other part is found.
    if (!missing.isEmpty())
        return std::nullopt;
    return parts;
}
