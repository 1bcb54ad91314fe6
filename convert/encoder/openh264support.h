#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class EncoderProbe;
namespace Platform {
class ProcessLauncher;
}

// Whether the installed encoder lists libopenh264: asked once per run, from
// the cache or from the encoder itself, while the entries that need the
// answer wait for it.
class OpenH264Support : public QObject
{
    Q_OBJECT
public:
    OpenH264Support(Platform::ProcessLauncher &launcher, QObject *parent);
    Q_DISABLE_COPY_MOVE(OpenH264Support)

    std::optional<bool> known() const { return m_known; }
    // A new run: the encoder may have been replaced since.
    void forget() { m_known.reset(); }
    // Calls `ready` with `waitingId`, and with every entry waiting beside it,
    // once the answer is known: at once when the cache has it.
    void ask(const QString &encoder, quint64 waitingId, std::function<void(quint64)> ready);
    // Ends a query under way, for a run that stops: the waiting entries are
    // called back at once, with no answer known.
    void stop();

private:
    void release();

    Platform::ProcessLauncher &m_launcher;
    std::optional<bool> m_known;
    QPointer<EncoderProbe> m_probe;
    QList<quint64> m_waiting;
    std::function<void(quint64)> m_ready;
};
