/*
 * Walks a folder tree depth first with its own stack and hands each accepted video file to the
 * sink, with each folder's files in natural name order before its subfolders, which are also taken
 * in natural order. Folders are recorded by canonical path, so a folder reached again through a
 * link is not walked twice. A cancel flag is polled between entries and between files. expandPaths
 * builds a flat file list on top of scanFolder.
 */
#include "convert/folderscan.h"

#include "convert/droppedfiles.h"
#include "convert/naturalorder.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

QString childPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString withoutTrailingSlashes(QString path)
{
    // Keeps a lone "/" intact while "/a//" becomes "/a", so the start folder's name has no
    // trailing slash.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

bool scanFolder(const QString &folder, const FolderScanSink &sink, const std::atomic<bool> *cancel)
{
    const auto cancelled = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };
    QSet<QString> walked; // real paths
    std::vector<QString> pending{withoutTrailingSlashes(folder)};
    QStringList files, subfolders;
    while (!pending.empty()) {
        // Taking from the back makes the walk depth first: a folder's subfolders are finished
        // before its later siblings.
        const QString current = std::move(pending.back());
        pending.pop_back();
        const QString real = QFileInfo(current).canonicalFilePath();
        // An empty canonical path means the entry no longer exists; a real path already walked
        // means a link loop or a second route to the same folder.
        if (real.isEmpty() || walked.contains(real))
            continue;
        walked.insert(real);
        if (sink.enteringFolder)
            sink.enteringFolder(current);

        files.clear();
        subfolders.clear();
        // Without QDir::System, broken links, sockets and devices stay out.
        QDirIterator it(current, QDir::AllEntries | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            if (cancelled())
                return false;
            it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isDir())
                subfolders << info.fileName();
            else if (info.isFile() && isAcceptedVideoName(info.fileName()))
                files << info.fileName();
        }
        std::sort(files.begin(), files.end(), naturalLess);
        std::sort(subfolders.begin(), subfolders.end(), naturalLess);
        for (const QString &name : std::as_const(files)) {
            if (cancelled())
                return false;
            sink.foundFile(childPath(current, name));
        }
        // Pushed in reverse so the first in natural order is popped first: for subfolders "a2" and
        // "a10", "a10" is pushed, then "a2", and "a2" is walked next.
        for (auto name = subfolders.crbegin(); name != subfolders.crend(); ++name)
            pending.push_back(childPath(current, *name));
    }
    // Still reports false when cancellation arrived after the last entry was read.
    return !cancelled();
}

QStringList expandPaths(const QStringList &paths, bool keepOtherPaths)
{
    QStringList out;
    // No enteringFolder callback is given; only files are collected.
    const FolderScanSink sink{{}, [&out](const QString &file) { out << file; }};
    for (const QString &path : paths) {
        // The scan has no cancel flag here, so it always runs to the end, and its result is not
        // checked.
        if (QFileInfo(path).isDir())
            scanFolder(path, sink);
        else if (keepOtherPaths || isAcceptedVideoName(path))
            out << path;
    }
    return out;
}
