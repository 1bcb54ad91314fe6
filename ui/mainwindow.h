#pragma once

#include "convert/filters/filterchain.h"
#include "convert/run/rememberedoptions.h"
#include "core/identity.h"
#include "ui/mainactions.h"
#include "ui/optionspanel.h"
#include "ui/windowmemory.h"

#include <QMainWindow>

#include <memory>

class BatchRun;
class FinishNotice;
class FolderScanFeed;
class JobListCommands;
class JobListControl;
class JobListKeeper;
class OutputPresets;
class QPlainTextEdit;
class QTreeView;
class NoticeBar;
class RestoreBar;
class RunMonitor;
class RunPanel;
class RunStatusBar;
class SettingsStore;
class UpdateWatch;
class WhenFinished;

// The main window: the job list, the run panel, the filter tabs and the
// status bar, with the menus over them. It owns its parts and decides when
// it may close; what each part does lives in the part.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `identity` as read at start: when it could not be read, the window
    // still opens, says why, and leaves its title and destination empty.
    // With FirstNow the filter tabs other than the first are made once the
    // window is first shown, so that it is on screen sooner.
    explicit MainWindow(const LoadedIdentity &identity,
                        OptionsPanel::Sheets sheets = OptionsPanel::Sheets::AllNow,
                        QWidget *parent = nullptr);
    ~MainWindow() override;
    Q_DISABLE_COPY_MOVE(MainWindow)

    void addJob(const QString &path);
    // Adds folders and files as a drop does.
    void addPaths(const QStringList &paths);
    // Adds dropped local files and folders in drop order.
    void dropFiles(const QList<QUrl> &urls);
    // The window program's arguments, added as a drop of the same files.
    void addCommandLineFiles(const QStringList &arguments);

    // Takes `folder` as the chosen destination; blank text changes nothing.
    void setDestinationFolder(const QString &folder);

    // Takes the remembered values from `store` and keeps them there; true
    // when the window's size and place came back.
    bool rememberIn(std::shared_ptr<SettingsStore> store);
    RememberedOptions currentOptions() const;
    void applyOptions(const RememberedOptions &options);
    FilterOptions filterOptions() const;
    // The checked item of Settings > Simultaneous Conversions.
    int simultaneousConversions() const;

    // Keeps the job list in `stateFolder` from now on, so that it comes back
    // after an unclean end; first offers a list such an end left there.
    void keepJobListIn(const QString &stateFolder);
    // Adds a line to the window's log.
    void appendLog(const QString &line);

    // Stops a run without asking and closes (the session is ending).
    void quitWithoutAsking();
    // The error from reading the identity at start, if any.
    QString creationError() const { return m_identity.error; }

    JobListControl &jobList() { return *m_jobs; }
    FolderScanFeed &folderScan() { return *m_folderFeed; }
    BatchRun &batchRun() { return *m_run; }
    RunMonitor &runMonitor() { return *m_monitor; }
    UpdateWatch &updateWatch() { return *m_updateWatch; }
    JobListKeeper &jobListKeeper() { return *m_keeper; }
    WhenFinished &whenFinished() { return *m_whenFinished; }
    OutputPresets &outputPresets() { return *m_presets; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildCentral();
    // The run and the parts that watch it, keep it or feed it.
    void buildRunParts();
    void connectActions();
    void saveOptionsOnChange();
    void setReadingOrder();

    LoadedIdentity m_identity;
    MainActions m_actions;
    WindowMemory m_memory;
    QTreeView *m_jobView = nullptr;
    OptionsPanel *m_options = nullptr;
    RunPanel *m_runPanel = nullptr;
    QPlainTextEdit *m_logView = nullptr;
    RestoreBar *m_restoreBar = nullptr;
    NoticeBar *m_noticeBar = nullptr;
    FinishNotice *m_finishNotice = nullptr;
    RunStatusBar *m_statusBar = nullptr;
    std::unique_ptr<JobListControl> m_jobs;
    FolderScanFeed *m_folderFeed = nullptr;
    BatchRun *m_run = nullptr;
    RunMonitor *m_monitor = nullptr;
    JobListCommands *m_commands = nullptr;
    UpdateWatch *m_updateWatch = nullptr;
    JobListKeeper *m_keeper = nullptr;
    WhenFinished *m_whenFinished = nullptr;
    OutputPresets *m_presets = nullptr;
    bool m_creationErrorShown = false;
    OptionsPanel::Sheets m_sheets;
    bool m_quitting = false;
};
