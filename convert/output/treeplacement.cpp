#include "convert/output/treeplacement.h"

#include <QDir>

namespace {

QString withoutTrailingSlashes(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// The added folder's own name; "." and ".." are named by the folder they lead to.
QString ownName(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    return clean.mid(clean.lastIndexOf(u'/') + 1);
}

// `input` below `folder`, as "day1/a.mp4"; empty when it is not plainly below it.
QString pathBelow(const QString &sourceFolder, const QString &input)
{
    if (sourceFolder.isEmpty())
        return {};
    const QString folder = withoutTrailingSlashes(sourceFolder);
    const QString prefix = folder.endsWith(u'/') ? folder : QString(folder + u'/');
    if (!input.startsWith(prefix))
        return {};
    const QString below = input.mid(prefix.size());
    // A saved job list is text a user may edit: nothing it says may lead
    // the output out of the destination.
    for (const QStringView part : QStringView(below).split(u'/'))
        if (part.isEmpty() || part == u"." || part == u"..")
            return {};
    return below;
}

} // namespace

QString keptSubfolder(const QString &sourceFolder, const QString &input)
{
    const QString below = pathBelow(sourceFolder, input);
    if (below.isEmpty())
        return {};
    const QString name = ownName(sourceFolder);
    const qsizetype slash = below.lastIndexOf(u'/');
    const QString subfolders = slash < 0 ? QString() : below.left(slash);
    if (name.isEmpty() || name == u'/')
        return subfolders; // the root has no name of its own
    return subfolders.isEmpty() ? name : QString(name + u'/' + subfolders);
}

QString entryOutputFolder(const QString &destination, const QString &sourceFolder,
                          const QString &input, bool keepTree)
{
    const QString kept = keepTree ? keptSubfolder(sourceFolder, input) : QString();
    if (kept.isEmpty())
        return destination;
    return destination.endsWith(u'/') ? QString(destination + kept)
                                      : QString(destination + u'/' + kept);
}

QString keptInputName(const QString &sourceFolder, const QString &input)
{
    const QString kept = keptSubfolder(sourceFolder, input);
    if (kept.isEmpty() && pathBelow(sourceFolder, input).isEmpty())
        return {};
    const QString fileName = input.mid(input.lastIndexOf(u'/') + 1);
    return kept.isEmpty() ? fileName : QString(kept + u'/' + fileName);
}
