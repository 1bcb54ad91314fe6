#pragma once

#include "platform/filesync.h"

#include <QStringList>

// Passes every step on to the system and notes it, so the order can be
// checked: "sync <path>", "rename <from> > <to>", "folder <path>".
class RecordingSync : public Platform::FileSync
{
public:
    QStringList steps;
    int syncFile(const QString &path) override
    {
        steps << QStringLiteral("sync ") + path;
        return Platform::systemFileSync().syncFile(path);
    }
    int rename(const QString &from, const QString &to) override
    {
        steps << QStringLiteral("rename ") + from + QStringLiteral(" > ") + to;
        return Platform::systemFileSync().rename(from, to);
    }
    int renameNoReplace(const QString &from, const QString &to) override
    {
        steps << QStringLiteral("rename ") + from + QStringLiteral(" > ") + to;
        return Platform::systemFileSync().renameNoReplace(from, to);
    }
    int syncFolder(const QString &path) override
    {
        steps << QStringLiteral("folder ") + path;
        return Platform::systemFileSync().syncFolder(path);
    }
};
