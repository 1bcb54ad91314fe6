#include "convert/run/entryrun.h"

#include "convert/checks/fullcheck.h"
#include "convert/encoder/encoderexit.h"
#include "convert/output/entryoutput.h"
#include "convert/run/chunkedencode.h"
#include "convert/run/targetattempts.h"

#include <QCoreApplication>

// The part of an entry's life once its encoder ends: its verdict, the
// output's check, a target size's next attempt, and the commit or the error.

void EntryRun::onEncoderEnded(bool started)
{
    Platform::LaunchedProcess *process = m_process;
    if (!process)
        return;
    if (started)
        onOutput();
    m_silence.stop();
    m_process = nullptr;
    const EncoderExit exit = EncoderExit::of(*process, started);
    // The decoder may still hold an unfinished character of the end.
    const EncoderVerdict verdict =
        judgeEncoderExit(exit, m_decoder.decode(QByteArray()), m_log.output(), m_stopping);
    appendLog(verdict.tail);
    process->disconnect(this);
    process->deleteLater();

    if (m_stopping)
        end(JobState::Stopped);
    else if (verdict.cleanExit && m_target && m_target->wantsSecondPass())
        encodeAgain(m_target->secondPass());
    else if (verdict.cleanExit && m_settings.check != OutputCheck::Off && m_partial)
        checkOutput(m_log.output(), m_progress.duration(), m_progress.position());
    else
        complete(verdict.cleanExit);
}

void EntryRun::checkOutput(const QString &output, double duration, double position)
{
    const CheckVerdict quick = judgeQuickCheck(output, duration, position);
    if (!quick.ok) {
        onCheckEnded(false, quick.sentence);
        return;
    }
    const bool full = m_settings.check == OutputCheck::Full;
    // Quick opens the output too when the plan says what it should hold:
    // ffprobe reads its header, not its data.
    if (!full && !m_planned.known) {
        complete(true);
        return;
    }
    FullCheckRequest request;
    request.probeProgram = m_tools.probeProgram;
    request.decoderProgram = m_tools.decoderProgram;
    request.path = m_partial->encoderPath();
    request.inputDuration = duration;
    request.planned = m_planned;
    request.decode = full;
    InputStreams streams = inputStreamsOf(output);
    if (m_chunked && m_facts) {
        // The join's first input holds the picture only.
        streams.video = m_facts->hasVideo;
        streams.audio = m_facts->hasAudio;
    }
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
    if (full && m_tools.source.jobs().contains(m_id))
        m_tools.source.setState(m_id, JobState::Checking);
    if (full)
        emit checking(m_id);
    // The encoder may have ended just before the run was paused.
    m_check->setPaused(m_paused);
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
    // Through complete(): a target size may still hold a good output aside.
    complete(ok);
}

void EntryRun::complete(bool cleanExit)
{
    QString reason;
    if (m_hung)
        reason = QCoreApplication::translate("BatchRun", "The encoder stopped responding.\n");
    // Never OK over the size it was asked for.
    if (m_target && m_partial && m_reservation && !m_hung) {
        const TargetAttempts::Next next =
            m_target->afterEncode(m_partial, *m_reservation, cleanExit);
        appendLog(next.log);
        if (!next.notice.isEmpty())
            emit notice(m_input + QStringLiteral(": ") + next.notice);
        if (next.again) {
            encodeAgain(*next.again);
            return;
        }
        cleanExit = next.ok;
    }
    const bool ok = !m_hung && completeEntryOutput(m_partial, cleanExit, reason, m_output);
    if (ok)
        m_tools.claimed.insert(m_output); // a playlist may have moved to another name
    appendLog(reason);
    end(ok ? JobState::Ok : JobState::Error);
}
