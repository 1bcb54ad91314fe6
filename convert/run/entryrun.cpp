#include "convert/run/entryrun.h"

#include "convert/checks/fullcheck.h"
#include "convert/checks/inputcheck.h"
#include "convert/command/h264choice.h"
#include "convert/command/qualityswitches.h"
#include "convert/command/streamcopy.h"
#include "convert/encoder/encoderexit.h"
#include "convert/encoder/encoderfacts.h"
#include "convert/encoder/inputprobe.h"
#include "convert/output/entryoutput.h"
#include "convert/output/existingoutput.h"
#include "convert/output/outputnaming.h"
#include "convert/output/treeplacement.h"
#include "convert/run/inputneeds.h"
#include "platform/files.h"
#include "platform/programpaths.h"

#include <QCoreApplication>

EntryRun::EntryRun(EntryTools &tools, quint64 id, const QString &input, const RunSettings &settings,
                   QObject *parent)
    : QObject(parent), m_tools(tools), m_id(id), m_input(input), m_settings(settings)
{
    // The encoder echoes the input's name before its own lines.
    m_progress.setInputPath(input);
    m_silence.setSingleShot(true);
    m_silence.setInterval(m_tools.silenceLimit);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        if (!m_process)
            return;
        m_hung = true;
        m_process->kill();
    });
}

EntryRun::~EntryRun()
{
    m_check.reset();
    if (Platform::LaunchedProcess *process = m_process) {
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
    if (folder != destination && !m_tools.dryRun && !m_tools.cleanedFolders.contains(folder)) {
        // A kept tree's folders are the destination's too: what dead runs
        // left there goes before this run writes beside it.
        m_tools.cleanedFolders.insert(folder);
        for (const QString &line : removeDeadPartialOutputs(folder))
            emit notice(line);
    }
    const QString plain = outputPathFor(folder, m_input, m_settings.profile);
    const bool claimed = m_tools.claimed.contains(plain);
    const ExistingDecision existing =
        decideExisting(m_settings.existing, plain, m_input, claimed);
    if (existing.action == ExistingDecision::Action::Skip) {
        m_existing = plain;
        return false;
    }
    m_tools.claimed.insert(plain);
    // Said where the command line and the window's log show it, beside the entry's line.
    if (!existing.note.isEmpty())
        emit notice(existing.note);
    EntryOutput output =
        prepareEntryOutput(m_input, folder, m_settings.profile, m_tools.dryRun, m_tools.names,
                           existing.action == ExistingDecision::Action::Replace);
    // Another run (a second watch of the folder) may have taken the name meanwhile.
    if (m_settings.existing == ExistingOutput::Skip && !claimed && output.path != plain &&
        decideExisting(m_settings.existing, plain, m_input, false).action ==
            ExistingDecision::Action::Skip) {
        releaseEntryOutput(output);
        m_existing = plain;
        return false;
    }
    m_output = output.path;
    m_tools.claimed.insert(output.path);
    m_reservation = std::move(output.reservation);
    m_partial = std::move(output.partial);
    m_error = output.error;
    return true;
}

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
    if (askEncoderFacts(filterOptions))
        return;
    const EncodeRequest request = this->request(filterOptions);
    if (m_error.isEmpty())
        m_error = refusedInputError(m_input, request.filters.extraInput);
    if (m_error.isEmpty())
        m_error = request.filters.error;
    const EncoderCommand command = buildEncoderCommand(m_tools.encoder, request);
    showCommand(request, command);
    if (!m_error.isEmpty()) {
        appendLog(m_error + u'\n');
        end(JobState::Error);
    } else if (m_tools.dryRun) {
        m_ended = true;
        emit ended(EntryEnd::DryRun, JobState::Waiting);
    } else {
        launch(command);
    }
}

bool EntryRun::askEncoderFacts(const FilterOptions &filterOptions)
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
    if (!m_facts && needsInputFacts(m_settings, filterOptions, facts.hasLibopenh264()) &&
        refusedInputError(m_input, QString()).isEmpty()) {
        auto *probe = new InputProbe(m_tools.launcher, this);
        m_probe = probe;
        connect(probe, &InputProbe::done, this, [this, probe](const InputFacts &facts) {
            probe->deleteLater();
            m_probe = nullptr;
            m_facts = facts;
            start();
        });
        probe->start(m_tools.probeProgram, m_input);
        return true;
    }
    return false;
}

EncodeRequest EntryRun::request(const FilterOptions &filterOptions) const
{
    EncodeRequest request;
    request.inputPath = m_input;
    if (m_facts)
        request.input = *m_facts;
    request.outputPath = m_output;
    if (m_partial) {
        request.outputPath = m_partial->encoderPath();
        request.segmentPattern = m_partial->segmentPattern();
    }
    request.profile = m_settings.profile;
    request.openH264 = m_settings.openH264;
    request.haveLibopenh264 = m_tools.facts.hasLibopenh264().value_or(false);
    request.copyStreams = m_settings.copyStreams;
    if (m_settings.copyStreams)
        request.containerCodecs =
            m_tools.facts.containerCodecs(m_settings.profile.muxer()).value_or(ContainerCodecs());
    request.quality = m_settings.quality;
    if (m_tools.filterOptions)
        request.filters = buildFilterChain(filterOptions, &Platform::fileExists, request.input);
    else if (m_tools.filterSource)
        request.filters = m_tools.filterSource();
    request.resizedPicture = qualityPictureSize(filterOptions, InputFacts{});
    return request;
}

