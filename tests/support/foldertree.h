#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace Fixtures {

inline void touchFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// A folder tree as users have them under `root`: nested folders, mixed types
// and letter case, numbered names, a link back up (a loop), a link to a file,
// a broken link, hidden entries. Returns what a scan of `root` gives, in
// order, relative to it.
inline QStringList makeVideoTree(const QString &root)
{
    for (const char *name : {"clip10.mp4", "clip9.MOV", "Clip1.m4v", "notes.txt", "b/x.3gp",
                             "b/sub/y.mkv", "b/sub/cover.jpg", "a/phone.MTS", "a/00002.m2ts",
                             "a/2.mpg", ".hidden.mp4", ".cache/z.mp4", "empty/readme"})
        touchFile(root + u'/' + QLatin1String(name));
    QFile::link(root + QStringLiteral("/b"), root + QStringLiteral("/b/sub/loop"));
    QFile::link(root + QStringLiteral("/clip9.MOV"), root + QStringLiteral("/a/linked.ogv"));
    QFile::link(root + QStringLiteral("/gone.mp4"), root + QStringLiteral("/a/broken.mp4"));
    return {
        QStringLiteral("Clip1.m4v"),    QStringLiteral("clip9.MOV"), QStringLiteral("clip10.mp4"),
        QStringLiteral("a/00002.m2ts"), QStringLiteral("a/2.mpg"),   QStringLiteral("a/linked.ogv"),
        QStringLiteral("a/phone.MTS"),  QStringLiteral("b/x.3gp"),   QStringLiteral("b/sub/y.mkv")};
}

inline QStringList underFolder(const QString &root, const QStringList &relative)
{
    QStringList out;
    for (const QString &r : relative)
        out << root + u'/' + r;
    return out;
}

} // namespace Fixtures
