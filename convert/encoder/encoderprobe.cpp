/*
 * Runs the encoder with short questions (its encoder list, or the help for a muxer) and keeps the
 * answers in two layers. The first is a pair of process-wide hashes guarded by cacheLock. The
 * second is a JSON file in the cache folder, rewritten on the global thread pool under fileLock.
 * Entries are keyed by the program's absolute path plus its size and modification time, so the
 * static cached* lookups miss once the file changes. start() and startContainerCodecs() both go
 * through ask(). ask() launches the process, gathers output through takeOutput() within
 * kMostAnswerBytes, and passes the output, or nothing, to a handler per question. That handler
 * fills both cache layers and emits the signal.
 */
#include "convert/encoder/encoderprobe.h"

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

// Guards both in-memory maps, memory and muxerMemory. It is held only around hash access, never
// while the file is read.
QMutex cacheLock;
QHash<QString, QStringList> memory; // keyed by cacheKey()
QMutex fileLock;                    // one read-merge-write of the file at a time

// Gives the path the cache is keyed by. A name with a slash is made absolute against the current
// folder, a bare name is looked up with findProgram, and a name that is not found stays as given.
QString absolute(const QString &program)
{
    if (program.contains(u'/'))
        return QFileInfo(program).absoluteFilePath();
    const QString found = Platform::findProgram(program);
    return found.isEmpty() ? program : found;
}

QJsonObject stampOf(const Platform::FileStamp &stamp)
{
    // Size and mtime are stored as decimal text, which keeps nanosecond values exact. A number
    // above 2^53 would lose digits as a JSON double.
    return {{QStringLiteral("size"), QString::number(stamp.size)},
            {QStringLiteral("mtime"), QString::number(stamp.modifiedNs)}};
}

QString memoryKey(const QString &path, const Platform::FileStamp &stamp)
{
    // Line breaks separate the parts, so a path cannot run into the size. The key changes when
    // either stamp field does.
    return path + u'\n' + QString::number(stamp.size) + u'\n' + QString::number(stamp.modifiedNs);
}

// The cache file's programs; anything unreadable or malformed is no cache.
QJsonObject readCache()
{
    // Only a regular file: a pipe or a device there would block the program.
    const auto data = Platform::readRegularFile(EncoderProbe::cacheFile(), 1 << 20);
    // When nothing could be read, the result is an empty object, the same as having no cache.
    if (!data)
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(*data);
    const QJsonObject root = doc.object();
    // Malformed JSON gives an empty root object, whose version reads as 0, so it counts as no
    // cache just like a version other than 1.
    if (root.value(QStringLiteral("version")).toInt() != 1)
        return {};
    return root.value(QStringLiteral("programs")).toObject();
}

bool sameStamp(const QJsonObject &entry, const Platform::FileStamp &stamp)
{
    const QJsonObject now = stampOf(stamp);
    return entry.value(QStringLiteral("size")) == now.value(QStringLiteral("size")) &&
           entry.value(QStringLiteral("mtime")) == now.value(QStringLiteral("mtime"));
}

// Changes the program's entry: what was kept of the same program file stays
// beside the new answer, what was kept of an earlier one goes.
void updateCache(const QString &path, const Platform::FileStamp &stamp,
                 const std::function<void(QJsonObject &entry)> &change)
{
    // The file is read again on each update, with the caller holding fileLock, so entries written
    // since by other threads are merged in rather than lost.
    QJsonObject programs = readCache();
    QJsonObject entry = programs.value(path).toObject();
    // The path is removed first so the trim below cannot drop it. At most kMostCachedPrograms − 1
    // others remain, and then this entry goes back in.
    programs.remove(path);
    // A stamp mismatch means the program file changed. Its old encoder list and muxers go, and
    // only the fresh stamp is kept.
    if (!sameStamp(entry, stamp))
        entry = stampOf(stamp);
    change(entry);
    // keys() returns a copy, so removing entries inside the loop does not disturb the iteration.
    for (const QString &other : programs.keys())
        if (!Platform::fileStamp(other).valid)
            programs.remove(other);
    // QJsonObject keeps its keys sorted, so begin() is the alphabetically first path. With 32
    // others present, paths are dropped until 31 remain.
    while (programs.size() >= kMostCachedPrograms)
        programs.remove(programs.begin().key());
    programs.insert(path, entry);
    const QString file = EncoderProbe::cacheFile();
    // A missing cache folder (empty name) or a folder that cannot be made ends the update without
    // writing. A non-empty result from makeFolders is treated as failure.
    if (file.isEmpty() || !Platform::makeFolders(QFileInfo(file).path()).isEmpty())
        return;
    // Written whole and renamed into place: runs side by side never read half a file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(QJsonDocument(QJsonObject{{QStringLiteral("version"), 1},
                                        {QStringLiteral("programs"), programs}})
                  .toJson(QJsonDocument::Compact));
    // Until commit() succeeds the old file stays in place, so a failed write keeps the previous
    // cache.
    out.commit();
}

