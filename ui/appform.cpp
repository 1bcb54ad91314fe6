/*
 * Main window of the converter. The constructor builds the tool bar, menus, central widgets and
 * status bar, then wires a job list over jobView, a folder-scan feed, a BatchRun that reads its
 * settings and filter chain through hooks at run time, and a RunMonitor. setUp then reads the
 * program identity and the remembered simultaneous-conversion count, and a one-second timer first
 * starts a background update check and then polls its shared results. Files enter the list from
 * the add dialog, drag and drop, and command-line arguments. BatchRun's signals drive the busy
 * cursor, counters, status text and log view, and closeEvent asks before stopping a running batch
 * unless quitWithoutAsking set m_quitting.
 */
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
#include <QTreeWidget>

#include <algorithm>
#include <system_error>

namespace {

// The window has no current folder a user could know of: a relative path is
// taken from the home folder, and "~" means it too.
QString expandHome(const QString &path)
{
    // "~" becomes the home folder and "~/Videos" becomes home plus "/Videos"; "~name" and every
    // other path, relative ones included, come back unchanged.
    if (path == u'~' || path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setFont(baseFont(11));
    setWindowIcon(QIcon(QStringLiteral(":/icons/ambrell.svg")));
    buildToolBar();
    buildMenus();
    buildCentral();
    buildStatusBar();

    // Needs the widgets built above: the list wraps jobView, the feed reports to scanLabel, and
    // the monitor to runSpeedLabel and runProgress.
    m_jobs = std::make_unique<JobListControl>(jobView);
    m_folderFeed = new FolderScanFeed(*m_jobs, scanLabel, this);
    BatchRun::Hooks hooks;
    // Read only when the run asks, so changes to the destination, profile or menus made before
    // pressing Convert apply. A profile text that fails to parse falls back to a default Profile.
    hooks.settings = [this] {
        RunSettings s;
        s.destination = expandHome(destinationEdit->text());
        s.relativeBase = QDir::homePath();
        s.profile = Profile::parse(profileCombo->currentText()).value_or(Profile());
        s.openH264 = openH264Action->isChecked();
        s.showErrors = showErrorsAction->isChecked();
        s.jobs = simultaneousConversions();
        return s;
    };
    // Reads the member at call time, so filterSource may still be empty here and assigned further
    // down; while empty, the hook gives an empty chain.
    hooks.filterSource = [this] { return filterSource ? filterSource() : FilterChain{}; };
    hooks.showError = [this](const QString &log) {
        ErrorLogDialog box(log, this);
        box.exec();
    };
    m_run = new BatchRun(*m_jobs, hooks, this);
    // The monitor works on the same job list the run uses.
    m_monitor = new RunMonitor(*m_run, {this, m_jobs.get(), runSpeedLabel, runProgress}, this);
    connectRun();

    connect(addFilesButton, &QToolButton::clicked, this, &MainWindow::addFiles);
    connect(feedbackButton, &QToolButton::clicked, this, &MainWindow::onFeedbackButton);
    connect(aboutButton, &QToolButton::clicked, this, &MainWindow::onAboutButton);
    connect(helpButton, &QToolButton::clicked, this, &MainWindow::onHelpButton);
    connect(addFilesAction, &QAction::triggered, this, &MainWindow::onAddFilesAction);
    connect(exitAction, &QAction::triggered, this, &MainWindow::quit);
    connect(onlineHelpAction, &QAction::triggered, this, &MainWindow::openOnlineHelp);
    connect(sendFeedbackAction, &QAction::triggered, this, &MainWindow::showFeedback);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    connect(mpeg4Action, &QAction::triggered, this, &MainWindow::chooseMpeg4);
    connect(openH264Action, &QAction::triggered, this, &MainWindow::chooseOpenH264);
    connect(showErrorsAction, &QAction::triggered, this, &MainWindow::toggleShowErrors);
    connect(simultaneousGroup, &QActionGroup::triggered, this, &MainWindow::rememberSimultaneous);
    connect(openAction, &QAction::triggered, this, &MainWindow::openSelected);
    connect(revealAction, &QAction::triggered, this, &MainWindow::revealSelected);
    connect(showLogAction, &QAction::triggered, this, &MainWindow::showSelectedLogs);
    connect(jobMenu, &QMenu::aboutToShow, this, [this] {
        const QList<quint64> ids = m_jobs->selectedIds();
        // any_of over an empty selection is false, so Show log is enabled only when at least one
        // selected job has a log in the monitor.
        showLogAction->setEnabled(
            std::any_of(ids.begin(), ids.end(), [this](quint64 id) { return m_monitor->log(id); }));
    });
    connect(removeAction, &QAction::triggered, this, &MainWindow::removeSelected);
    connect(selectAllAction, &QAction::triggered, this, &MainWindow::selectAll);
    connectKeys();
    connect(jobView, &QTreeWidget::itemDoubleClicked, this, &MainWindow::onJobDoubleClicked);
    connect(jobView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { jobMenu->popup(jobView->viewport()->mapToGlobal(at)); });
    connect(convertButton, &QPushButton::clicked, this, &MainWindow::convert);
    connect(browseDestinationButton, &QPushButton::clicked, this, &MainWindow::chooseDestination);
    connect(stopButton, &QPushButton::clicked, m_run, &BatchRun::stop);
    // An overlay path has "~" expanded and is resolved against the home folder; an empty one stays
    // empty. The chain builder gets fileExists to test files with.
    filterSource = [this] {
        FilterOptions options = filterOptions();
        if (!options.overlayImageFile.isEmpty())
            options.overlayImageFile =
                resolveFolder(expandHome(options.overlayImageFile), QDir::homePath());
        return buildFilterChain(options, &Platform::fileExists);
    };

    // The first tick starts the update check; later ticks poll it until it finishes.
    updateCheckTimer = new QTimer(this);
    updateCheckTimer->setInterval(1000);
    connect(updateCheckTimer, &QTimer::timeout, this, &MainWindow::pollUpdateCheck);
    updateCheckTimer->start();
    connect(updateNotificationsAction, &QAction::triggered, this,
            &MainWindow::UpdateNotifications1Click);

    // setUp needs the menus and widgets built above.
    setUp();

    // The client area of the layout: 597 by 500 below the menu bar.
    resize(597, 500 + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow()
{
    // The run's process and the scan's thread must end before the list they
    // report to goes away.
    delete m_run;
    // Deleting by hand matters because Qt deletes children only in the QObject base destructor,
    // which runs after the member m_jobs is gone; a deleted child leaves its parent's list, so the
    // base will not delete these again.
    m_run = nullptr;
    delete m_folderFeed;
    m_folderFeed = nullptr;
}

void MainWindow::setUp()
{
    setAcceptDrops(true);
    try {
        // On failure the message is kept and the title, destination and simultaneous choice are
        // left unset; showEvent then shows the message once.
        appIdentity = readIdentity(Platform::programFile());
    } catch (const std::system_error &error) {
        // As the toolkit would: the rest of creation is skipped, the error is
        // shown, and the window still opens.
        m_creationError = QString::fromLocal8Bit(error.code().message().c_str());
        return;
    }
    setWindowTitle(appIdentity.title);
    destinationEdit->setText(Platform::desktopFolder());
    const QList<QAction *> simultaneous = simultaneousGroup->actions();
    // The settings store is keyed by the MD5 hex of the title, so it is the same one
    // rememberSimultaneous writes; 1 is used when nothing is stored.
    const int remembered =
        SettingsStore(md5Hex(appIdentity.title))
            .readInteger(QStringLiteral("Settings"), QStringLiteral("SimultaneousConversions"), 1);
    // A machine with fewer processors than when it was chosen gets them all.
    simultaneous.at(std::clamp(remembered, 1, int(simultaneous.size())) - 1)->setChecked(true);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The toolkit would put the program's name in an empty title bar.
    if (windowTitle().isEmpty())
        Platform::showEmptyCaption(windowHandle());
    // The flag limits the box to the first show; the zero-delay timer defers it until the show
    // completes, so it appears over a visible window.
    if (!m_creationError.isEmpty() && !m_creationErrorShown) {
        m_creationErrorShown = true;
        QTimer::singleShot(0, this, [this] {
            QMessageBox::critical(this, QApplication::applicationName(), m_creationError);
        });
    }
}

void MainWindow::quit()
{
    close();
}

void MainWindow::openOnlineHelp()
{
    openWebAddressOrShow(this, QUrl(Site::helpAddress(Site::host(), appIdentity.product)));
}

void MainWindow::onHelpButton()
{
    // Routed through the action so the button and the menu share one path.
    onlineHelpAction->trigger();
}

void MainWindow::showAbout()
{
    auto *about = new AboutDialog(this); // frees itself when closed
    about->exec();
}

void MainWindow::onAboutButton()
{
    showAbout();
}

void MainWindow::showFeedback()
{
    auto *feedback = new FeedbackDialog(this); // frees itself when closed
    feedback->exec();
}

void MainWindow::onFeedbackButton()
{
    showFeedback();
}

void MainWindow::onAddFilesAction()
{
    addFilesButton->click();
}

void MainWindow::addFiles()
{
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDefaultSuffix(QStringLiteral("mp4"));
    dialog.setNameFilter(addFilesFilter());
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setDirectory(dialogStartFolder(m_addFilesFolder));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The folder is remembered only on accept, and becomes the next dialog's start.
    m_addFilesFolder = dialog.directory().absolutePath();
    for (const QString &path : dialog.selectedFiles())
        addJob(path);
}

void MainWindow::addJob(const QString &path)
{
    m_jobs->add(path);
}

void MainWindow::dropFiles(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        // Non-local URLs are dropped without a message.
        if (!url.isLocalFile())
            continue;
        // From the URL's bytes: a name that is not UTF-8 stays distinct and
        // recognisable instead of decoding into another file's name.
        paths << decodeFileName(
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    addPaths(paths);
}

void MainWindow::addCommandLineFiles(const QStringList &arguments)
{
    QList<QUrl> urls;
    for (const QString &argument : arguments) {
        // A launcher's %U hands over file: URLs; shells and %F give paths.
        if (argument.startsWith(QLatin1String("file:")))
            urls << QUrl(argument);
        else
            urls << QUrl::fromLocalFile(QDir::current().absoluteFilePath(argument));
    }
    dropFiles(urls);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags carrying URLs are accepted; non-local ones are filtered out later in dropFiles.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    dropFiles(event->mimeData()->urls());
    event->acceptProposedAction();
}

void MainWindow::openSelected()
{
    for (const QString &path : m_jobs->selectedPaths()) {
        // Each missing file gets its own warning box, so three missing files give three boxes.
        if (Platform::fileExists(path))
            Platform::openLocalFile(path);
        else
            messageBoxWithCaptions(QStringLiteral("File not found!\r\r") + path,
                                   MessageKind::Warning, {MessageButton::Ok},
                                   QStringLiteral("Warning"), {QStringLiteral("OK")}, this);
    }
}

void MainWindow::onJobDoubleClicked()
{
    openAction->trigger();
}

void MainWindow::revealSelected()
{
    for (const QString &path : m_jobs->selectedPaths())
        Platform::revealInFileManager(path);
}

void MainWindow::showSelectedLogs()
{
    for (const quint64 id : m_jobs->selectedIds())
        m_monitor->showLog(id, m_jobs->item(id)->text(0));
}

void MainWindow::removeSelected()
{
    m_jobs->removeSelected();
}

void MainWindow::selectAll()
{
    m_jobs->selectAll();
}

void MainWindow::clearList()
{
    // The scan is cancelled first, so it cannot add entries to the list after it is cleared.
    m_folderFeed->cancel();
    m_jobs->clear();
}

void MainWindow::convert()
{
    m_run->start();
}

void MainWindow::chooseDestination()
{
    QFileDialog dialog(this, QStringLiteral("Select folder:"), chosenFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Select"));
    if (!chosenFolder.isEmpty())
        dialog.selectFile(chosenFolder);
    // Cancel or an empty selection leaves the destination unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString picked = dialog.selectedFiles().constFirst();
    chosenFolder = picked;
    setDestinationFolder(picked);
}

void MainWindow::setDestinationFolder(const QString &foldername)
{
    // A blank name is ignored, so the previous destination stays.
    if (isBlank(foldername))
        return;
    chosenFolder = foldername;
    destinationEdit->setText(chosenFolder);
}

void MainWindow::browseOverlayImage()
{
    optionsPanel->chooseOverlayImage();
}

FilterOptions MainWindow::filterOptions() const
{
    return optionsPanel->filterOptions();
}

void MainWindow::chooseMpeg4()
{
    mpeg4Action->setChecked(true);
}

void MainWindow::chooseOpenH264()
{
    openH264Action->setChecked(true);
}

void MainWindow::toggleShowErrors()
{
    // QAction toggles itself on trigger; nothing more to do.
}

void MainWindow::rememberSimultaneous(QAction *item)
{
    // Stores the item's data, the conversion count, under the key setUp reads back.
    SettingsStore(md5Hex(appIdentity.title))
        .writeInteger(QStringLiteral("Settings"), QStringLiteral("SimultaneousConversions"),
                      item->data().toInt());
}

int MainWindow::simultaneousConversions() const
{
    const QAction *item = simultaneousGroup->checkedAction();
    // Falls back to one at a time when no item is checked, as after setUp returned early.
    return item ? item->data().toInt() : 1;
}

void MainWindow::connectRun()
{
    connect(m_run, &BatchRun::cannotStart, this, [this](const QString &message) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("ERROR"), message, QMessageBox::Ok,
                        this);
        box.exec();
    });
    connect(m_run, &BatchRun::runStarted, this, [this] {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        convertButton->setEnabled(false);
        runCountLabel->setVisible(true);
        runProgress->setVisible(true);
        stopButton->setVisible(true);
    });
    connect(m_run, &BatchRun::entryStarting, this,
            [this](quint64, const QString &name, int number, int total) {
                statusText->setText(QStringLiteral("Converting ") + name + QStringLiteral("..."));
                // In one-at-a-time mode this handler owns the counter ("file 2 of 5"); with more,
                // countsChanged writes it instead ("3 done of 5, 2 running").
                if (simultaneousConversions() == 1)
                    runCountLabel->setText(QStringLiteral("file %1 of %2").arg(number).arg(total));
            });
    connect(m_run, &BatchRun::countsChanged, this, [this](int done, int total, int running) {
        if (simultaneousConversions() > 1)
            runCountLabel->setText(
                QStringLiteral("%1 done of %2, %3 running").arg(done).arg(total).arg(running));
    });
    // logView follows the entry started last. It takes the entry's bounded log
    // when the entry ends, not every chunk: an encoder's error storm must not
    // pile up in a widget.
    connect(m_run, &BatchRun::logReset, this, [this](quint64 id, const QString &firstLine) {
        m_memoEntry = id;
        logView->setPlainText(firstLine + u'\n');
    });
    connect(m_run, &BatchRun::entryFinished, this, [this](quint64 id) {
        // Only the entry most recently reset fills logView, and only when the monitor holds a log
        // for it.
        if (const BoundedLog *log = m_monitor->log(id); log && id == m_memoEntry)
            logView->setPlainText(log->text());
    });
    connect(m_run, &BatchRun::runFinished, this, [this](bool stopped) {
        convertButton->setEnabled(true);
        // Restores the busy cursor set in runStarted, keeping the two paired.
        QApplication::restoreOverrideCursor();
        statusText->setText(m_monitor->endText(stopped));
        runCountLabel->setVisible(false);
        runProgress->setVisible(false);
        stopButton->setVisible(false);
        QApplication::beep();
    });
}

void MainWindow::pollUpdateCheck()
{
    UpdateCheckResults &results = sharedUpdateCheckResults();
    if (!m_checkStarted) {
        m_checkStarted = true;
        (new UpdateCheck(UpdateCheckEnvironment::system(), results))->start();
        return;
    }
    // An acquire load, so results published by the checker with a matching release store are
    // visible before the other fields are read.
    if (!results.finished.load(std::memory_order_acquire))
        return;
    updateCheckTimer->stop();
    updateNotificationsAction->setVisible(true);
    updateNotificationsAction->setEnabled(true);
    // A stored setting of 0 unchecks the notifications action.
    if (results.showUpdateSetting == 0)
        updateNotificationsAction->setChecked(false);
    // At most one notice is created, however often results are read.
    if (results.updateAvailable && !updateNotice) {
        updateNotice = new UpdateNotice({appIdentity.product, results.latestVersion,
                                         results.downloadUrl, results.replyOverHttps, Site::host()},
                                        this);
    }
}

void MainWindow::UpdateNotifications1Click()
{
    // The action has toggled its own check mark already.
    writeShowUpdate(updateNotificationsAction->isChecked());
}

void MainWindow::quitWithoutAsking()
{
    m_quitting = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // With m_quitting set, a running batch is stopped without asking; otherwise the user is asked,
    // and No, the default, keeps the window open.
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
    // Runs on every accepted close, whether or not a batch was running.
    saveRemembered();
    event->accept();
}
