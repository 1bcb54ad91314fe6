/*
 * Turns parsed options into absolute inputs: each named file or folder becomes jobs, or with
 * --watch a watched folder, and then the destination and any overlay image are made absolute and
 * checked. The three steps share one AbsoluteNames, so the current folder is fetched on the first
 * relative name and reused after that. They run in order and stop at the first failure. The watch
 * check on the destination needs the folders that takeFiles has already gathered.
 */
#include "cli/cliinputs.h"

#include "cli/reportlines.h"
#include "convert/intake/folderscan.h"
#include "convert/intake/watchedfolders.h"
#include "convert/output/outputnaming.h"
#include "core/filenametext.h"
#include "platform/files.h"
#include "platform/programpaths.h"

#include <QCoreApplication>

namespace {

// Relative names are taken from the current folder, looked up once; if it
// cannot be resolved, nothing is guessed.
class AbsoluteNames
{
public:
    // An absolute path is returned unchanged. A relative one is resolved against the current
    // folder. When that lookup fails, the reason stays in m_error and the next call tries again,
    // since the folder is still empty.
    std::optional<QString> of(const QString &path)
    {
        if (path.startsWith(u'/'))
            return path;
        if (m_currentFolder.isEmpty())
            m_currentFolder = Platform::currentFolder(&m_error);
        if (m_currentFolder.isEmpty())
            return std::nullopt;
        return resolveFolder(path, m_currentFolder);
    }
    // Only meaningful after of() has returned nothing, since m_error is filled only by that
    // lookup.
    QString failure() const
    {
        return QCoreApplication::translate("Cli", "cannot resolve the current folder: %1")
            .arg(m_error);
    }

private:
    QString m_currentFolder;
    QString m_error;
};

void addFilesFound(PlainJobList &jobs, const QString &path)
{
    // A folder gives the video files under it, as a folder dropped on the window does.
    const QStringList found = expandPaths({path}, true);
    if (found.isEmpty())
        printMessage(
            QCoreApplication::translate("Cli", "no video files in %1").arg(escapeControls(path)));
    // Its files keep their place below it when the tree is kept.
    const QString sourceFolder = isFolderPath(path) ? path : QString();
    for (const QString &entry : found) {
        const quint64 id = jobs.index.add(entry);
        // A job whose add returns 0 is never linked to a folder. A single named file has an empty
        // sourceFolder, so it keeps no place below any folder.
        if (id != 0 && !sourceFolder.isEmpty())
            jobs.sourceFolders.insert(id, sourceFolder);
    }
}

bool takeFiles(const CliOptions &options, AbsoluteNames &names, CliInputs &inputs, QString &error)
{
    // On an error, the files taken before it stay in inputs.jobs, but false is returned.
    for (const QString &file : options.files) {
        const auto path = names.of(file);
        if (!path) {
            error = names.failure();
            return false;
        }
        if (!options.watch) {
            addFilesFound(inputs.jobs, *path);
        } else if (isFolderPath(*path)) {
            inputs.watchedFolders << *path;
        } else {
            error = QCoreApplication::translate("Cli", "--watch: not a folder: %1").arg(*path);
            return false;
        }
    }
    return true;
}

bool takeDestination(const CliOptions &options, AbsoluteNames &names, CliInputs &inputs,
                     QString &error)
{
    RunSettings &settings = inputs.settings;
    // Checked before resolving, so the message quotes the destination exactly as it was given.
    if (!isFaithfulFileName(settings.destination)) {
        error = QCoreApplication::translate("Cli", "the destination is not valid UTF-8: %1")
                    .arg(settings.destination);
        return false;
    }
    const auto destination = names.of(settings.destination);
    if (!destination) {
        error = names.failure();
        return false;
    }
    settings.destination = *destination;
    // Only a watch is checked against its destination, taking keepTree into account. An empty
    // message means there is no conflict.
    if (!options.watch)
        return true;
    error =
        watchDestinationConflict(inputs.watchedFolders, settings.destination, settings.keepTree);
    return error.isEmpty();
}

bool takeOverlay(AbsoluteNames &names, FilterOptions &filters, QString &error)
{
    if (!filters.overlayEnabled)
        return true;
    const auto overlay = names.of(filters.overlayImageFile);
    if (!overlay) {
        error = names.failure();
        return false;
    }
    // Silently dropping the overlay would report "OK" for a file without it.
    if (!isFaithfulFileName(*overlay) || !Platform::fileExists(*overlay)) {
        // The message names the overlay as it was given, not its resolved path.
        error = QCoreApplication::translate("Cli", "--overlay: no such file: %1")
                    .arg(filters.overlayImageFile);
        return false;
    }
    filters.overlayImageFile = *overlay;
    return true;
}

} // namespace

bool resolveCliInputs(const CliOptions &options, CliInputs &inputs, QString &error)
{
    AbsoluteNames names;
    // The copies must come first: takeDestination edits inputs.settings in place, and the && chain
    // skips every later step once one step fails.
    inputs.settings = options.settings;
    inputs.jobs.everyRange = options.range;
    inputs.filters = options.filters;
    return takeFiles(options, names, inputs, error) &&
           takeDestination(options, names, inputs, error) &&
           takeOverlay(names, inputs.filters, error);
}
