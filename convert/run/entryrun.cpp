/*
 * Runs one entry of a batch from naming its output to its end. plan() picks the output's name and
 * holds it among the run's names, and start() reads any missing encoder or input facts
 * asynchronously, re-entering itself after each answer. Once nothing is missing, start() builds
 * the request and command, gathers the first error, and then ends, shows a dry run, encodes in
 * chunks or launches one encoder. The encoder's merged output feeds the log and progress tracker,
 * while a silence timer kills an encoder that stays quiet too long. stop(), setPaused(),
 * removeFiles() and the destructor deal with whichever of the probe, process, chunked encode,
 * check, partial output and reservation is alive.
 */
#include "convert/run/entryrun.h"

#include "convert/checks/fullcheck.h"
#include "convert/checks/inputcheck.h"
#include "convert/command/externalsubtitles.h"
#include "convert/command/h264choice.h"
#include "convert/command/qualityswitches.h"
#include "convert/command/streamcopy.h"
#include "convert/command/targetsize.h"
#include "convert/encoder/encoderexit.h"
#include "convert/encoder/encoderfacts.h"
#include "convert/encoder/inputprobe.h"
#include "convert/output/entryoutput.h"
#include "convert/output/existingoutput.h"
#include "convert/output/outputnaming.h"
#include "convert/output/treeplacement.h"
#include "convert/run/chunkedencode.h"
#include "convert/run/entryrequest.h"
#include "convert/run/inputneeds.h"
#include "convert/run/namedoutput.h"
#include "convert/run/targetattempts.h"
#include "platform/files.h"
#include "platform/programpaths.h"

#include <QCoreApplication>

#include <utility>

#include <algorithm>

// The range is read from the job source once, here, so later edits to the list do not change an
// entry already running.
EntryRun::EntryRun(EntryTools &tools, quint64 id, const QString &input, const RunSettings &settings,
                   QObject *parent)
    : QObject(parent), m_tools(tools), m_id(id), m_input(input), m_settings(settings),
      m_range(tools.source.range(id))
{
    // The encoder echoes the input's name before its own lines.
    m_progress.setInputPath(input);
    m_progress.setRange(m_range);
    m_silence.setSingleShot(true);
    m_silence.setInterval(m_tools.silenceLimit);
    // Single-shot and restarted by each piece of output, so it fires only after silenceLimit with
    // no output; m_hung is set before the kill, and a timeout with no process left does nothing.
    connect(&m_silence, &QTimer::timeout, this, [this] {
        if (!m_process)
            return;
        m_hung = true;
        m_process->kill();
    });
}

// Runs in this order: check dropped, chunk files removed, encoder killed, then the partial output
// and the reserved files removed.
EntryRun::~EntryRun()
{
    m_check.reset();
    if (m_chunked) {
        m_chunked->removeFiles();
        delete m_chunked;
    }
    if (Platform::LaunchedProcess *process = m_process) {
        // Disconnected first, so the finished signal from the kill never reaches onEncoderEnded on
        // an object being destroyed.
        process->disconnect(this);
        process->killAndWait();
    }
    if (m_partial)
        m_partial->remove();
    if (m_reservation)
        m_reservation->removeFiles();
}

bool EntryRun::plan(const QString &destination)
{
    const QString folder = entryOutputFolder(destination, m_tools.source.sourceFolder(m_id),
                                             m_input, m_settings.keepTree);
    // The folder differs from the destination only for a kept tree; cleanedFolders limits this to
    // once per folder per run, and a dry run removes nothing.
    if (folder != destination && !m_tools.dryRun && !m_tools.cleanedFolders.contains(folder)) {
        // A kept tree's folders are the destination's too: what dead runs
        // left there goes before this run writes beside it.
        m_tools.cleanedFolders.insert(folder);
        for (const QString &line : removeDeadPartialOutputs(folder))
            emit notice(line);
    }
    const QString fileName = patternFileName();
    const QString plain = fileName.isEmpty() ? outputPathFor(folder, m_input, m_settings.profile)
                                             : folder + u'/' + fileName;
    // A plain name an earlier entry of this run already wanted counts as claimed, so
    // decideExisting treats it as this run's fresh output rather than an old one.
    const bool claimed = m_tools.claimed.contains(plain);
    const ExistingDecision existing = decideExisting(m_settings.existing, plain, m_input, claimed);
    if (existing.action == ExistingDecision::Action::Skip) {
        m_existing = plain;
        return false;
    }
    // Claimed before the output is prepared, so a later entry wanting the same name sees it as
    // taken.
    m_tools.claimed.insert(plain);
    m_plain = plain;
    // Said where the command line and the window's log show it, beside the entry's line.
    if (!existing.note.isEmpty())
        emit notice(existing.note);
    EntryOutput output =
        prepareEntryOutput(m_input, folder, m_settings.profile, m_tools.dryRun, m_tools.names,
                           existing.action == ExistingDecision::Action::Replace, fileName);
    // Another run (a second watch of the folder) may have taken the name meanwhile.
    if (m_settings.existing == ExistingOutput::Skip && !claimed && output.path != plain &&
        decideExisting(m_settings.existing, plain, m_input, false).action ==
            ExistingDecision::Action::Skip) {
        // The reservation just taken is given back before skipping, so no file or name of this
        // entry stays behind.
        releaseEntryOutput(output);
        m_existing = plain;
        return false;
    }
    // Both the given path and the plain name stay claimed; an error from preparing is kept and
    // reported when start() runs.
    m_output = output.path;
    m_tools.claimed.insert(output.path);
    m_reservation = std::move(output.reservation);
    m_partial = std::move(output.partial);
    m_error = output.error;
    return true;
}

