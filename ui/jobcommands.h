#pragma once

#include "convert/jobs/jobstate.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class FolderScanFeed;
class JobListControl;
class RunMonitor;
class QWidget;

// What the user does to the job list: add files, a folder, dropped or
// command-line paths; open, reveal, show the log of, remove and select
// entries; clear the list.
class JobListCommands : public QObject
{
    Q_OBJECT
public:
    JobListCommands(QWidget *window, JobListControl &jobs, FolderScanFeed &folderFeed,
                    RunMonitor &monitor);
    Q_DISABLE_COPY_MOVE(JobListCommands)

    // Asks for video files and lists them.
    void addFiles();
    // Asks for a folder and lists every video file under it.
    void addFolder();
    void addJob(const QString &path);
    // Folders give every video file under them (scanned off the UI thread), a
    // file is taken when it is of a video type; the order given is kept.
    void addPaths(const QStringList &paths);
    // Dropped local files and folders, in drop order.
    void dropUrls(const QList<QUrl> &urls);
    // The window program's arguments (what a launcher's %F or %U gives).
    void addCommandLineFiles(const QStringList &arguments);

    void openSelected();
    void revealSelected();
    // The converted files of the selected rows that have one.
    void openSelectedOutputs();
    void revealSelectedOutputs();
    // Whether a selected row has its converted file.
    bool selectionHasOutput() const;
    // The run's word on an entry: its output, when it made or found one.
    void noteFinished(quint64 id, JobState state, const QString &outputPath);
    void showSelectedLogs();
    void removeSelected();
    void selectAll();
    void clearList();
    // Whether Show Log has something to show for the selection.
    bool selectionHasLog() const;

    // Where Add Files opened last and the folder Add Folder picked last.
    QString addFilesFolder() const { return m_addFilesFolder; }
    QString addFolderFolder() const { return m_addFolderFolder; }
    void setDialogFolders(const QString &addFilesFolder, const QString &addFolderFolder);

private:
    QStringList selectedOutputs() const;
    // Each in its program, or a box for one that is gone.
    void openFiles(const QStringList &paths);

    QWidget *m_window;
    JobListControl &m_jobs;
    FolderScanFeed &m_folderFeed;
    RunMonitor &m_monitor;
    QHash<quint64, QString> m_outputs; // by entry, for those that have one
    QString m_addFilesFolder;
    QString m_addFolderFolder;
};
