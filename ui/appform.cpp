#include "ui/appform.h"

#include "convert/droppedfiles.h"
#include "convert/outputnaming.h"
#include "core/filenametext.h"
#include "core/identity.h"
#include "core/site.h"
#include "core/textutil.h"
#include "online/helpers.h"
#include "online/settingsstore.h"
#include "online/updatecheck.h"
#include "platform/desktop.h"
#include "platform/programpaths.h"
#include "platform/windowcaption.h"
#include "ui/about.h"
#include "ui/dialogfolder.h"
#include "ui/errorlogdialog.h"
#include "ui/feedback.h"
#include "ui/folderscanfeed.h"
#include "ui/fonts.h"
#include "ui/messagedialog.h"
#include "ui/newversion.h"
#include "ui/openaddress.h"
#include "ui/optionspanel.h"
#include "ui/runmonitor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <system_error>

namespace {

// The window has no current folder a user could know of: a relative path is
// taken from the home folder, and "~" means it too.
QString expandHome(const QString &path)
{
    if (path == u'~' || path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

} // namespace

QString GetSpecialFolderPath(int Csidl)
{
    return Csidl == CSIDL_DESKTOP ? Platform::desktopFolder() : QString();
}

TAppForm::TAppForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("AppForm"));
    setFont(baseFont(11));
    setWindowIcon(QIcon(QStringLiteral(":/icons/ambrell.svg")));
    buildToolBar();
    buildMenus();
    buildCentral();
    buildStatusBar();

    m_jobs = std::make_unique<JobListControl>(ListView1);
    m_folderFeed = new FolderScanFeed(*m_jobs, ScanLabel, this);
    BatchRun::Hooks hooks;
    hooks.settings = [this] {
        RunSettings s;
        s.destination = expandHome(Edit1->text());
        s.relativeBase = QDir::homePath();
        s.profile = ComboBox1->currentText();
        s.openH264 = OpenH2641->isChecked();
        s.showErrors = ShowErrors1->isChecked();
        s.jobs = SimultaneousConversions();
        return s;
    };
    hooks.filterSource = [this] { return FilterSource ? FilterSource() : TFilterChain{}; };
    hooks.showError = [this](const QString &log) {
        ErrorLogDialog box(log, this);
        box.exec();
    };
    m_run = new BatchRun(*m_jobs, hooks, this);
    m_monitor = new RunMonitor(*m_run, {this, m_jobs.get(), RunSpeedLabel, RunProgress}, this);
    connectRun();

