#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QProcess;

// True when `encodersListing` (the output of "ffmpeg -encoders") lists the
// encoder `name`.
bool listsEncoder(const QString &encodersListing, const QString &name);

// Asks the installed encoder once, without blocking the caller's thread,
// whether it has libopenh264. Answers are kept per encoder program.
class EncoderProbe : public QObject
{
    Q_OBJECT
public:
    explicit EncoderProbe(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(EncoderProbe)

    // The cached answer for `program`, if it was asked before.
    static std::optional<bool> cachedHasLibopenh264(const QString &program);
    // Starts the query; emits done() (also when the encoder cannot run).
    void start(const QString &program);

signals:
    void done(bool hasLibopenh264);

private:
    QProcess *m_process = nullptr;
};
