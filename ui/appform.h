#pragma once

#include "convert/batchrun.h"
#include "convert/filterchain.h"
#include "ui/fonts.h"
#include "ui/joblistcontrol.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QWidget;
class OptionsPanel;
class RunMonitor;
class UpdateNotice;
class SettingsStore;
class FolderScanFeed;
struct RememberedOptions;

// The main window. Controls and handlers keep their designer names so each
// can be traced to its behaviour.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;
    Q_DISABLE_COPY_MOVE(MainWindow)

    void addJob(const QString &path);
    void setDestinationFolder(const QString &foldername);
    FilterOptions filterOptions() const;

    // The folder last picked with the destination chooser.
    QString chosenFolder;
    // The run's source of filter texts, called once per file.
    std::function<FilterChain()> filterSource;

    JobListControl &jobList() { return *m_jobs; }
    FolderScanFeed &folderScan() { return *m_folderFeed; }
    BatchRun &batchRun() { return *m_run; }
    RunMonitor &runMonitor() { return *m_monitor; }
    // The error from reading the identity at creation, if any.
    QString creationError() const { return m_creationError; }

    // Tool bar
    QToolBar *toolBar = nullptr;
    QToolButton *addFilesButton = nullptr;
    QAction *toolBarGap = nullptr;
    QToolButton *feedbackButton = nullptr;
    QToolButton *aboutButton = nullptr;
    QToolButton *helpButton = nullptr;
    // Menus
    QMenu *fileMenu = nullptr;
    QAction *addFilesAction = nullptr;
    QAction *addFolderAction = nullptr; // also in jobMenu
    QAction *openDestinationAction = nullptr;
    QAction *fileSeparator = nullptr;
    QAction *exitAction = nullptr;
    QMenu *settingsMenu = nullptr;
    QMenu *encoderMenu = nullptr;
    QActionGroup *encoderGroup = nullptr;
    QAction *mpeg4Action = nullptr;
    QAction *openH264Action = nullptr;
    QMenu *simultaneousMenu = nullptr;
    QActionGroup *simultaneousGroup = nullptr; // items "1" … number of processors
    QAction *showErrorsAction = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *onlineHelpAction = nullptr;
    QAction *helpSeparator = nullptr;
    QAction *updateNotificationsAction = nullptr;
    QAction *updateNotificationsSeparator = nullptr;
    QAction *sendFeedbackAction = nullptr;
    QAction *aboutAction = nullptr;
    QMenu *jobMenu = nullptr;
    QAction *openAction = nullptr;
    QAction *revealAction = nullptr;
    QAction *showLogAction = nullptr;
    QAction *jobMenuSeparator = nullptr;
    QAction *removeAction = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *clearListAction = nullptr;
    // Keys without a menu item: Ctrl+Return converts, Escape stops a run.
    QAction *convertAction = nullptr;
    QAction *stopAction = nullptr;
    // Regions
    QWidget *mainRow = nullptr;
    QWidget *jobListPanel = nullptr;
    QWidget *runPanel = nullptr;
    QTreeWidget *jobView = nullptr;
    QTabWidget *filterTabs = nullptr;
    OptionsPanel *optionsPanel = nullptr; // the eight filter tabs
    QStatusBar *statusBarWidget = nullptr;
    QLabel *statusText = nullptr;
    QPlainTextEdit *logView = nullptr;
    // Right-hand panel
    QLabel *profileLabel = nullptr;
    QComboBox *profileCombo = nullptr;
    QLabel *destinationLabel = nullptr;
    QPushButton *browseDestinationButton = nullptr;
    QLineEdit *destinationEdit = nullptr;
    QPushButton *convertButton = nullptr;
    // Run progress in the status bar
    QLabel *scanLabel = nullptr; // folder scan progress
    QLabel *runCountLabel = nullptr;
    QLabel *runSpeedLabel = nullptr;
    QProgressBar *runProgress = nullptr;
    QPushButton *stopButton = nullptr;
    QTimer *updateCheckTimer = nullptr;

    // Handlers
    void setUp();
    void quit();
    void openOnlineHelp();
    void onHelpButton();
    void showAbout();
    void onAboutButton();
    void showFeedback();
    void onFeedbackButton();
    void onAddFilesAction();
    void addFiles();
    void openSelected();
    void onJobDoubleClicked();
    void revealSelected();
    void showSelectedLogs();
    void removeSelected();
    void selectAll();
    void clearList();
    void addFolder();
    void openDestinationFolder();
    // Escape: asks, then stops the run.
    void askToStop();
    void convert();
    void chooseDestination();
    void browseOverlayImage();
    void chooseMpeg4();
    void chooseOpenH264();
    void toggleShowErrors();
    void rememberSimultaneous(QAction *item);
    // The checked item of Settings > Simultaneous Conversions.
    int simultaneousConversions() const;
    void pollUpdateCheck();
    void UpdateNotifications1Click();
    // Stops a run without asking and closes (the session is ending).
    void quitWithoutAsking();
    // The update notice, once the check has announced a version.
    UpdateNotice *updateNotice = nullptr;
    // Adds dropped local files and folders in drop order: a folder gives
    // every video file under it (scanned off the UI thread), a file is taken
    // when it is of a video type.
    void dropFiles(const QList<QUrl> &urls);
    // The window program's arguments (what a launcher's %F gives), added as
    // a drop of the same files would add them.
    void addCommandLineFiles(const QStringList &arguments);
    // Adds folders and files as a drop does.
    void addPaths(const QStringList &paths);

    // Takes the remembered options from `store` and keeps them there when
    // the window closes; true when the window's size and place came back.
    bool rememberIn(std::shared_ptr<SettingsStore> store);
    RememberedOptions currentOptions() const;
    void applyOptions(const RememberedOptions &options);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildToolBar();
    void buildMenus();
    void buildCentral();
    void buildRightPanel();
    void buildStatusBar();
    void connectRun();

    void connectKeys();
    void saveRemembered();

    std::unique_ptr<JobListControl> m_jobs;
    FolderScanFeed *m_folderFeed = nullptr;
    std::shared_ptr<SettingsStore> m_store;
    QString m_addFilesFolder;  // where Add Files opened last
    QString m_addFolderFolder; // the folder Add Folder picked last
    BatchRun *m_run = nullptr;
    RunMonitor *m_monitor = nullptr;
    QString m_creationError;
    bool m_creationErrorShown = false;
    bool m_checkStarted = false;
    bool m_quitting = false;
    quint64 m_memoEntry = 0; // the entry whose log logView holds
};