void writeCache(const QString &path, const Platform::FileStamp &stamp, const QStringList &names)
{
    // Only the encoders key is replaced, so muxer answers kept for the same stamp survive.
    updateCache(path, stamp, [&names](QJsonObject &entry) {
        entry.insert(QStringLiteral("encoders"), QJsonArray::fromStringList(names));
    });
}

void writeContainerCodecs(const QString &path, const Platform::FileStamp &stamp,
                          const QString &muxer, const ContainerCodecs &codecs)
{
    updateCache(path, stamp, [&](QJsonObject &entry) {
        // Adds or replaces the pair for one muxer and keeps the answers for the other muxers.
        QJsonObject muxers = entry.value(QStringLiteral("muxers")).toObject();
        muxers.insert(muxer, QJsonObject{{QStringLiteral("video"), codecs.video},
                                         {QStringLiteral("audio"), codecs.audio}});
        entry.insert(QStringLiteral("muxers"), muxers);
    });
}

// Checks memory first, then the file. A hit in the file is copied into memory, so later calls for
// the same stamp skip reading the file.
std::optional<QStringList> cachedNames(const QString &path, const Platform::FileStamp &stamp)
{
    {
        QMutexLocker locker(&cacheLock);
        const auto it = memory.constFind(memoryKey(path, stamp));
        if (it != memory.constEnd())
            return *it;
    }
    const QJsonObject entry = readCache().value(path).toObject();
    // An entry with another stamp, or without an encoders array, gives no answer.
    if (entry.isEmpty() || !sameStamp(entry, stamp) ||
        !entry.value(QStringLiteral("encoders")).isArray())
        return std::nullopt;
    QStringList names;
    for (const QJsonValue &name : entry.value(QStringLiteral("encoders")).toArray())
        names << name.toString();
    QMutexLocker locker(&cacheLock);
    memory.insert(memoryKey(path, stamp), names);
    return names;
}

// Has no lock of its own; cacheLock guards it as well.
QHash<QString, ContainerCodecs> muxerMemory; // keyed by memoryKey() and the muxer

QString muxerKey(const QString &path, const Platform::FileStamp &stamp, const QString &muxer)
{
    return memoryKey(path, stamp) + u'\n' + muxer;
}

// Works like cachedNames, for a single muxer: memory first, then the file entry of the same stamp.
std::optional<ContainerCodecs> cachedCodecs(const QString &path, const Platform::FileStamp &stamp,
                                            const QString &muxer)
{
    {
        QMutexLocker locker(&cacheLock);
        const auto it = muxerMemory.constFind(muxerKey(path, stamp, muxer));
        if (it != muxerMemory.constEnd())
            return *it;
    }
    const QJsonObject entry = readCache().value(path).toObject();
    if (entry.isEmpty() || !sameStamp(entry, stamp))
        return std::nullopt;
    const QJsonValue kept = entry.value(QStringLiteral("muxers")).toObject().value(muxer);
    const QJsonObject codecsObject = kept.toObject();
    // Both codecs must be strings. A kept entry of the wrong shape gives no answer rather than a
    // half-filled one.
    if (!kept.isObject() || !codecsObject.value(QStringLiteral("video")).isString() ||
        !codecsObject.value(QStringLiteral("audio")).isString())
        return std::nullopt;
    ContainerCodecs codecs;
    // Only known answers are ever written, in startContainerCodecs, so a hit is marked known.
    codecs.known = true;
    codecs.video = codecsObject.value(QStringLiteral("video")).toString();
    codecs.audio = codecsObject.value(QStringLiteral("audio")).toString();
    QMutexLocker locker(&cacheLock);
    muxerMemory.insert(muxerKey(path, stamp, muxer), codecs);
    return codecs;
}

// Muxer names are the profiles' own; anything else is never put in a command.
bool plainMuxerName(const QString &muxer)
{
    // Lowercase letters, digits and underscores, 1 to 32 characters. "mp4" or "matroska" pass;
    // "mp4 -y" or an empty name fail, so nothing extra reaches the encoder's arguments.
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9_]{1,32}$"));
    return plain.match(muxer).hasMatch();
}

} // namespace

