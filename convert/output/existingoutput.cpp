#include "convert/output/existingoutput.h"

#include "convert/output/outputnaming.h"
#include "convert/output/partialoutput.h"
#include "platform/files.h"
#include "platform/filesync.h"

#include <QCoreApplication>

template <>
const QList<EnumWord<ExistingOutput>> &EnumWords<ExistingOutput>::rows()
{
    static const QList<EnumWord<ExistingOutput>> table = {
        {ExistingOutput::Number, "Number", nullptr,
         QT_TRANSLATE_NOOP("MainActions", "Add a &Number")},
        {ExistingOutput::Skip, "Skip", nullptr, QT_TRANSLATE_NOOP("MainActions", "&Skip")},
        {ExistingOutput::Replace, "Replace", nullptr,
         QT_TRANSLATE_NOOP("MainActions", "&Replace")}};
    return table;
}

template <>
const char *EnumWords<ExistingOutput>::context()
{
    return "MainActions";
}

namespace {

bool sameFile(const Platform::FileIdentity &a, const Platform::FileIdentity &b)
{
    return a.size >= 0 && b.size >= 0 && a.device == b.device && a.inode == b.inode;
}

QString numberedNote(const QString &why)
{
    return why + QCoreApplication::translate("ExistingOutput", " It gets the next free name.");
}

} // namespace

ExistingDecision decideExisting(ExistingOutput setting, const QString &plainPath,
                                const QString &input, bool claimedThisRun)
{
    using Action = ExistingDecision::Action;
    if (setting == ExistingOutput::Number || claimedThisRun)
        return {};
    // By what the names lead to: a link or a second hard link to the input
    // is the input too.
    const Platform::FileIdentity target = Platform::identityOfTarget(plainPath);
    const bool isInput = plainPath == input || sameFile(target, Platform::identityOfTarget(input));
    if (setting == ExistingOutput::Skip) {
        // An empty file is a name some run reserved and never filled, not an
        // output, unless a live run (another watch of the same folder) is
        // writing it now.
        if (!isInput && target.regular &&
            (target.size > 0 || heldByLiveRun(plainPath, target.inode)))
            return {Action::Skip};
        return {};
    }
    if (!Platform::entryExists(plainPath))
        return {};
    if (isInput)
        return {Action::Number,
                numberedNote(QCoreApplication::translate(
                                 "ExistingOutput", "The output \"%1\" would replace the input.")
                                 .arg(plainPath))};
    // A playlist and its segments cannot take the old ones' places in one
    // step: a crash or an I/O error midway leaves the old playlist listing
    // new segments, or old segments gone.
    if (isPlaylistPath(plainPath))
        return {Action::Number,
                numberedNote(QCoreApplication::translate("ExistingOutput",
                                                         "\"%1\" is an M3U8 playlist, so it is not "
                                                         "replaced.")
                                 .arg(plainPath))};
    if (!Platform::identityOf(plainPath).regular)
        return {Action::Number,
                numberedNote(QCoreApplication::translate(
                                 "ExistingOutput", "\"%1\" is not a regular file, so it is not "
                                                   "replaced.")
                                 .arg(plainPath))};
    return {Action::Replace};
}
