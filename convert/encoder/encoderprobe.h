#pragma once

#include "convert/encoder/boundedlog.h"
#include "convert/format/containercodecs.h"
#include "platform/processlauncher.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// True when `encodersListing` (the output of "ffmpeg -encoders") lists the
// encoder `name`.
bool listsEncoder(const QString &encodersListing, const QString &name);
// Every encoder name in such a listing, in its order.
QStringList encoderNames(const QString &encodersListing);

// Asks the installed encoder, without blocking the caller's thread, whether
// it has libopenh264. The answer is kept per encoder program, in memory and
// in the user's cache folder, keyed by the program's path, size and
// modification time, so a later run of the program does not ask again and a
// replaced encoder is asked afresh.
class EncoderProbe : public QObject
{
    Q_OBJECT
public:
    // Asks through the system's launcher.
    explicit EncoderProbe(QObject *parent = nullptr);
    explicit EncoderProbe(Platform::ProcessLauncher &launcher, QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(EncoderProbe)

    // The kept answer for `program` as it is on disk now, if there is one.
    static std::optional<bool> cachedHasLibopenh264(const QString &program);
    // The cache file in the user's cache folder.
    static QString cacheFile();
    // Starts the query; emits done() (also when the encoder cannot run).
    void start(const QString &program);
    // Ends the query at once; done() follows with no answer.
    void stop();

    // The kept codecs that `muxer` writes with `program` as it is on disk
    // now, if they were asked before; kept beside its encoder list.
    static std::optional<ContainerCodecs> cachedContainerCodecs(const QString &program,
                                                                const QString &muxer);
    // Asks which codecs `muxer` writes when the command names none ("ffmpeg
    // -h muxer=mp4"); emits containerCodecsDone() (not known when the
    // encoder cannot tell).
    void startContainerCodecs(const QString &program, const QString &muxer);

    // The most bytes of answer read: the encoder log's bound. A longer answer
    // is no answer, whatever it lists.
    static constexpr qsizetype kMostAnswerBytes = BoundedLog::kDefaultLimit;

signals:
    void done(bool hasLibopenh264);
    void containerCodecsDone(const ContainerCodecs &codecs);

private:
    void takeOutput();
    // Runs `program` with `arguments`; `answered` gets its whole standard
    // output, or nothing when it failed, ran over the bound or took too long.
    void ask(const QString &program, const QStringList &arguments,
             std::function<void(const std::optional<QByteArray> &answer)> answered);

    Platform::ProcessLauncher &m_launcher;
    Platform::LaunchedProcess *m_process = nullptr;
    QByteArray m_answer;
    bool m_overlong = false;
};