bool listsEncoder(const QString &encodersListing, const QString &name)
{
    // Needs an exact name, so "libx264rgb" does not count as "libx264".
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
    // With no cache folder the result is an empty path, which updateCache treats as no file.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/encoders.json");
}

std::optional<bool> EncoderProbe::cachedHasLibopenh264(const QString &program)
{
    const QString path = absolute(program);
    const Platform::FileStamp stamp = Platform::fileStamp(path);
    // An invalid stamp, such as a program not found on disk, skips the cache entirely.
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
    // -hide_banner keeps the version banner out of the listing that encoderNames parses.
    ask(program, {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")},
        [this, path, stamp](const std::optional<QByteArray> &answer) {
            const QStringList names =
                answer ? encoderNames(QString::fromUtf8(*answer)) : QStringList();
            // A failed run caches nothing, so a later call asks again. It still emits done(false).
            if (answer && stamp.valid) {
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
            // Reports false both when libopenh264 is missing and when the encoder gave no answer.
            emit done(names.contains(QStringLiteral("libopenh264")));
        });
}

std::optional<ContainerCodecs> EncoderProbe::cachedContainerCodecs(const QString &program,
                                                                   const QString &muxer)
{
    const QString path = absolute(program);
    const Platform::FileStamp stamp = Platform::fileStamp(path);
    if (!stamp.valid)
        return std::nullopt;
    return cachedCodecs(path, stamp, muxer);
}

void EncoderProbe::startContainerCodecs(const QString &program, const QString &muxer)
{
    if (!plainMuxerName(muxer)) {
        // Deferred through the event loop, so the signal arrives after this call returns, as with
        // a launched process. A rejected name never reaches the arguments.
        QTimer::singleShot(0, this, [this] { emit containerCodecsDone({}); });
        return;
    }
    const QString path = absolute(program);
    const Platform::FileStamp stamp = Platform::fileStamp(path);
    ask(program,
        {QStringLiteral("-hide_banner"), QStringLiteral("-h"), QStringLiteral("muxer=") + muxer},
        [this, path, stamp, muxer](const std::optional<QByteArray> &answer) {
            const ContainerCodecs codecs =
                answer ? parseMuxerHelp(QString::fromUtf8(*answer)) : ContainerCodecs();
            // Only an answer the parser understood is kept, so an unknown one is asked again next
            // time.
            if (codecs.known && stamp.valid) {
                {
                    QMutexLocker locker(&cacheLock);
                    muxerMemory.insert(muxerKey(path, stamp, muxer), codecs);
                }
                QThreadPool::globalInstance()->start([path, stamp, muxer, codecs] {
                    QMutexLocker locker(&fileLock);
                    writeContainerCodecs(path, stamp, muxer, codecs);
                });
            }
            emit containerCodecsDone(codecs);
        });
}

void EncoderProbe::ask(const QString &program, const QStringList &arguments,
                       std::function<void(const std::optional<QByteArray> &)> answered)
{
    m_answer.clear();
    m_overlong = false;
    // A final takeOutput collects output that arrived after the last outputReady. After that, only
    // a normal exit with code 0 and no overflow passes the output on.
    auto finish = [this, answered](bool ran) {
        if (ran)
            takeOutput();
        const bool ok = ran && !m_overlong &&
                        m_process->exitStatus() == Platform::LaunchedProcess::ExitStatus::Normal &&
                        m_process->exitCode() == 0;
        const std::optional<QByteArray> answer =
            ok ? std::optional<QByteArray>(m_answer) : std::nullopt;
        m_answer.clear();
        // m_process is cleared before answered runs, so a handler that starts another question
        // gets a fresh process.
        m_process->deleteLater();
        m_process = nullptr;
        answered(answer);
    };
    m_process = m_launcher.launch(program, arguments, {}, this);
    connect(m_process, &Platform::LaunchedProcess::outputReady, this, &EncoderProbe::takeOutput);
    connect(m_process, &Platform::LaunchedProcess::finished, this, [finish] { finish(true); });
    // Ignored once finish has already run and cleared m_process.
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
    // The whole answer is dropped, not cut. For example, a 100-byte chunk arriving 50 bytes below
    // the bound sets m_overlong, and the process is killed.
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
    if (m_process)
        m_process->killAndWait();
}
