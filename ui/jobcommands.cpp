/*
 * Carries out the job list's user commands. Files from dialogs go straight to JobListControl.
 * Drops and command-line arguments become local paths and pass through addPaths, which hands
 * folders to FolderScanFeed and adds lone video files directly. A folder from the folder dialog
 * goes straight to FolderScanFeed. Output paths reported by noteFinished are kept by entry id for
 * the output commands, and logs come from RunMonitor. The two dialog folders are remembered
 * between uses and can be set from outside.
 */
#include "ui/jobcommands.h"

#include "convert/intake/droppedfiles.h"
#include "convert/intake/folderscan.h"
#include "core/commandlineurls.h"
#include "core/filenametext.h"
#include "platform/desktop.h"
#include "platform/programpaths.h"
#include "ui/dialogfolder.h"
#include "ui/folderscanfeed.h"
#include "ui/joblistcontrol.h"
#include "ui/messagedialog.h"
#include "ui/openaddress.h"
#include "ui/runmonitor.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include <algorithm>

JobListCommands::JobListCommands(QWidget *window, JobListControl &jobs, FolderScanFeed &folderFeed,
                                 RunMonitor &monitor)
    : QObject(window), m_window(window), m_jobs(jobs), m_folderFeed(folderFeed), m_monitor(monitor)
{
}

void JobListCommands::addFiles()
{
    QFileDialog dialog(m_window);
    // Several files can be picked. The name filter only narrows what the dialog offers, and addJob
    // adds each pick as given.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDefaultSuffix(QStringLiteral("mp4"));
    dialog.setNameFilter(addFilesFilter());
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setDirectory(dialogStartFolder(m_addFilesFolder));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Remembers the folder the dialog showed when accepted, for the next Add Files.
    m_addFilesFolder = dialog.directory().absolutePath();
    for (const QString &path : dialog.selectedFiles())
        addJob(path);
}

void JobListCommands::addFolder()
{
    QFileDialog dialog(m_window, tr("Add Folder"), dialogStartFolder(m_addFolderFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, tr("Add"));
    // The empty check guards constFirst below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_addFolderFolder = dialog.selectedFiles().constFirst();
    m_folderFeed.add({m_addFolderFolder});
}

void JobListCommands::addJob(const QString &path)
{
    m_jobs.add(path);
}

void JobListCommands::addPaths(const QStringList &paths)
{
    // If any path is a folder, or a scan is still running, the whole list goes to the scan feed.
    const bool anyFolder = std::any_of(paths.begin(), paths.end(), &isFolderPath);
    // Behind a scan that is still going, so entries keep the order given.
    if (anyFolder || m_folderFeed.isScanning()) {
        m_folderFeed.add(paths);
        return;
    }
    // No folder and no scan: video-named files are added at once, and other files are dropped
    // without a message.
    for (const QString &path : paths)
        if (isAcceptedVideoName(path))
            addJob(path);
}

namespace {

QStringList localPaths(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        // URLs that are not local files are skipped.
        if (!url.isLocalFile())
            continue;
        // From the URL's bytes: a name that is not UTF-8 stays distinct and
        // recognisable instead of decoding into another file's name.
        paths << decodeFileName(
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    return paths;
}

} // namespace

void JobListCommands::dropUrls(const QList<QUrl> &urls)
{
    addPaths(localPaths(urls));
}

void JobListCommands::addCommandLineFiles(const QStringList &arguments)
{
    QStringList found, missing;
    // Each path counts as found when it exists as a file or as a folder, and as missing otherwise.
    for (const QString &path : localPaths(commandLineUrls(arguments)))
        (Platform::fileExists(path) || Platform::folderExists(path) ? found : missing) << path;
    addPaths(found);
    if (missing.isEmpty())
        return;
    // Open's warning, once for all of them; not waited for, so the window
    // starts (and answers a second start) while it is up.
    QMessageBox *box = createMessageBoxWithCaptions(tr("File not found!\r\r") + missing.join(u'\r'),
                                                    MessageKind::Warning, {MessageButton::Ok},
                                                    tr("Warning"), {tr("OK")}, m_window);
    // Deleted on close, since nothing here keeps the pointer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void JobListCommands::openSelected()
{
    openFiles(m_jobs.selectedPaths());
}

void JobListCommands::openFiles(const QStringList &paths)
{
    // Each path is checked when its turn comes. Every missing file gets its own modal box, one
    // after another.
    for (const QString &path : paths) {
        if (Platform::fileExists(path))
            openLocalFileOrShow(m_window, path, QString());
        else
            messageBoxWithCaptions(tr("File not found!\r\r") + path, MessageKind::Warning,
                                   {MessageButton::Ok}, tr("Warning"), {tr("OK")}, m_window);
    }
}

void JobListCommands::revealSelected()
{
    const QStringList unopened = Platform::revealInFileManager(m_jobs.selectedPaths());
    if (!unopened.isEmpty())
        showUnopened(m_window, unopened, QString());
}

void JobListCommands::noteFinished(quint64 id, JobState state, const QString &outputPath)
{
    // Any other outcome, or an empty path, drops the stored output, so an entry keeps an output
    // only from its latest finish.
    if (hasOutput(state) && !outputPath.isEmpty())
        m_outputs.insert(id, outputPath);
    else
        m_outputs.remove(id);
}

QStringList JobListCommands::selectedOutputs() const
{
    QStringList outputs;
    // Ids come in row order. Rows without a stored output are skipped.
    for (const quint64 id : m_jobs.selectedIds())
        if (const QString output = m_outputs.value(id); !output.isEmpty())
            outputs << output;
    return outputs;
}

bool JobListCommands::selectionHasOutput() const
{
    // Builds the whole output list just to test whether it is empty.
    return !selectedOutputs().isEmpty();
}

void JobListCommands::openSelectedOutputs()
{
    openFiles(selectedOutputs());
}

void JobListCommands::revealSelectedOutputs()
{
    const QStringList unopened = Platform::revealInFileManager(selectedOutputs());
    if (!unopened.isEmpty())
        showUnopened(m_window, unopened, QString());
}

void JobListCommands::showSelectedLogs()
{
    // One request per selected row, passing its path along. RunMonitor decides what is shown.
    for (const quint64 id : m_jobs.selectedIds())
        m_monitor.showLog(id, m_jobs.path(id));
}

void JobListCommands::removeSelected()
{
    m_jobs.removeSelected();
}

void JobListCommands::selectAll()
{
    m_jobs.selectAll();
}

void JobListCommands::clearList()
{
    // The scan is cancelled before the list is cleared.
    m_folderFeed.cancel();
    m_jobs.clear();
}

bool JobListCommands::selectionHasLog() const
{
    const QList<quint64> ids = m_jobs.selectedIds();
    // True as soon as one selected entry has a log in the monitor.
    return std::any_of(ids.begin(), ids.end(), [this](quint64 id) { return m_monitor.log(id); });
}

void JobListCommands::setDialogFolders(const QString &addFilesFolder,
                                       const QString &addFolderFolder)
{
    // Sets both remembered folders at once. Each is used as the start of its dialog the next time
    // it opens.
    m_addFilesFolder = addFilesFolder;
    m_addFolderFolder = addFolderFolder;
}