// When the pattern needs input facts, the input is probed synchronously here, unless it is
// refused; the result is kept in m_facts, so askEncoderFacts() does not probe it again.
QString EntryRun::patternFileName()
{
    // A pattern in error was refused where it was given; here it names as always.
    if (!usesNamePattern(m_settings))
        return QString();
    FilterOptions filterOptions;
    if (m_tools.filterOptions)
        filterOptions = m_tools.filterOptions();
    // The name is held before the entry starts, so what it needs of the
    // input is read now; the command is built from the same facts.
    if (!m_facts && namePatternNeedsFacts(m_settings.namePattern) &&
        refusedInputError(m_input, QString()).isEmpty())
        m_facts = probeInputNow(m_tools.launcher, m_tools.probeProgram, m_input);
    return ::patternFileName(m_input, m_settings, filterOptions, m_facts.value_or(InputFacts()));
}

// Re-entered after each answered question; m_ended makes a late answer harmless once the entry has
// ended.
void EntryRun::start()
{
    if (m_ended)
        return;
    if (m_stopping || !m_tools.source.jobs().contains(m_id)) {
        // Stopped, or removed while waiting to start: nothing to convert.
        abandonUnstarted();
        return;
    }
    FilterOptions filterOptions;
    if (m_tools.filterOptions)
        filterOptions = m_tools.filterOptions();
    // True means a question is under way and start() will run again once it is answered.
    if (askEncoderFacts())
        return;
    EncodeRequest request = this->request(filterOptions);
    // Only the first error is kept, in this order: from preparing the output, a refused input, the
    // filters, the range against the duration (-1 when unknown), then target-size planning.
    if (m_error.isEmpty())
        m_error = refusedInputError(m_input, request.filters.extraInput);
    if (m_error.isEmpty())
        m_error = request.filters.error;
    if (m_error.isEmpty())
        m_error = clipRangeProblem(m_range, m_facts ? m_facts->duration : -1);
    if (m_error.isEmpty() && m_settings.quality == Quality::TargetSize) {
        m_target = std::make_unique<TargetAttempts>(m_settings.targetBytes);
        m_error = m_target->plan(request);
    }
    // Built and shown even when there is an error, so the log opens with the command that would
    // have run.
    const EncoderCommand command = buildEncoderCommand(m_tools.encoder, request);
    showCommand(request, command);
    // A dry run of a two-pass target size shows both passes: the request is changed to pass 2 and
    // its command is emitted too.
    if (m_tools.dryRun && request.target.pass == 1) {
        request.target.pass = 2;
        emit commandShown(m_id, buildEncoderCommand(m_tools.encoder, request).text());
    }
    if (!m_error.isEmpty()) {
        appendLog(m_error + u'\n');
        end(JobState::Error);
    } else if (m_tools.dryRun) {
        m_ended = true;
        emit ended(EntryEnd::DryRun, JobState::Waiting);
    } else if (chunkable(request, filterOptions)) {
        launchChunked(request, command);
    } else if (m_tools.readyParts.contains(m_input)) {
        appendLog(QCoreApplication::translate("BatchRun",
                                              "The chunks encoded apart cannot be joined into "
                                              "this output.\n"));
        end(JobState::Error);
    } else {
        launch(command);
    }
}

