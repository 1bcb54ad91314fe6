/*
 * Keeps, per muxer, the codecs the encoder writes by default, answering from the probe cache or by
 * running one EncoderProbe at a time. Callers register a waiting id with ask(), and release()
 * hands every id gathered so far to the newest callback, whether the answer came from the cache,
 * the probe or stop().
 */
#include "convert/encoder/containerdefaults.h"

#include "convert/encoder/encoderprobe.h"

#include <utility>

ContainerDefaults::ContainerDefaults(Platform::ProcessLauncher &launcher, QObject *parent)
    : QObject(parent), m_launcher(launcher)
{
}

std::optional<ContainerCodecs> ContainerDefaults::known(const QString &muxer) const
{
    const auto it = m_known.constFind(muxer);
    if (it == m_known.constEnd())
        return std::nullopt;
    return *it;
}

void ContainerDefaults::ask(const QString &encoder, const QString &muxer, quint64 waitingId,
                            std::function<void(quint64)> ready)
{
    // The id is queued before the busy check, so a caller arriving mid-query is released too. The
    // newest callback replaces any earlier one and receives all ids.
    m_waiting << waitingId;
    m_ready = std::move(ready);
    // One question at a time; an entry for another container asks again when released.
    if (m_probe)
        return;
    if (const auto cached = EncoderProbe::cachedContainerCodecs(encoder, muxer)) {
        m_known.insert(muxer, *cached);
        release();
        return;
    }
    m_probe = new EncoderProbe(m_launcher, this);
    connect(m_probe, &EncoderProbe::containerCodecsDone, this,
            [this, muxer](const ContainerCodecs &codecs) {
                m_probe->deleteLater();
                m_known.insert(muxer, codecs);
                release();
            });
    m_probe->startContainerCodecs(encoder, muxer);
}

void ContainerDefaults::stop()
{
    if (!m_probe)
        return;
    m_probe->disconnect(this);
    m_probe->stop();
    m_probe->deleteLater();
    m_probe = nullptr;
    release();
}

void ContainerDefaults::release()
{
    // std::exchange empties the list before the callbacks run, so a callback that calls ask()
    // again starts a fresh list.
    for (const quint64 id : std::exchange(m_waiting, {}))
        m_ready(id);
}