    connect(ToolButton3, &QToolButton::clicked, this, &TAppForm::ToolButton3Click);
    connect(ToolButton1, &QToolButton::clicked, this, &TAppForm::ToolButton1Click);
    connect(ToolButton7, &QToolButton::clicked, this, &TAppForm::ToolButton7Click);
    connect(ToolButton2, &QToolButton::clicked, this, &TAppForm::ToolButton2Click);
    connect(AddFile1, &QAction::triggered, this, &TAppForm::AddFile1Click);
    connect(Exit1, &QAction::triggered, this, &TAppForm::Exit1Click);
    connect(Help2, &QAction::triggered, this, &TAppForm::Help2Click);
    connect(SendFeedback1, &QAction::triggered, this, &TAppForm::SendFeedback1Click);
    connect(About1, &QAction::triggered, this, &TAppForm::About1Click);
    connect(Mpeg41, &QAction::triggered, this, &TAppForm::Mpeg41Click);
    connect(OpenH2641, &QAction::triggered, this, &TAppForm::OpenH2641Click);
    connect(ShowErrors1, &QAction::triggered, this, &TAppForm::ShowErrors1Click);
    connect(SimultaneousGroup, &QActionGroup::triggered, this,
            &TAppForm::SimultaneousConversions1Click);
    connect(Open1, &QAction::triggered, this, &TAppForm::Open1Click);
    connect(ShowinExplorer1, &QAction::triggered, this, &TAppForm::ShowinExplorer1Click);
    connect(ShowLog1, &QAction::triggered, this, &TAppForm::ShowLog1Click);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        const QList<quint64> ids = m_jobs->selectedIds();
        ShowLog1->setEnabled(
            std::any_of(ids.begin(), ids.end(), [this](quint64 id) { return m_monitor->log(id); }));
    });
    connect(RemovefromList1, &QAction::triggered, this, &TAppForm::RemovefromList1Click);
    connect(SelectAll1, &QAction::triggered, this, &TAppForm::SelectAll1Click);
    connectKeys();
    connect(ListView1, &QTreeView::doubleClicked, this, &TAppForm::ListView1DblClick);
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at));
    });
    connect(Button1, &QPushButton::clicked, this, &TAppForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TAppForm::Button2Click);
    connect(Options->Button3, &QPushButton::clicked, this, &TAppForm::Button3Click);
    connect(StopButton, &QPushButton::clicked, m_run, &BatchRun::stop);
    FilterSource = [this] {
        TFilterOptions options = ReadFilterOptions();
        if (!options.OverlayImageFile.isEmpty())
            options.OverlayImageFile =
                ResolveFolder(expandHome(options.OverlayImageFile), QDir::homePath());
        return BuildFilterChain(options, &Platform::fileExists);
    };

    TimerChecker = new QTimer(this);
    TimerChecker->setInterval(1000);
    connect(TimerChecker, &QTimer::timeout, this, &TAppForm::TimerCheckerTimer);
    TimerChecker->start();
    connect(UpdateNotifications1, &QAction::triggered, this, &TAppForm::UpdateNotifications1Click);

    FormCreate();

    // The client area of the layout: 597 by 500 below the menu bar.
    resize(597, 500 + menuBar()->sizeHint().height());
}

TAppForm::~TAppForm()
{
    // The run's process and the scan's thread must end before the list they
    // report to goes away.
    delete m_run;
    m_run = nullptr;
    delete m_folderFeed;
    m_folderFeed = nullptr;
}

void TAppForm::FormCreate()
{
    setAcceptDrops(true);
    try {
        AppIdentity = readIdentity(Platform::programFile());
    } catch (const std::system_error &error) {
        // As the toolkit would: the rest of creation is skipped, the error is
        // shown, and the window still opens.
        m_creationError = QString::fromLocal8Bit(error.code().message().c_str());
        return;
    }
    setWindowTitle(AppIdentity.Title);
    Edit1->setText(GetSpecialFolderPath(CSIDL_DESKTOP));
    const QList<QAction *> simultaneous = SimultaneousGroup->actions();
    const int remembered =
        TSettingsStore(MD5Hex(AppIdentity.Title))
            .ReadInteger(QStringLiteral("Settings"), QStringLiteral("SimultaneousConversions"), 1);
    // A machine with fewer processors than when it was chosen gets them all.
    simultaneous.at(std::clamp(remembered, 1, int(simultaneous.size())) - 1)->setChecked(true);
}

void TAppForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The toolkit would put the program's name in an empty title bar.
    if (windowTitle().isEmpty())
        Platform::showEmptyCaption(windowHandle());
    if (!m_creationError.isEmpty() && !m_creationErrorShown) {
        m_creationErrorShown = true;
        QTimer::singleShot(0, this, [this] {
            QMessageBox::critical(this, QApplication::applicationName(), m_creationError);
        });
    }
}

void TAppForm::Exit1Click()
{
    close();
}

void TAppForm::Help2Click()
{
    openWebAddressOrShow(this, QUrl(Site::helpAddress(Site::host(), AppIdentity.Product)));
}

void TAppForm::ToolButton2Click()
{
    Help2->trigger();
}

void TAppForm::About1Click()
{
    auto *about = new TAboutBox(this); // frees itself when closed
    about->exec();
}

void TAppForm::ToolButton7Click()
{
    About1Click();
}

void TAppForm::SendFeedback1Click()
{
    auto *feedback = new TFeedbackForm(this); // frees itself when closed
    feedback->exec();
}