// Questions are asked in a fixed order: the encoder list for libopenh264, the muxer's codecs for a
// copy, and then the input. Each question returns true after asking. With an error already found,
// nothing is asked, and start() reports the error.
bool EntryRun::askEncoderFacts()
{
    // Each question brings the entry back here once it is answered.
    const auto again = [this] { start(); };
    EncoderFacts &facts = m_tools.facts;
    if (!m_error.isEmpty())
        return false;
    if (h264ChoiceNeedsEncoderList(m_settings.profile, m_settings.openH264) &&
        !facts.hasLibopenh264()) {
        facts.askLibopenh264(m_tools.encoder, this, again);
        return true;
    }
    const QString muxer = m_settings.profile.muxer();
    if (m_settings.copyStreams && !facts.containerCodecs(muxer)) {
        facts.askContainerCodecs(m_tools.encoder, muxer, this, again);
        return true;
    }
    // Always read: the streams are mapped from what the input holds.
    if (!m_facts && refusedInputError(m_input, QString()).isEmpty()) {
        // m_probe is a guarded pointer that stop() uses; the done handler clears it and lets the
        // probe delete itself later.
        auto *probe = new InputProbe(m_tools.launcher, this);
        m_probe = probe;
        connect(probe, &InputProbe::done, this, [this, probe](const InputFacts &facts) {
            probe->deleteLater();
            m_probe = nullptr;
            m_facts = facts;
            start();
        });
        // A copied video starts only where a key frame stands.
        const bool askKeyFrame = m_settings.copyStreams && m_range.from() > 0;
        // Only a copy that starts after zero asks for a key frame near the range's start;
        // otherwise no seek position is given.
        probe->start(m_tools.probeProgram, m_input,
                     askKeyFrame ? std::optional<double>(m_range.from()) : std::nullopt);
        return true;
    }
    return false;
}

// Puts together the source entryRequest() needs from this entry's state, then names the output the
// encoder writes.
EncodeRequest EntryRun::request(const FilterOptions &filterOptions) const
{
    EntryRequestSource source;
    source.input = m_input;
    source.facts = m_facts;
    source.range = m_range;
    // Filter options are passed only when the run supplies them; otherwise entryRequest() falls
    // back to filterSource.
    if (m_tools.filterOptions)
        source.filterOptions = filterOptions;
    source.filterSource = m_tools.filterSource;
    // An unanswered libopenh264 question counts as absent.
    source.haveLibopenh264 = m_tools.facts.hasLibopenh264().value_or(false);
    if (m_settings.copyStreams)
        source.containerCodecs =
            m_tools.facts.containerCodecs(m_settings.profile.muxer()).value_or(ContainerCodecs());
    EncodeRequest request = entryRequest(source, m_settings);
    request.outputPath = m_output;
    // With a partial output, the encoder writes to the partial's path and segment pattern, not to
    // m_output.
    if (m_partial) {
        request.outputPath = m_partial->encoderPath();
        request.segmentPattern = m_partial->segmentPattern();
    }
    return request;
}

// Resets the log to the command's text and adds the stream copy and stream notes, but only when
// there is no error.
void EntryRun::showCommand(const EncodeRequest &request, const EncoderCommand &command)
{
    m_log.reset(command.text());
    emit logReset(m_id, command.text());
    emit commandShown(m_id, command.text());
    if (!m_error.isEmpty())
        return;
    const StreamCopy copy = chooseStreamCopy(request);
    if (const QString copyLine = streamCopyLine(copy); !copyLine.isEmpty())
        appendLog(copyLine);
    const StreamPlan plan =
        planStreams(request, copy.audio ? request.containerCodecs.audio : QString());
    m_planned = plan.planned;
    // A range cuts every sound track and the picture to its own length.
    if (m_range.isSet()) {
        // Only known durations (above zero) are cut to the range; unknown ones stay as planned.
        for (double &seconds : m_planned.audioDurations)
            if (seconds > 0)
                seconds = m_range.length(seconds);
        if (m_planned.videoDuration > 0)
            m_planned.videoDuration = m_range.length(m_planned.videoDuration);
    }
    if (!plan.notes.isEmpty()) {
        const QString note = streamNotesLine(plan.notes);
        appendLog(QCoreApplication::translate("BatchRun", "Note: %1\n").arg(note));
        emit leftOut(m_id, note);
    }
}

// Progress and the decoder are reset, so the new encode's progress starts again and no
// half-decoded character of the last encode is carried over.
void EntryRun::encodeAgain(const EncodeRequest &request)
{
    const EncoderCommand command = buildEncoderCommand(m_tools.encoder, request);
    appendLog(u'\n' + command.text() + u'\n');
    m_progress.reset();
    m_decoder.resetState();
    launch(command);
}

