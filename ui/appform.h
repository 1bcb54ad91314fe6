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
class QTreeView;
class QWidget;
class TOptionsPanel;
class RunMonitor;
class TNewVer;
class TSettingsStore;
class FolderScanFeed;
struct RememberedOptions;

// CSIDL_DESKTOP
inline constexpr int CSIDL_DESKTOP = 0;
// The file-system path of a shell folder; only the desktop is known here.
QString GetSpecialFolderPath(int Csidl);

// The main window. Controls and handlers keep their designer names so each
// can be traced to its behaviour.
class TAppForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TAppForm(QWidget *parent = nullptr);
    ~TAppForm() override;
    Q_DISABLE_COPY_MOVE(TAppForm)

    void Ekle(const QString &isim, const QString &tip);
    void AddMyFolder(const QString &foldername);
    TFilterOptions ReadFilterOptions() const;

    // The folder last picked with the destination chooser.
    QString ChosenFolder;
    // The run's source of filter texts, called once per file.
    std::function<TFilterChain()> FilterSource;

    JobListControl &jobList() { return *m_jobs; }
    FolderScanFeed &folderScan() { return *m_folderFeed; }
    BatchRun &batchRun() { return *m_run; }
    RunMonitor &runMonitor() { return *m_monitor; }
    // The error from reading the identity at creation, if any.
    QString creationError() const { return m_creationError; }

    // Tool bar
    QToolBar *ToolBar1 = nullptr;
    QToolButton *ToolButton3 = nullptr;
    QAction *ToolButton5 = nullptr;
    QToolButton *ToolButton1 = nullptr;
    QToolButton *ToolButton7 = nullptr;
    QToolButton *ToolButton2 = nullptr;
    // Menus
    QMenu *File1 = nullptr;
    QAction *AddFile1 = nullptr;
    QAction *AddFolder1 = nullptr; // also in PopupMenu1
    QAction *OpenDestinationFolder1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *Settings1 = nullptr;
    QMenu *Encoder1 = nullptr;
    QActionGroup *EncoderGroup = nullptr;
    QAction *Mpeg41 = nullptr;
    QAction *OpenH2641 = nullptr;
    QMenu *SimultaneousConversions1 = nullptr;
    QActionGroup *SimultaneousGroup = nullptr; // items "1" … number of processors
    QAction *ShowErrors1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Help2 = nullptr;
    QAction *N2 = nullptr;
    QAction *UpdateNotifications1 = nullptr;
    QAction *UpdateNotificationsBar = nullptr;
    QAction *SendFeedback1 = nullptr;
    QAction *About1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *ShowinExplorer1 = nullptr;
    QAction *ShowLog1 = nullptr;
    QAction *N3 = nullptr;
    QAction *RemovefromList1 = nullptr;
    QAction *SelectAll1 = nullptr;
    QAction *ClearList1 = nullptr;
    // Keys without a menu item: Ctrl+Return converts, Escape stops a run.
    QAction *ConvertAction = nullptr;
    QAction *StopAction = nullptr;
    // Regions
    QWidget *Panel2 = nullptr;
    QWidget *Panel3 = nullptr;
    QWidget *Panel4 = nullptr;
    QTreeView *ListView1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    TOptionsPanel *Options = nullptr; // the eight filter tabs
    QStatusBar *StatusBar1 = nullptr;
    QLabel *StatusPanel0 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    // Right-hand panel
    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Button2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    // Run progress in the status bar
    QLabel *ScanLabel = nullptr; // folder scan progress
    QLabel *RunCountLabel = nullptr;
    QLabel *RunSpeedLabel = nullptr;
    QProgressBar *RunProgress = nullptr;
    QPushButton *StopButton = nullptr;
    QTimer *TimerChecker = nullptr;

    // Handlers
    void FormCreate();
    void Exit1Click();
    void Help2Click();
    void ToolButton2Click();
    void About1Click();
    void ToolButton7Click();
    void SendFeedback1Click();
    void ToolButton1Click();
    void AddFile1Click();
    void ToolButton3Click();
    void Open1Click();
    void ListView1DblClick();
    void ShowinExplorer1Click();
    void ShowLog1Click();
    void RemovefromList1Click();
    void SelectAll1Click();
    void ClearList1Click();
    void AddFolder1Click();
    void OpenDestinationFolder1Click();
    // Escape: asks, then stops the run.
    void StopActionTriggered();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Mpeg41Click();
    void OpenH2641Click();
    void ShowErrors1Click();
    void SimultaneousConversions1Click(QAction *item);
    // The checked item of Settings > Simultaneous Conversions.
    int SimultaneousConversions() const;
    void TimerCheckerTimer();
    void UpdateNotifications1Click();
    // Stops a run without asking and closes (the session is ending).
    void QuitWithoutAsking();
    // The update notice, once the check has announced a version.
    TNewVer *NewVer = nullptr;
    // Adds dropped local files and folders in drop order: a folder gives
    // every video file under it (scanned off the UI thread), a file is taken
    // when it is of a video type.
    void DropFiles(const QList<QUrl> &urls);
    // The window program's arguments (what a launcher's %F gives), added as
    // a drop of the same files would add them.
    void DropCommandLineFiles(const QStringList &arguments);
    // Adds folders and files as a drop does.
    void AddPaths(const QStringList &paths);

    // Takes the remembered options from `store` and keeps them there when
    // the window closes; true when the window's size and place came back.
    bool RememberIn(std::shared_ptr<TSettingsStore> store);
    RememberedOptions CurrentOptions() const;
    void ApplyOptions(const RememberedOptions &options);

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
    std::shared_ptr<TSettingsStore> m_store;
    QString m_addFilesFolder;  // where Add Files opened last
    QString m_addFolderFolder; // the folder Add Folder picked last
    BatchRun *m_run = nullptr;
    RunMonitor *m_monitor = nullptr;
    QString m_creationError;
    bool m_creationErrorShown = false;
    bool m_checkStarted = false;
    bool m_quitting = false;
    quint64 m_memoEntry = 0; // the entry whose log Memo1 holds
};
