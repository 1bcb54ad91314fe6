#include "convert/encoderprobe.h"

#include "platform/childprocess.h"

#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace {
QMutex cacheLock;
QHash<QString, bool> cache;
} // namespace

bool listsEncoder(const QString &encodersListing, const QString &name)
{
    // Lines look like " V....D libx264   libx264 H.264 / AVC …".
    const QRegularExpression line(QStringLiteral("^\\s*[A-Z.]{6}\\s+") +
                                      QRegularExpression::escape(name) + QStringLiteral("\\s"),
                                  QRegularExpression::MultilineOption);
    return line.match(encodersListing).hasMatch();
}

EncoderProbe::EncoderProbe(QObject *parent) : QObject(parent) {}

std::optional<bool> EncoderProbe::cachedHasLibopenh264(const QString &program)
{
    QMutexLocker locker(&cacheLock);
    const auto it = cache.constFind(program);
    if (it == cache.constEnd())
        return std::nullopt;
    return *it;
}

void EncoderProbe::start(const QString &program)
{
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    Platform::endChildWithParent(*m_process);
    auto finish = [this, program](bool ran) {
        const QString listing =
            ran ? QString::fromUtf8(m_process->readAllStandardOutput()) : QString();
        const bool has = listsEncoder(listing, QStringLiteral("libopenh264"));
        if (ran) {
            QMutexLocker locker(&cacheLock);
            cache.insert(program, has);
        }
        m_process->deleteLater();
        m_process = nullptr;
        emit done(has);
    };
    connect(m_process, &QProcess::finished, this, [finish] { finish(true); });
    connect(m_process, &QProcess::errorOccurred, this, [this, finish](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart && m_process)
            finish(false);
    });
    m_process->start(program, {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")});
    // An encoder that hangs on this question must not hold up the run.
    QTimer::singleShot(10000, m_process, [process = m_process] { process->kill(); });
}
