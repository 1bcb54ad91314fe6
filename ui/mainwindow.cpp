/*
 * Builds the main window in a fixed order: the actions and menus, then the central widgets, then
 * the run and the parts that watch, keep or feed it, then their connections, the delayed saving of
 * options and the tab order. Later steps take references to parts made by earlier ones, so the
 * order of the constructor's calls cannot change freely. Options flow two ways: currentOptions
 * gathers them from the run panel, the actions and the filter tabs into a RememberedOptions that
 * m_memory saves, and applyOptions pushes one back into those widgets. closeEvent decides whether
 * the window may close during a run and, once it may, stops the run and writes the options and the
 * job list.
 */
#include "ui/mainwindow.h"

#include "convert/run/batchrun.h"
#include "online/settingsstore.h"
#include "platform/programpaths.h"
#include "platform/windowcaption.h"
#include "ui/destinationchooser.h"
#include "ui/encoderavailability.h"
#include "ui/errorlogdialog.h"
#include "ui/finishnotice.h"
#include "ui/folderscanfeed.h"
#include "ui/fonts.h"
#include "ui/helpactions.h"
#include "ui/jobcommands.h"
#include "ui/joblistcontrol.h"
#include "ui/joblistkeeper.h"
#include "ui/jobmenuwiring.h"
#include "ui/jobview.h"
#include "ui/noticebar.h"
#include "ui/optionspanel.h"
#include "ui/outputpresets.h"
#include "ui/presetbox.h"
#include "ui/previewopener.h"
#include "ui/restorebar.h"
#include "ui/runmonitor.h"
#include "ui/runpanel.h"
#include "ui/runquestion.h"
#include "ui/runstatusbar.h"
#include "ui/updatewatch.h"
#include "ui/whenfinished.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

MainWindow::MainWindow(const LoadedIdentity &identity, OptionsPanel::Sheets sheets,
                       QWidget *parent)
    : QMainWindow(parent), m_identity(identity), m_sheets(sheets)
{
    setObjectName(QStringLiteral("MainWindow"));
    setFont(baseFont(11));
    // Drawn from SVG through a plugin: not before the window is first shown.
    QTimer::singleShot(0, this,
                       [this] { setWindowIcon(QIcon(QStringLiteral(":/icons/ambrell.svg"))); });
    setAcceptDrops(true);
    // Made before the central widgets: buildCentral passes m_actions to the run panel and adds its
    // Remove action to the job view.
    m_actions = buildMainActions(*this);
    setCentralWidget(buildCentral());
    m_statusBar = new RunStatusBar(statusBar());

    // The order matters: buildRunParts reads the widgets, bars and status-bar labels made above;
    // connectActions uses m_commands and m_monitor from it; setReadingOrder needs m_presets.
    buildRunParts();
    connectActions();
    saveOptionsOnChange();
    setReadingOrder();

    // As the toolkit would on a failed creation: the rest is skipped, the
    // error is shown once the window is, and the window still opens.
    if (m_identity.error.isEmpty()) {
        // With an error, the title stays empty, so showEvent keeps the caption blank, and the
        // destination stays empty too.
        setWindowTitle(m_identity.identity.title);
        m_runPanel->destination().setText(Platform::desktopFolder());
    }

    // The client area of the layout: 597 by 500 below the menu bar.
    resize(597, 500 + menuBar()->sizeHint().height());
}

// m_keeper, m_run and m_folderFeed are deleted by hand, in this order, while m_jobs still exists:
// m_jobs, a member, is destroyed right after this body, and the window's remaining children only
// later, in the base-class destructor.
MainWindow::~MainWindow()
{
    // It reads the run and the list when it writes.
    delete m_keeper;
    m_keeper = nullptr;
    // The run's process and the scan's thread must end before the list they
    // report to goes away.
    delete m_run;
    m_run = nullptr;
    delete m_folderFeed;
    m_folderFeed = nullptr;
}

