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

// What the installed encoder can do, as the run's commands need it: whether
// it lists libopenh264, and the codecs each container defaults to (for
// copying streams). Each is asked once per run, from the cache or from the
// encoder itself, one question at a time, while the entries that need the
// answer wait for it; one object serves every entry of the run.
class EncoderFacts : public QObject
{
    Q_OBJECT
public:
    EncoderFacts(Platform::ProcessLauncher &launcher, QObject *parent);
    Q_DISABLE_COPY_MOVE(EncoderFacts)

    std::optional<bool> hasLibopenh264() const { return m_libopenh264; }
    // Set once asked, also when the encoder could not tell (not known then).
    std::optional<ContainerCodecs> containerCodecs(const QString &muxer) const;
    // A new run: the encoder may have been replaced since.
    void forget();

    // Calls `ready` (unless `context` is gone by then) once the answer is
    // known, at once when the cache has it. While another question is under
    // way it waits for that one's end and is then called to ask again.
    void askLibopenh264(const QString &encoder, QObject *context, std::function<void()> ready);
    void askContainerCodecs(const QString &encoder, const QString &muxer, QObject *context,
                            std::function<void()> ready);
    // Ends a question under way, for a run that stops: the waiting entries
    // are called back at once, with no answer known.
    void stop();

private:
    struct Waiting
    {
        QPointer<QObject> context;
        std::function<void()> ready;
    };
    // False when a question is under way already: the caller waits for it.
    bool wait(QObject *context, std::function<void()> ready);
    EncoderProbe *newProbe();
    void release();

    Platform::ProcessLauncher &m_launcher;
    std::optional<bool> m_libopenh264;
    QHash<QString, ContainerCodecs> m_codecs; // by muxer
    QPointer<EncoderProbe> m_probe;
    QList<Waiting> m_waiting;
};
