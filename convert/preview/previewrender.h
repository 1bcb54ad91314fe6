#pragma once

#include "convert/encoder/boundedlog.h"
#include "convert/command/encodercommand.h"
#include "platform/processlauncher.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringDecoder>

// Runs one preview command at a time, without blocking the caller's thread:
// a new start() ends the render still running, which then reports nothing
// and leaves no file behind.
class PreviewRender : public QObject
{
    Q_OBJECT
public:
    // Renders through the system's launcher.
    explicit PreviewRender(QObject *parent = nullptr);
    explicit PreviewRender(Platform::ProcessLauncher &launcher, QObject *parent = nullptr);
    ~PreviewRender() override;
    Q_DISABLE_COPY_MOVE(PreviewRender)

    // Runs `command`, which writes its PNG to `pngPath`.
    void start(const EncoderCommand &command, const QString &pngPath);
    // Ends the running render; it reports nothing and its file goes.
    void stop();
    bool isRunning() const { return m_process != nullptr; }

signals:
    // The PNG is written (its size given), or `error` says why not; in
    // that case no file is left at `pngPath`.
    void finished(const QString &pngPath, const QSize &size, const QString &error);

private:
    void onEnded(bool started);

    Platform::ProcessLauncher &m_launcher;
    QPointer<Platform::LaunchedProcess> m_process;
    QList<QPointer<Platform::LaunchedProcess>> m_ending; // killed, not yet ended
    QString m_png;
    BoundedLog m_log{64 * 1024};
    QStringDecoder m_decoder{QStringDecoder::Utf8};
};
