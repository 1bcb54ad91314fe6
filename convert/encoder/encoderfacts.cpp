/*
 * Answers two questions about the installed encoder for a run: whether it lists libopenh264, and
 * the default codecs of each muxer. It runs a single EncoderProbe at a time. Each ask first
 * registers its callback through wait(), and only when no probe is under way does it check the
 * static cache or start a probe. release() then clears m_probe and calls every waiting callback
 * whose context object still exists. forget() drops both answers for a new run.
 */
#include "convert/encoder/encoderfacts.h"

#include "convert/encoder/encoderprobe.h"

#include <utility>

EncoderFacts::EncoderFacts(Platform::ProcessLauncher &launcher, QObject *parent)
    : QObject(parent), m_launcher(launcher)
{
}

std::optional<ContainerCodecs> EncoderFacts::containerCodecs(const QString &muxer) const
{
    const auto it = m_codecs.constFind(muxer);
    if (it == m_codecs.constEnd())
        return std::nullopt;
    return *it;
}

void EncoderFacts::forget()
{
    m_libopenh264.reset();
    m_codecs.clear();
}

bool EncoderFacts::wait(QObject *context, std::function<void()> ready)
{
    m_waiting.append({context, std::move(ready)});
    // The callback is registered even when a probe is busy, so the caller is called back when the
    // current question ends and can then ask again.
    return !m_probe;
}

EncoderProbe *EncoderFacts::newProbe()
{
    m_probe = new EncoderProbe(m_launcher, this);
    return m_probe;
}

void EncoderFacts::askLibopenh264(const QString &encoder, QObject *context,
                                  std::function<void()> ready)
{
    if (!wait(context, std::move(ready)))
        return;
    if (const auto cached = EncoderProbe::cachedHasLibopenh264(encoder)) {
        m_libopenh264 = *cached;
        release();
        return;
    }
    EncoderProbe *probe = newProbe();
    connect(probe, &EncoderProbe::done, this, [this, probe](bool has) {
        probe->deleteLater();
        m_libopenh264 = has;
        release();
    });
    probe->start(encoder);
}

void EncoderFacts::askContainerCodecs(const QString &encoder, const QString &muxer,
                                      QObject *context, std::function<void()> ready)
{
    if (!wait(context, std::move(ready)))
        return;
    if (const auto cached = EncoderProbe::cachedContainerCodecs(encoder, muxer)) {
        m_codecs.insert(muxer, *cached);
        release();
        return;
    }
    EncoderProbe *probe = newProbe();
    connect(probe, &EncoderProbe::containerCodecsDone, this,
            [this, probe, muxer](const ContainerCodecs &codecs) {
                probe->deleteLater();
                m_codecs.insert(muxer, codecs);
                release();
            });
    probe->startContainerCodecs(encoder, muxer);
}

void EncoderFacts::stop()
{
    if (!m_probe)
        return;
    m_probe->disconnect(this);
    m_probe->stop();
    m_probe->deleteLater();
    // release() also clears m_probe, so the next ask starts a new probe.
    release();
}

void EncoderFacts::release()
{
    m_probe = nullptr;
    for (const Waiting &waiting : std::exchange(m_waiting, {}))
        if (waiting.context)
            waiting.ready();
}