void EntryRun::launch(const EncoderCommand &command)
{
    // While paused, the command is held, and setPaused(false) launches it.
    if (m_paused) {
        m_held = command;
        return;
    }
    // A fraction of -1 is sent before the encoder reports anything.
    emit progressChanged(m_id, -1);
    Platform::LaunchOptions options;
    // Both output channels arrive as one stream, read by onOutput().
    options.mergeChannels = true;
    options.workingFolder = Platform::programFolder();
    auto *process = m_tools.launcher.launch(command.program, command.arguments, options, this);
    m_process = process;
    connect(process, &Platform::LaunchedProcess::outputReady, this, &EntryRun::onOutput);
    connect(process, &Platform::LaunchedProcess::finished, this, [this] { onEncoderEnded(true); });
    connect(process, &Platform::LaunchedProcess::failedToStart, this,
            [this] { onEncoderEnded(false); });
    m_silence.start();
}

void EntryRun::appendLog(const QString &text)
{
    m_log.append(text);
    emit logAppended(m_id, text);
}

// Decodes the encoder's output into the log and emits progress signals only when the fraction or
// position actually moved.
void EntryRun::onOutput()
{
    if (!m_process)
        return;
    const QByteArray bytes = m_process->readOutput();
    // Restarted only while active, so a timer stopped for a pause stays stopped.
    if (!bytes.isEmpty() && m_silence.isActive())
        m_silence.start();
    // The decoder keeps a character split across reads, so a read can yield no text.
    const QString text = m_decoder.decode(bytes);
    if (text.isEmpty())
        return;
    appendLog(text);
    const double before = m_progress.fraction();
    const double positionBefore = m_progress.position();
    m_progress.feed(text);
    if (m_progress.fraction() != before)
        emit progressChanged(m_id, m_progress.fraction());
    if (m_progress.fraction() != before || m_progress.position() != positionBefore)
        emit progressMoved(m_id, m_progress.position(), m_progress.duration());
}

void EntryRun::end(JobState state)
{
    m_ended = true;
    m_target.reset();
    emit ended(EntryEnd::Ended, state);
}

// A held command has nothing running, so the entry ends Stopped at once. Otherwise each running
// part is stopped, and the entry ends through that part's own end handler.
void EntryRun::stop(Platform::LaunchedProcess::StopWait wait)
{
    m_stopping = true;
    if (std::exchange(m_held, std::nullopt) && !m_ended) {
        end(JobState::Stopped);
        return;
    }
    // UntilEnded waits for each part to end; otherwise the parts are only asked to end.
    const bool now = wait == Platform::LaunchedProcess::StopWait::UntilEnded;
    if (m_probe)
        now ? m_probe->stopNow() : m_probe->stop();
    // A stopped entry's output is thrown away: the encoder's graceful end
    // (flushing, writing the trailer) would only keep the user waiting.
    if (m_process)
        now ? m_process->killAndWait() : m_process->kill();
    if (m_chunked)
        m_chunked->stop(wait);
    if (m_check)
        now ? m_check->stopNow() : m_check->stop();
}

void EntryRun::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    // Pausing stops the silence timer, so a held encoder is not killed as hung; resuming starts it
    // again.
    if (m_process) {
        // Silence while held is no sign of a hung encoder.
        if (paused) {
            m_process->pause();
            m_silence.stop();
        } else {
            m_process->proceed();
            m_silence.start();
        }
    }
    // A check decodes the whole output: held like the encoder.
    if (m_check)
        m_check->setPaused(paused);
    // A command held while paused is launched now.
    if (!paused && m_held)
        launch(*std::exchange(m_held, std::nullopt));
}

// Does nothing once the entry has ended or its encoder or chunked encode has started.
void EntryRun::abandonUnstarted()
{
    if (m_ended || m_process || m_chunked)
        return;
    m_ended = true;
    emit ended(EntryEnd::NotStarted, JobState::Waiting);
}

// The output's name is released in any case. The reserved files are removed unless keepOutput is
// set, and the reservation is dropped either way.
void EntryRun::removeFiles(bool keepOutput)
{
    if (m_chunked)
        m_chunked->removeFiles();
    if (m_partial)
        m_partial->remove();
    m_partial.reset();
    if (m_reservation && !keepOutput)
        m_reservation->removeFiles();
    m_reservation.reset();
    m_tools.names.release(m_output);
}
