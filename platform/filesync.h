#pragma once

#include <QString>
#include <QtGlobal>

namespace Platform {

// What lies at a path, links not followed.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1; // -1: nothing there
    bool regular = false;
};
FileIdentity identityOf(const QString &path);
// The same for what lies at the end of the links at `path`.
FileIdentity identityOfTarget(const QString &path);

// The steps that make a finished file durable under its name. Each returns 0
// or the errno. An interface, so a test can see their order.
class FileSync
{
public:
    virtual ~FileSync() = default;
    virtual int syncFile(const QString &path) = 0;
    // rename(2): replaces `to` in one step.
    virtual int rename(const QString &from, const QString &to) = 0;
    // renameat2(2) with RENAME_NOREPLACE: EEXIST when `to` is taken, which
    // then stays as it was.
    virtual int renameNoReplace(const QString &from, const QString &to) = 0;
    virtual int syncFolder(const QString &path) = 0;
};
FileSync &systemFileSync();

// Removes the folder at `path` and everything in it.
void removeTree(const QString &path);

} // namespace Platform
