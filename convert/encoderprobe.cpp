#include "convert/encoderprobe.h"

#include "platform/files.h"
#include "platform/programpaths.h"
#include "platform/systemlauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThreadPool>
#include <QTimer>

namespace {

// Programs no longer on disk are dropped; this bounds the rest.
constexpr int kMostCachedPrograms = 32;

QMutex cacheLock;
QHash<QString, QStringList> memory; // keyed by cacheKey()
QMutex fileLock;                    // one read-merge-write of the file at a time

QString absolute(const QString &program)
{
    if (program.contains(u'/'))
        return QFileInfo(program).absoluteFilePath();
    const QString found = Platform::findProgram(program);
    return found.isEmpty() ? program : found;
}

QJsonObject stampOf(const Platform::FileStamp &stamp)
{
    return {{QStringLiteral("size"), QString::number(stamp.size)},
            {QStringLiteral("mtime"), QString::number(stamp.modifiedNs)}};
}

QString memoryKey(const QString &path, const Platform::FileStamp &stamp)
{
    return path + u'\n' + QString::number(stamp.size) + u'\n' + QString::number(stamp.modifiedNs);
}

// The cache file's programs; anything unreadable or malformed is no cache.
QJsonObject readCache()
{
    // Only a regular file: a pipe or a device there would block the program.
    const auto data = Platform::readRegularFile(EncoderProbe::cacheFile(), 1 << 20);
    if (!data)
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(*data);
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("version")).toInt() != 1)
        return {};
    return root.value(QStringLiteral("programs")).toObject();
}

void writeCache(const QString &path, const Platform::FileStamp &stamp, const QStringList &names)
{
    QJsonObject programs = readCache();
    for (const QString &other : programs.keys())
        if (!Platform::fileStamp(other).valid)
            programs.remove(other);
    while (programs.size() >= kMostCachedPrograms)
        programs.remove(programs.begin().key());
    QJsonObject entry = stampOf(stamp);
    entry.insert(QStringLiteral("encoders"), QJsonArray::fromStringList(names));
    programs.insert(path, entry);
    const QString file = EncoderProbe::cacheFile();
    if (file.isEmpty() || !Platform::makeFolders(QFileInfo(file).path()).isEmpty())
        return;
    // Written whole and renamed into place: runs side by side never read half a file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(QJsonDocument(QJsonObject{{QStringLiteral("version"), 1},
                                        {QStringLiteral("programs"), programs}})
                  .toJson(QJsonDocument::Compact));
    out.commit();
}

std::optional<QStringList> cachedNames(const QString &path, const Platform::FileStamp &stamp)
{
    {
        QMutexLocker locker(&cacheLock);
        const auto it = memory.constFind(memoryKey(path, stamp));
        if (it != memory.constEnd())
            return *it;
    }
    const QJsonObject entry = readCache().value(path).toObject();
    if (entry.isEmpty() ||
        entry.value(QStringLiteral("size")) != stampOf(stamp).value(QStringLiteral("size")) ||
        entry.value(QStringLiteral("mtime")) != stampOf(stamp).value(QStringLiteral("mtime")) ||
        !entry.value(QStringLiteral("encoders")).isArray())
        return std::nullopt;
    QStringList names;
    for (const QJsonValue &name : entry.value(QStringLiteral("encoders")).toArray())
        names << name.toString();
    QMutexLocker locker(&cacheLock);
    memory.insert(memoryKey(path, stamp), names);
    return names;
}

} // namespace

bool listsEncoder(const QString &encodersListing, const QString &name)
{
    return encoderNames(encodersListing).contains(name);
}

QStringList encoderNames(const QString &encodersListing)
{
    // Lines look like " V....D libx264   libx264 H.264 / AVC …"; the legend
    // above them (" V..... = Video") has the same flags but "=" for a name.
    static const QRegularExpression line(QStringLiteral("^\\s*[A-Z.]{6}\\s+(\\w\\S*)\\s"),
                                         QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = line.globalMatch(encodersListing); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

EncoderProbe::EncoderProbe(QObject *parent) : EncoderProbe(Platform::systemLauncher(), parent) {}

EncoderProbe::EncoderProbe(Platform::ProcessLauncher &launcher, QObject *parent)
    : QObject(parent), m_launcher(launcher)
{
}

QString EncoderProbe::cacheFile()
{
    const QString folder = Platform::cacheFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/encoders.json");
}

std::optional<bool> EncoderProbe::cachedHasLibopenh264(const QString &program)
{
    const QString path = absolute(program);
    const Platform::FileStamp stamp = Platform::fileStamp(path);
    if (!stamp.valid)
        return std::nullopt;
    const auto names = cachedNames(path, stamp);
    if (!names)
        return std::nullopt;
    return names->contains(QStringLiteral("libopenh264"));
}

void EncoderProbe::start(const QString &program)
{
    const QString path = absolute(program);
    // Taken before the query, so an encoder replaced meanwhile is asked again next time.
    const Platform::FileStamp stamp = Platform::fileStamp(path);
    m_answer.clear();
    m_overlong = false;
    auto finish = [this, path, stamp](bool ran) {
        if (ran)
            takeOutput();
        const bool answered =
            ran && !m_overlong &&
            m_process->exitStatus() == Platform::LaunchedProcess::ExitStatus::Normal &&
            m_process->exitCode() == 0;
        const QStringList names =
            answered ? encoderNames(QString::fromUtf8(m_answer)) : QStringList();
        m_answer.clear();
        if (answered && stamp.valid) {
            {
                QMutexLocker locker(&cacheLock);
                memory.insert(memoryKey(path, stamp), names);
            }
            // The file is synced to disk on its way: not on the window's thread.
            QThreadPool::globalInstance()->start([path, stamp, names] {
                QMutexLocker locker(&fileLock);
                writeCache(path, stamp, names);
            });
        }
        m_process->deleteLater();
        m_process = nullptr;
        emit done(names.contains(QStringLiteral("libopenh264")));
    };
    m_process = m_launcher.launch(
        program, {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")}, {}, this);
    connect(m_process, &Platform::LaunchedProcess::outputReady, this, &EncoderProbe::takeOutput);
    connect(m_process, &Platform::LaunchedProcess::finished, this, [finish] { finish(true); });
    connect(m_process, &Platform::LaunchedProcess::failedToStart, this, [this, finish] {
        if (m_process)
            finish(false);
    });
    // An encoder that hangs on this question must not hold up the run.
    QTimer::singleShot(10000, m_process, [process = m_process] { process->kill(); });
}

void EncoderProbe::takeOutput()
{
    if (!m_process)
        return;
    // Read as it comes, so neither channel piles up in memory.
    m_process->readErrorOutput();
    const QByteArray chunk = m_process->readOutput();
    if (m_overlong)
        return;
    if (m_answer.size() + chunk.size() > kMostAnswerBytes) {
        m_overlong = true;
        m_answer.clear();
        m_process->kill();
        return;
    }
    m_answer += chunk;
}

void EncoderProbe::stop()
{
    // Killed, so the wait is short; done() comes on the way.
    if (m_process) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
}
