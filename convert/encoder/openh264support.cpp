/*
 * Queues the entries that wait on one libopenh264 answer and calls them all back together. ask()
 * answers from EncoderProbe's cache when it can; otherwise it starts a single probe whose done()
 * calls release().
 */
#include "convert/encoder/openh264support.h"

#include "convert/encoder/encoderprobe.h"

#include <utility>

OpenH264Support::OpenH264Support(Platform::ProcessLauncher &launcher, QObject *parent)
    : QObject(parent), m_launcher(launcher)
{
}

void OpenH264Support::ask(const QString &encoder, quint64 waitingId,
                          std::function<void(quint64)> ready)
{
    m_waiting << waitingId;
    m_ready = std::move(ready);
    // A probe already under way answers for this entry too, so only one runs at a time.
    if (m_probe)
        return;
    if (const auto cached = EncoderProbe::cachedHasLibopenh264(encoder)) {
        m_known = *cached;
        release();
        return;
    }
    m_probe = new EncoderProbe(m_launcher, this);
    connect(m_probe, &EncoderProbe::done, this, [this](bool has) {
        m_probe->deleteLater();
        m_known = has;
        release();
    });
    m_probe->start(encoder);
}

void OpenH264Support::stop()
{
    if (!m_probe)
        return;
    // Disconnected first, so the probe's done() cannot call release() a second time.
    m_probe->disconnect(this);
    m_probe->stop();
    m_probe->deleteLater();
    m_probe = nullptr;
    release();
}

void OpenH264Support::release()
{
    // The list is emptied before any call, so each queued id is called back only once.
    for (const quint64 id : std::exchange(m_waiting, {}))
        m_ready(id);
}