void TAppForm::ToolButton1Click()
{
    SendFeedback1Click();
}

void TAppForm::AddFile1Click()
{
    ToolButton3->click();
}

void TAppForm::ToolButton3Click()
{
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDefaultSuffix(QStringLiteral("mp4"));
    dialog.setNameFilter(addFilesFilter());
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setDirectory(dialogStartFolder(m_addFilesFolder));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_addFilesFolder = dialog.directory().absolutePath();
    for (const QString &path : dialog.selectedFiles())
        Ekle(path, QStringLiteral("File"));
}

void TAppForm::Ekle(const QString &isim, const QString &tip)
{
    Q_UNUSED(tip)
    m_jobs->add(isim);
}

void TAppForm::DropFiles(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        // From the URL's bytes: a name that is not UTF-8 stays distinct and
        // recognisable instead of decoding into another file's name.
        paths << decodeFileName(
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    AddPaths(paths);
}

void TAppForm::DropCommandLineFiles(const QStringList &arguments)
{
    QList<QUrl> urls;
    for (const QString &argument : arguments) {
        // A launcher's %U hands over file: URLs; shells and %F give paths.
        if (argument.startsWith(QLatin1String("file:")))
            urls << QUrl(argument);
        else
            urls << QUrl::fromLocalFile(QDir::current().absoluteFilePath(argument));
    }
    DropFiles(urls);
}

void TAppForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TAppForm::dropEvent(QDropEvent *event)
{
    DropFiles(event->mimeData()->urls());
    event->acceptProposedAction();
}

void TAppForm::Open1Click()
{
    for (const QString &path : m_jobs->selectedPaths()) {
        if (Platform::fileExists(path))
            Platform::openLocalFile(path);
        else
            MessageDlgWithCaptions(QStringLiteral("File not found!\r\r") + path, mtWarning, {mbOK},
                                   QStringLiteral("Warning"), {QStringLiteral("OK")}, this);
    }
}

void TAppForm::ListView1DblClick()
{
    Open1->trigger();
}

void TAppForm::ShowinExplorer1Click()
{
    for (const QString &path : m_jobs->selectedPaths())
        Platform::revealInFileManager(path);
}

void TAppForm::ShowLog1Click()
{
    for (const quint64 id : m_jobs->selectedIds())
        m_monitor->showLog(id, m_jobs->path(id));
}

void TAppForm::RemovefromList1Click()
{
    m_jobs->removeSelected();
}

void TAppForm::SelectAll1Click()
{
    m_jobs->selectAll();
}

void TAppForm::ClearList1Click()
{
    m_folderFeed->cancel();
    m_jobs->clear();
}

void TAppForm::Button1Click()
{
    m_run->start();
}

void TAppForm::Button2Click()
{
    QFileDialog dialog(this, QStringLiteral("Select folder:"), ChosenFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Select"));
    if (!ChosenFolder.isEmpty())
        dialog.selectFile(ChosenFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString picked = dialog.selectedFiles().constFirst();
    ChosenFolder = picked;
    AddMyFolder(picked);
}

void TAppForm::AddMyFolder(const QString &foldername)
{
    if (isBlank(foldername))
        return;
    ChosenFolder = foldername;
    Edit1->setText(ChosenFolder);
}

void TAppForm::Button3Click()
{
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setNameFilter(
        QStringLiteral("Image Files (*.png *.jpg *.jpeg *.bmp *.gif);;All Files (*)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Options->Edit3->setText(dialog.selectedFiles().constFirst());
}

TFilterOptions TAppForm::ReadFilterOptions() const
{
    return Options->ReadFilterOptions();
}

void TAppForm::Mpeg41Click()
{
    Mpeg41->setChecked(true);
}

void TAppForm::OpenH2641Click()
{
    OpenH2641->setChecked(true);
}

void TAppForm::ShowErrors1Click()
{
    // QAction toggles itself on trigger; nothing more to do.
}

void TAppForm::SimultaneousConversions1Click(QAction *item)
{
    TSettingsStore(MD5Hex(AppIdentity.Title))
        .WriteInteger(QStringLiteral("Settings"), QStringLiteral("SimultaneousConversions"),
                      item->data().toInt());
}

int TAppForm::SimultaneousConversions() const
{
    const QAction *item = SimultaneousGroup->checkedAction();
    return item ? item->data().toInt() : 1;
}

void TAppForm::connectRun()
{
    connect(m_run, &BatchRun::cannotStart, this, [this](const QString &message) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("ERROR"), message, QMessageBox::Ok,
                        this);
        box.exec();
    });
    connect(m_run, &BatchRun::runStarted, this, [this] {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        Button1->setEnabled(false);
        RunCountLabel->setVisible(true);
        RunProgress->setVisible(true);
        StopButton->setVisible(true);
    });
    connect(m_run, &BatchRun::entryStarting, this,
            [this](quint64, const QString &name, int number, int total) {
                StatusPanel0->setText(QStringLiteral("Converting ") + name + QStringLiteral("..."));
                if (SimultaneousConversions() == 1)
                    RunCountLabel->setText(QStringLiteral("file %1 of %2").arg(number).arg(total));
            });
    connect(m_run, &BatchRun::countsChanged, this, [this](int done, int total, int running) {
        if (SimultaneousConversions() > 1)
            RunCountLabel->setText(
                QStringLiteral("%1 done of %2, %3 running").arg(done).arg(total).arg(running));
    });
    // Memo1 follows the entry started last. It takes the entry's bounded log
    // when the entry ends, not every chunk: an encoder's error storm must not
    // pile up in a widget.
    connect(m_run, &BatchRun::logReset, this, [this](quint64 id, const QString &firstLine) {
        m_memoEntry = id;
        Memo1->setPlainText(firstLine + u'\n');
    });
    connect(m_run, &BatchRun::entryFinished, this, [this](quint64 id) {
        if (const BoundedLog *log = m_monitor->log(id); log && id == m_memoEntry)
            Memo1->setPlainText(log->text());
    });
    connect(m_run, &BatchRun::runFinished, this, [this](bool stopped) {
        Button1->setEnabled(true);
        QApplication::restoreOverrideCursor();
        StatusPanel0->setText(m_monitor->endText(stopped));
        RunCountLabel->setVisible(false);
        RunProgress->setVisible(false);
        StopButton->setVisible(false);
        QApplication::beep();
    });
}

void TAppForm::TimerCheckerTimer()
{
    TUpdateCheckResults &results = UpdateCheckResults();
    if (!m_checkStarted) {
        m_checkStarted = true;
        (new TChecker(TCheckEnvironment::system(), results))->start();
        return;
    }
    if (!results.CheckFinished.load(std::memory_order_acquire))
        return;
    TimerChecker->stop();
    UpdateNotifications1->setVisible(true);
    UpdateNotifications1->setEnabled(true);
    if (results.ShowUpdateSetting == 0)
        UpdateNotifications1->setChecked(false);
    if (results.UpdateAvailable && !NewVer) {
        NewVer = new TNewVer({AppIdentity.Product, results.LatestVersion, results.DownloadURL,
                              results.ReplyOverHttps, Site::host()},
                             this);
    }
}

void TAppForm::UpdateNotifications1Click()
{
    // The action has toggled its own check mark already.
    WriteShowUpdate(UpdateNotifications1->isChecked());
}

void TAppForm::QuitWithoutAsking()
{
    m_quitting = true;
    close();
}

void TAppForm::closeEvent(QCloseEvent *event)
{
    if (m_run->isRunning() && m_quitting) {
        m_run->stopNow();
    } else if (m_run->isRunning()) {
        const auto answer = QMessageBox::question(
            this, windowTitle(), QStringLiteral("A conversion is running. Stop it and quit?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        m_run->stopNow();
    }
    saveRemembered();
    event->accept();
}
