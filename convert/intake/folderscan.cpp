/*
 * Walks folders for video files using byte paths from the platform layer, decoding names only to
 * sort and report them. scanFolder() keeps a stack of pending folders and resolves each one to its
 * real path. It uses that path to skip folders already walked and links that leave the root. It
 * reports one folder's accepted files in natural order, then pushes its subfolders in reverse so
 * they come off the stack in order. expandPaths() and leadsOutOf() are built on the same walk and
 * the same root test.
 */
#include "convert/intake/folderscan.h"

#include "convert/intake/droppedfiles.h"
#include "convert/intake/naturalorder.h"
#include "core/filenametext.h"
#include "platform/files.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

QByteArray childPath(const QByteArray &folder, const QByteArray &name)
{
    // Avoids a doubled slash when the folder is "/" or already ends in one.
    if (folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

QByteArray withoutTrailingSlashes(QByteArray path)
{
    // Stops at one byte, so "/" stays the root instead of becoming empty, while "/media//" becomes
    // "/media".
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

bool isInside(const QByteArray &real, const QByteArray &rootReal)
{
    if (real.isEmpty() || rootReal.isEmpty())
        return true; // gone: nothing there to lead anywhere
    // The "/" after the root makes "/data/videos2" count as outside "/data/videos". A root of "/"
    // holds every path.
    return real == rootReal || rootReal == "/" || real.startsWith(QByteArray(rootReal + '/'));
}

struct Named
{
    QString text; // decoded, for the order and the list
    // The name exactly as on disk. Child paths are built from it, so a name that does not decode
    // still reaches its entry.
    QByteArray bytes;
};

bool namedLess(const Named &a, const Named &b)
{
    return naturalLess(a.text, b.text);
}

} // namespace

// The walk is done in bytes, as names are on disk: a name that is not UTF-8
// still leads to its file, and two such names stay two entries.
bool scanFolder(const QString &folder, const FolderScanSink &sink, const std::atomic<bool> *cancel)
{
    // A null cancel pointer means the walk is never cancelled.
    const auto cancelled = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };
    QSet<QByteArray> walked; // real paths
    std::vector<QByteArray> pending{withoutTrailingSlashes(encodeFileName(folder))};
    // The root's real path is fixed once, before the walk. When the sink names no root, it is the
    // scanned folder itself.
    const QByteArray rootReal =
        Platform::realPath(sink.root.isEmpty() ? pending.front() : encodeFileName(sink.root));
    // True when the real path lies outside the root; the sink is told of that path each time this
    // finds it out.
    const auto leadsOut = [&](const QByteArray &path, const QByteArray &real) {
        if (isInside(real, rootReal))
            return false;
        if (sink.leadsOut)
            sink.leadsOut(decodeFileName(path));
        return true;
    };
    std::vector<Named> files, subfolders;
    while (!pending.empty()) {
        // The back of the vector is the top of the stack, which makes the walk depth first.
        const QByteArray current = std::move(pending.back());
        pending.pop_back();
        const QByteArray real = Platform::realPath(current);
        // Folders that cannot be resolved, that were already walked or that lead out are dropped
        // before anything is reported for them.
        if (real.isEmpty() || walked.contains(real) || leadsOut(current, real))
            continue;
        // Marked as walked before skipFolder is asked, so a skipped folder that is reached again
        // through a link is not asked about a second time.
        walked.insert(real);
        const QString currentText = decodeFileName(current);
        if (sink.skipFolder && sink.skipFolder(currentText))
            continue;
        if (sink.enteringFolder)
            sink.enteringFolder(currentText);

        files.clear();
        subfolders.clear();
        // Checked before each folder is read, and again before each file is reported.
        if (cancelled())
            return false;
        for (Platform::FolderEntry &entry : Platform::readFolder(current)) {
            if (entry.name.startsWith('.'))
                continue; // hidden, as file managers keep them
            QString text = decodeFileName(entry.name);
            if (entry.isFolder) {
                subfolders.push_back({std::move(text), std::move(entry.name)});
            } else if (isAcceptedVideoName(text)) {
                const QByteArray path = childPath(current, entry.name);
                // Only links are resolved again, to drop a file link that points out of the root.
                if (!entry.isLink || !leadsOut(path, Platform::realPath(path)))
                    files.push_back({std::move(text), std::move(entry.name)});
            }
        }
        std::sort(files.begin(), files.end(), namedLess);
        std::sort(subfolders.begin(), subfolders.end(), namedLess);
        // Avoids a doubled slash when the current folder is "/".
        const QString prefix = currentText.endsWith(u'/') ? currentText : currentText + u'/';
        for (const Named &file : std::as_const(files)) {
            if (cancelled())
                return false;
            sink.foundFile(prefix + file.text);
        }
        // Pushed in reverse so the first subfolder in natural order is popped next. With
        // subfolders A, B and C, all of A is walked, then B, then C.
        for (auto sub = subfolders.crbegin(); sub != subfolders.crend(); ++sub)
            pending.push_back(childPath(current, sub->bytes));
    }
    // A cancel that arrives after the last folder still makes the result false.
    return !cancelled();
}

bool leadsOutOf(const QString &path, const QString &root)
{
    return !isInside(Platform::realPath(encodeFileName(path)),
                     Platform::realPath(encodeFileName(root)));
}

bool isFolderPath(const QString &path)
{
    return Platform::isFolder(encodeFileName(path));
}

QStringList expandPaths(const QStringList &paths, bool keepOtherPaths)
{
    QStringList out;
    // Only foundFile is set, so entered folders are not reported, and this scan has no cancel
    // flag.
    const FolderScanSink sink{{}, [&out](const QString &file) { out << file; }};
    for (const QString &path : paths) {
        // A folder is scanned whatever keepOtherPaths says; the flag affects only paths that are
        // not folders.
        if (isFolderPath(path))
            scanFolder(path, sink);
        else if (keepOtherPaths || isAcceptedVideoName(path))
            out << path;
    }
    return out;
}