void MainWindow::buildRunParts()
{
    m_jobs = std::make_unique<JobListControl>(m_jobView);
    m_folderFeed = new FolderScanFeed(*m_jobs, m_statusBar->scanLabel(), this);
    BatchRun::Hooks hooks;
    // The hooks read the run panel each time they are called, so the run gets the settings current
    // at that moment, not those at construction.
    hooks.settings = [this] { return m_runPanel->runSettings(); };
    hooks.filterOptions = [this] { return m_runPanel->filterOptions(); };
    m_run = new BatchRun(m_jobs->model(), hooks, this);
    // The log dialog is modal: resume() is called only once the user has closed it.
    connect(m_run, &BatchRun::errorToShow, this, [this](quint64, const QString &log) {
        ErrorLogDialog box(log, this);
        box.exec();
        m_run->resume();
    });
    m_monitor = new RunMonitor(
        *m_run, {this, m_jobs.get(), m_statusBar->speedLabel(), m_statusBar->progressBar()}, this);
    // Passed as a callback so the status bar reads the Simultaneous Conversions choice whenever it
    // needs it.
    m_statusBar->watch(*m_run, *m_monitor, m_logView,
                       [this] { return m_actions.simultaneousConversions(); });
    m_runPanel->attach(*m_run);
    // Kept by no member: the window owns it as its parent.
    new PreviewOpener(
        {this, m_actions.preview, *m_jobs, m_jobView, *m_runPanel, *m_options, *m_run, m_actions},
        this);
    new EncoderAvailability(m_actions.encoderMenu, m_actions.openH264, *m_run);
    m_commands = new JobListCommands(this, *m_jobs, *m_folderFeed, *m_monitor);
    m_updateWatch = new UpdateWatch(m_identity.identity, m_actions.updateNotifications, this);
    m_keeper = new JobListKeeper(
        {m_jobs->model(), *m_run, *m_restoreBar, [this](const QString &line) { appendLog(line); },
         m_identity.identity.versionText,
         [this] { return OptionsMemory::runChoices(currentOptions()); },
         [this](const RunChoiceTexts &choices) {
             // Only the run choices are swapped in; the rest of the current options go back
             // unchanged.
             applyOptions(OptionsMemory::withRunChoices(currentOptions(), choices));
         }},
        this);
    m_whenFinished = new WhenFinished(m_actions, *m_finishNotice, *m_run, this);
    m_presets = new OutputPresets(
        {this, m_actions, *m_runPanel, *m_options, *m_jobs, *m_noticeBar, m_memory}, this);
}

// Through the window in reading order: the list, the right-hand panel, then
// the filter tabs.
void MainWindow::setReadingOrder()
{
    // Each call puts the second widget right after the first; the chain ends at the filter tabs,
    // looked up by type under the central widget.
    setTabOrder(m_jobView, m_presets->presetBox().combo());
    setTabOrder(m_presets->presetBox().combo(), m_presets->presetBox().menuButton());
    setTabOrder(m_presets->presetBox().menuButton(), m_runPanel->profileCombo());
    setTabOrder(m_runPanel->profileCombo(), m_runPanel->qualityCombo());
    setTabOrder(m_runPanel->qualityCombo(), m_runPanel->destination().button());
    setTabOrder(m_runPanel->destination().button(), m_runPanel->destination().edit());
    setTabOrder(m_runPanel->destination().edit(), m_runPanel->convertButton());
    setTabOrder(m_runPanel->convertButton(), m_runPanel->previewButton());
    setTabOrder(m_runPanel->previewButton(), centralWidget()->findChild<QTabWidget *>());
}

QWidget *MainWindow::buildCentral()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *mainRow = new QWidget(central);
    auto *row = new QHBoxLayout(mainRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Added before the main row, so the restore, notice and finish bars sit above it, in this
    // order.
    m_restoreBar = new RestoreBar(central);
    column->addWidget(m_restoreBar);
    m_noticeBar = new NoticeBar(central);
    column->addWidget(m_noticeBar);
    m_finishNotice = new FinishNotice(central);
    column->addWidget(m_finishNotice);
    m_jobView = buildJobView(mainRow);
    // Added to the view so that the Remove key works while the list has focus, not only from the
    // context menu.
    m_jobView->addAction(m_actions.remove);
    // Stretch 1: the list takes whatever width the run panel leaves.
    row->addWidget(m_jobView, 1);

    auto *filterTabs = new QTabWidget(central);
    filterTabs->setObjectName(QStringLiteral("filterTabs"));
    filterTabs->setAccessibleName(tr("Filters"));
    // 176 where there is room; down to what the tallest tab holds where there
    // is not (a small screen at 200 %).
    filterTabs->setMaximumHeight(176);
    // Eight captions must fit the 597-pixel window.
    filterTabs->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 4px 6px; border: 1px solid palette(mid); border-bottom: none;"
        " background: palette(button); margin-right: 1px; }"
        "QTabBar::tab:selected { background: palette(base); }"));
    // m_sheets decides whether the tabs after the first are made now or later by completeSheets,
    // which showEvent queues.
    m_options = new OptionsPanel(filterTabs, m_sheets);

    m_runPanel = new RunPanel(m_actions, *m_options, mainRow);
    row->addWidget(m_runPanel);
    column->addWidget(mainRow, 1);
    // A share of the room, so that the tabs reach their 176 before the list grows.
    column->addWidget(filterTabs, 1);

    m_logView = new QPlainTextEdit(central);
    m_logView->setObjectName(QStringLiteral("logView"));
    m_logView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_logView->setFixedHeight(90);
    m_logView->setVisible(false);
    column->addWidget(m_logView);
    return central;
}