void EntryRun::showCommand(const EncodeRequest &request, const EncoderCommand &command)
{
    m_log.reset(command.text());
    emit logReset(m_id, command.text());
    emit commandShown(m_id, command.text());
    if (const QString copyLine = streamCopyLine(chooseStreamCopy(request));
        !copyLine.isEmpty() && m_error.isEmpty())
        appendLog(copyLine);
}

void EntryRun::launch(const EncoderCommand &command)
{
    emit progressChanged(m_id, -1);
    Platform::LaunchOptions options;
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

void EntryRun::onOutput()
{
    if (!m_process)
        return;
    const QByteArray bytes = m_process->readOutput();
    if (!bytes.isEmpty() && m_silence.isActive())
        m_silence.start();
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

void EntryRun::onEncoderEnded(bool started)
{
    Platform::LaunchedProcess *process = m_process;
    if (!process)
        return;
    if (started)
        onOutput();
    m_silence.stop();
    m_process = nullptr;
    EncoderExit exit;
    exit.started = started;
    exit.normalExit = process->exitStatus() == Platform::LaunchedProcess::ExitStatus::Normal;
    exit.exitCode = process->exitCode();
    if (!started)
        exit.errorString = process->errorString();
    // The decoder may still hold an unfinished character of the end.
    const EncoderVerdict verdict =
        judgeEncoderExit(exit, m_decoder.decode(QByteArray()), m_log.output(), m_stopping);
    appendLog(verdict.tail);
    process->disconnect(this);
    process->deleteLater();

    if (m_stopping)
        end(JobState::Stopped);
    else if (verdict.cleanExit && m_settings.check != OutputCheck::Off && m_partial)
        checkOutput();
    else
        complete(verdict.cleanExit);
}

void EntryRun::checkOutput()
{
    const QString output = m_log.output();
    const CheckVerdict quick =
        judgeQuickCheck(output, m_progress.duration(), m_progress.position());
    if (!quick.ok) {
        onCheckEnded(false, quick.sentence);
        return;
    }
    if (m_settings.check != OutputCheck::Full) {
        complete(true);
        return;
    }
    FullCheckRequest request;
    request.probeProgram = m_tools.probeProgram;
    request.decoderProgram = m_tools.decoderProgram;
    request.path = m_partial->encoderPath();
    request.inputDuration = m_progress.duration();
    const InputStreams streams = inputStreamsOf(output);
    const Profile profile = m_settings.profile;
    // A sound file converted to a video container stays sound only, and GIF
    // holds no sound.
    request.needVideo = streams.video && !profile.isAudioOnly();
    request.needAudio = streams.audio && profile != Profile::Gif;
    m_check = std::make_unique<FullCheck>(m_tools.launcher, request);
    connect(m_check.get(), &FullCheck::logText, this, &EntryRun::appendLog);
    connect(m_check.get(), &FullCheck::finished, this, [this](const CheckVerdict &verdict) {
        // Deleted later: the check is still on its way out of this signal.
        m_check.release()->deleteLater();
        onCheckEnded(verdict.ok, verdict.sentence);
    });
    if (m_tools.source.jobs().contains(m_id))
        m_tools.source.setState(m_id, JobState::Checking);
    emit checking(m_id);
    m_check->start();
}

void EntryRun::onCheckEnded(bool ok, const QString &sentence)
{
    if (m_stopping) {
        end(JobState::Stopped);
        return;
    }
    if (!sentence.isEmpty())
        appendLog(sentence + u'\n');
    if (ok)
        complete(true);
    else
        end(JobState::Error);
}

void EntryRun::complete(bool cleanExit)
{
    QString reason;
    if (m_hung)
        reason = QCoreApplication::translate("BatchRun", "The encoder stopped responding.\n");
    const bool ok = !m_hung && completeEntryOutput(m_partial, cleanExit, reason, m_output);
    if (ok)
        m_tools.claimed.insert(m_output); // a playlist may have moved to another name
    appendLog(reason);
    end(ok ? JobState::Ok : JobState::Error);
}

void EntryRun::end(JobState state)
{
    m_ended = true;
    emit ended(EntryEnd::Ended, state);
}

void EntryRun::stop(Platform::LaunchedProcess::StopWait wait)
{
    m_stopping = true;
    const bool now = wait == Platform::LaunchedProcess::StopWait::UntilEnded;
    if (m_probe)
        now ? m_probe->stopNow() : m_probe->stop();
    // A stopped entry's output is thrown away: the encoder's graceful end
    // (flushing, writing the trailer) would only keep the user waiting.
    if (m_process)
        now ? m_process->killAndWait() : m_process->kill();
    if (m_check)
        now ? m_check->stopNow() : m_check->stop();
}

void EntryRun::abandonUnstarted()
{
    if (m_ended || m_process)
        return;
    m_ended = true;
    emit ended(EntryEnd::NotStarted, JobState::Waiting);
}

void EntryRun::removeFiles(bool keepOutput)
{
    if (m_partial)
        m_partial->remove();
    m_partial.reset();
    if (m_reservation && !keepOutput)
        m_reservation->removeFiles();
    m_reservation.reset();
    m_tools.names.release(m_output);
}
