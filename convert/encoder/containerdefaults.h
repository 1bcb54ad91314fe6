#pragma once

#include "convert/format/containercodecs.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class EncoderProbe;
namespace Platform {
class ProcessLauncher;
}

// The codecs each container defaults to with the installed encoder, for
// copying streams: asked once per run and container, from the cache or from
// the encoder itself, while the entries that need the answer wait for it.
class ContainerDefaults : public QObject
{
    Q_OBJECT
public:
    ContainerDefaults(Platform::ProcessLauncher &launcher, QObject *parent);
    Q_DISABLE_COPY_MOVE(ContainerDefaults)

    // Set once asked, also when the encoder could not tell (not known then).
    std::optional<ContainerCodecs> known(const QString &muxer) const;
    // A new run: the encoder may have been replaced since.
    void forget() { m_known.clear(); }
    // Calls `ready` with `waitingId`, and with every entry waiting beside it,
    // once the answer for `muxer` is known: at once when the cache has it.
    void ask(const QString &encoder, const QString &muxer, quint64 waitingId,
             std::function<void(quint64)> ready);
    // Ends a query under way; the waiting entries are called back at once.
    void stop();

private:
    void release();

    Platform::ProcessLauncher &m_launcher;
    QHash<QString, ContainerCodecs> m_known;
    QPointer<EncoderProbe> m_probe;
    QList<quint64> m_waiting;
    std::function<void(quint64)> m_ready;
};
