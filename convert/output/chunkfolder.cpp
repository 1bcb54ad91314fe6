/*
 * Opens the chunk folder beside an entry's output, names the files in it and moves finished chunks
 * into place. open builds the hidden path from the output's name, creates the folder if it is
 * absent, and refuses it when it is not a real folder or another holder has its lock. It then
 * draws a random token and clears leftover .work files. Encoders write under workPath, keep turns
 * a work file into its finishedPath, and remove deletes the whole tree and releases the lock.
 */
#include "convert/output/chunkfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstring>

std::optional<ChunkFolder> ChunkFolder::open(const QString &plainOutput)
{
    const QFileInfo output(plainOutput);
    ChunkFolder folder;
    folder.m_path = output.absolutePath() + QStringLiteral("/.") + output.fileName() +
                    QStringLiteral(".ambrell-chunks");
    // The result of mkdir is ignored: an existing folder is fine, and the checks below catch a
    // name that is not usable.
    QDir().mkdir(folder.m_path);
    const Platform::FileIdentity there = Platform::identityOf(folder.m_path);
    // A link or a file under that name is no folder of ours.
    if (there.size < 0 || there.regular || QFileInfo(folder.m_path).isSymLink() ||
        !Platform::FileLock::tryLock(folder.m_path, folder.m_lock))
        return std::nullopt;
    folder.m_token = QString::number(QRandomGenerator::system()->generate64(), 16);
    // Unfinished chunks of a dead run.
    for (const QString &name :
         QDir(folder.m_path).entryList({QStringLiteral("*.work")}, QDir::Files))
        QFile::remove(folder.m_path + u'/' + name);
    return folder;
}

QString ChunkFolder::finishedPath(const QString &key) const
{
    return m_path + u'/' + key + QStringLiteral(".nut");
}

QString ChunkFolder::workPath(const QString &key) const
{
    return m_path + u'/' + key + u'.' + m_token + QStringLiteral(".work");
}

QString ChunkFolder::keep(const QString &key, Platform::FileSync &sync)
{
    int error = sync.syncFile(workPath(key));
    if (error == 0)
        error = sync.rename(workPath(key), finishedPath(key));
    if (error == 0)
        error = sync.syncFolder(m_path);
    // strerror turns the error number of the first failing step into the reason; later steps are
    // not tried.
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

void ChunkFolder::remove()
{
    if (m_path.isEmpty())
        return;
    Platform::removeTree(m_path);
    m_lock.release();
    m_path.clear();
}
