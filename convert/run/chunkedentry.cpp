/*
 * Handles the chunked path of an entry's run. chunkable() decides whether the input can be encoded
 * in chunks; launchChunked() builds the setup from the settings and tools and starts a
 * ChunkedEncode, falling back to the whole-file command when the plan yields no chunks. The slot
 * calls forward to the chunked encode, and onChunkedEnded turns its result into a stop, an error,
 * an output check or completion.
 */
#include "convert/run/entryrun.h"

#include "convert/run/chunkedencode.h"
#include "convert/run/entryrequest.h"

#include <algorithm>

// The part of an entry's life when its input is encoded in chunks: whether
// it is, the chunks' run on the batch's slots, and its end.

bool EntryRun::chunkable(const EncodeRequest &request, const FilterOptions &filterOptions) const
{
    // A partial output is required; without one the entry is never chunked.
    return m_partial && chunkableRequest(request, m_settings, filterOptions);
}

void EntryRun::launchChunked(const EncodeRequest &request, const EncoderCommand &command)
{
    // Progress is unknown (-1) until the chunks report.
    emit progressChanged(m_id, -1);
    ChunkedSetup setup;
    setup.request = request;
    setup.encoder = m_tools.encoder;
    setup.probe = m_tools.probeProgram;
    setup.plainOutput = m_plain;
    setup.setting = m_settings.chunks;
    // The job count is kept between 1 and kMostJobs.
    setup.encoderSlots = std::clamp(m_settings.jobs, 1, kMostJobs);
    setup.shortestSeconds = m_tools.shortestChunkSeconds;
    // Parts encoded elsewhere are looked up by this entry's input.
    if (const auto ready = m_tools.readyParts.constFind(m_input);
        ready != m_tools.readyParts.constEnd())
        setup.ready = *ready;
    auto *chunked = new ChunkedEncode(m_tools.launcher, setup, this);
    m_chunked = chunked;
    connect(chunked, &ChunkedEncode::planned, this, [this, command](int chunks) {
        // With no chunks, the chunked encode is dropped and the whole-file command runs instead;
        // while stopping, the entry waits for finished() instead.
        if (chunks == 0 && !m_stopping) {
            m_chunked->deleteLater();
            m_chunked = nullptr;
            launch(command);
        }
    });
    connect(chunked, &ChunkedEncode::slotsChanged, this, &EntryRun::slotsChanged);
    connect(chunked, &ChunkedEncode::logText, this, &EntryRun::appendLog);
    connect(chunked, &ChunkedEncode::progressMoved, this, [this](double position, double duration) {
        // Position 30 of duration 120 gives 0.25; an unknown duration gives -1.
        emit progressChanged(m_id, duration > 0 ? std::clamp(position / duration, 0.0, 1.0) : -1);
        emit progressMoved(m_id, position, duration);
    });
    connect(chunked, &ChunkedEncode::finished, this, &EntryRun::onChunkedEnded);
    chunked->start();
}

void EntryRun::onChunkedEnded(bool ok, const QString &joinOutput, double joinPosition)
{
    if (m_stopping) {
        end(JobState::Stopped);
        return;
    }
    if (!ok) {
        end(JobState::Error);
        return;
    }
    if (m_settings.check != OutputCheck::Off)
        checkOutput(joinOutput, m_facts ? m_facts->duration : -1, joinPosition);
    else
        complete(true);
}

int EntryRun::slotsHeld() const
{
    // Without a chunked encode, the entry holds just its own slot.
    return m_chunked ? m_chunked->slotsHeld() : 1;
}

bool EntryRun::wantsSlot() const
{
    return m_chunked && m_chunked->wantsSlot();
}

void EntryRun::grantSlot()
{
    if (m_chunked)
        m_chunked->grantSlot();
}