void MainWindow::connectActions()
{
    const MainActions &a = m_actions;
    wireJobMenu(this, a, *m_commands, *m_jobs, m_jobView, *m_run);

    connect(a.openDestination, &QAction::triggered, this,
            [this] { m_runPanel->destination().openFolder(); });
    connect(m_monitor, &RunMonitor::openFolderChosen, this,
            [this] { m_runPanel->destination().openFolder(); });
    connect(m_monitor, &RunMonitor::showFailedChosen, this, [this] {
        m_jobs->selectInState(JobState::Error);
        // showNormal only for a minimized window, so a maximized one keeps its size; raise and
        // activateWindow then bring it to the front.
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    });
    connect(a.exit, &QAction::triggered, this, &QWidget::close);
    // Each option the window memory keeps is written to it as soon as it is picked, Text options
    // as words and the others as a number, without the 200 ms timer below.
    for (const RunOption &option : runOptions()) {
        if (!WindowMemory::keeps(option))
            continue;
        if (option.kind == RunOption::Kind::Text)
            a.onTextChosen(option.id, this, [this, &option](const QString &words) {
                m_memory.setText(option, words);
            });
        else
            a.onChosen(option.id, this,
                       [this, &option](int value) { m_memory.setValue(option, value); });
    }
    new HelpActions(m_identity.identity, a, this);
}

void MainWindow::saveOptionsOnChange()
{
    // Written as soon as chosen, so that a crash keeps them; a burst of
    // changes (a slider dragged, a name typed) is written once.
    auto *pause = new QTimer(this);
    // Every change restarts one single-shot 200 ms timer: changes at 0, 50 and 100 ms each restart
    // it, and it fires once, at 300 ms.
    pause->setSingleShot(true);
    pause->setInterval(200);
    connect(pause, &QTimer::timeout, this, [this] { m_memory.save(currentOptions()); });
    const auto changed = [pause] { pause->start(); };
    // pause is the context, so these connections end with the timer.
    connect(m_runPanel->profileCombo(), &QComboBox::currentIndexChanged, pause, changed);
    connect(m_runPanel->qualityCombo(), &QComboBox::currentIndexChanged, pause, changed);
    connect(m_runPanel->destination().edit(), &QLineEdit::textChanged, pause, changed);
    connect(m_options, &OptionsPanel::optionsChanged, pause, changed);
    connect(m_actions.openH264, &QAction::toggled, pause, changed);
    connect(m_actions.showErrors, &QAction::toggled, pause, changed);
}

void MainWindow::addJob(const QString &path)
{
    m_commands->addJob(path);
}

void MainWindow::addPaths(const QStringList &paths)
{
    m_commands->addPaths(paths);
}

void MainWindow::dropFiles(const QList<QUrl> &urls)
{
    m_commands->dropUrls(urls);
}

void MainWindow::addCommandLineFiles(const QStringList &arguments)
{
    m_commands->addCommandLineFiles(arguments);
}

void MainWindow::setDestinationFolder(const QString &folder)
{
    m_runPanel->destination().setFolder(folder);
}

