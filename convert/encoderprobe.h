#pragma once

#include "convert/boundedlog.h"
#include "platform/processlauncher.h"

#include <QObject>
#include <QString>
#include <QStringList>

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

    // The most bytes of answer read: the encoder log's bound. A longer answer
    // is no answer, whatever it lists.
    static constexpr qsizetype kMostAnswerBytes = BoundedLog::kDefaultLimit;

signals:
    void done(bool hasLibopenh264);

private:
    void takeOutput();

    Platform::ProcessLauncher &m_launcher;
    Platform::LaunchedProcess *m_process = nullptr;
    QByteArray m_answer;
    bool m_overlong = false;
};