bool MainWindow::rememberIn(std::shared_ptr<SettingsStore> store)
{
    // The store's problem is logged, yet the store is still handed over.
    if (store && !store->problem().isEmpty())
        appendLog(store->problem());
    m_memory.setStore(std::move(store));
    // Without a store, nothing is applied and false is returned.
    if (!m_memory.hasStore())
        return false;
    for (const RunOption &option : runOptions()) {
        // Simultaneous is left as it is when the identity failed to load.
        if (!WindowMemory::keeps(option) ||
            (option.id == RunOptionId::Simultaneous && !m_identity.error.isEmpty()))
            continue;
        if (option.kind == RunOption::Kind::Text)
            m_actions.setTextValue(option.id, m_memory.text(option));
        else
            m_actions.setValue(option.id, m_memory.value(option));
    }
    // The menu options are set first; the rest come through applyOptions.
    const RememberedOptions options = m_memory.load();
    applyOptions(options);
    // An empty geometry is never passed on; otherwise the result is what restoreGeometry reports.
    return !options.windowGeometry.isEmpty() && restoreGeometry(options.windowGeometry);
}

RememberedOptions MainWindow::currentOptions() const
{
    RememberedOptions o;
    o.profile = m_runPanel->profile();
    o.quality = m_runPanel->quality();
    o.targetBytes = m_runPanel->targetBytes();
    o.destination = m_runPanel->destination().text();
    o.openH264 = m_actions.openH264->isChecked();
    o.showErrors = m_actions.showErrors->isChecked();
    o.filters = filterOptions();
    // The geometry is taken on each call, so every delayed save also records the size and place.
    o.windowGeometry = saveGeometry();
    o.addFilesFolder = m_commands->addFilesFolder();
    o.addFolderFolder = m_commands->addFolderFolder();
    o.chosenFolder = m_runPanel->destination().chosenFolder();
    o.namePattern = m_runPanel->namePattern();
    return o;
}

void MainWindow::applyOptions(const RememberedOptions &o)
{
    m_runPanel->setProfile(o.profile);
    m_runPanel->setTargetBytes(o.targetBytes);
    m_runPanel->setQuality(o.quality);
    // An empty remembered destination keeps what is there, such as the desktop folder set in the
    // constructor.
    if (!o.destination.isEmpty())
        m_runPanel->destination().setText(o.destination);
    (o.openH264 ? m_actions.openH264 : m_actions.mpeg4)->setChecked(true);
    m_actions.showErrors->setChecked(o.showErrors);
    m_options->setFilterOptions(o.filters);
    m_commands->setDialogFolders(o.addFilesFolder, o.addFolderFolder);
    m_runPanel->destination().setChosenFolder(o.chosenFolder);
    m_runPanel->setNamePattern(o.namePattern);
}

FilterOptions MainWindow::filterOptions() const
{
    return m_options->filterOptions();
}

int MainWindow::simultaneousConversions() const
{
    return m_actions.simultaneousConversions();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Drags without URLs are refused, so dropEvent only sees ones that carry them.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    dropFiles(event->mimeData()->urls());
    event->acceptProposedAction();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Once the window is mapped: before, they would hold it up.
    QTimer::singleShot(0, m_options, &OptionsPanel::completeSheets);
    // The toolkit would put the program's name in an empty title bar.
    if (windowTitle().isEmpty())
        Platform::showEmptyCaption(windowHandle());
    // m_creationErrorShown limits the message to the first show; the zero timer lets the window be
    // drawn before the modal box opens.
    if (!m_identity.error.isEmpty() && !m_creationErrorShown) {
        m_creationErrorShown = true;
        QTimer::singleShot(0, this, [this] {
            QMessageBox::critical(this, QApplication::applicationName(), m_identity.error);
        });
    }
}

void MainWindow::keepJobListIn(const QString &stateFolder)
{
    m_keeper->start(stateFolder);
}

void MainWindow::appendLog(const QString &line)
{
    m_logView->appendPlainText(line);
    // The log is out of sight: what lands here the user must still see.
    m_noticeBar->addLine(line);
}

void MainWindow::quitWithoutAsking()
{
    // closeEvent skips its question when this is set, but still stops the run.
    m_quitting = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_run->isRunning() && !m_quitting) {
        // Ended meanwhile: the quit asked for goes on, with nothing to stop.
        const auto answer = askWhileRunning(this, tr("A conversion is running. Stop it and quit?"),
                                            *m_run, QMessageBox::Yes);
        // Any answer other than Yes keeps the window open and the run going.
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    m_monitor->windowClosing();
    // Checked again: the question is skipped when quitting, and the run may have ended while it
    // was open.
    if (m_run->isRunning())
        m_run->stopNow();
    // Saved at once, so nothing waits on the 200 ms timer at close.
    m_memory.save(currentOptions());
    // After stopNow: the keeper reads the run when it writes, so it sees the run stopped.
    m_keeper->closeCleanly();
    event->accept();
}
