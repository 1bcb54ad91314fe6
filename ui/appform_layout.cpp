// The main window's regions, built as the layout gives them.
#include "ui/appform.h"

#include "convert/profile.h"
#include "ui/elidedlabel.h"
#include "ui/optionspanel.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Builds one tool-bar button with its caption under a 40-pixel icon loaded from the resource
// ":/icons/<picture>.svg", appends it to `bar` and returns it. For example, picture "help" loads
// ":/icons/help.svg".
QToolButton *toolButton(QToolBar *bar, const char *name, const QString &caption,
                        const QString &hint, const QString &picture)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(QIcon(QStringLiteral(":/icons/") + picture + QStringLiteral(".svg")));
    button->setIconSize(QSize(40, 40));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // A fixed size keeps every button the same width whatever the length of its caption.
    button->setFixedSize(71, 84);
    // Each has a menu item with a key; Tab goes through the working controls.
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    return button;
}

} // namespace

// Builds the fixed top tool bar in this order: Add Files, an 8-pixel gap, Feedback, About, Help.
void MainWindow::buildToolBar()
{
    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    // Hiding the toggle action, and turning off the window's context menu below, leaves no menu
    // that could hide or move the tool bar.
    toolBar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    toolBar->setIconSize(QSize(40, 40));
    addToolBar(Qt::TopToolBarArea, toolBar);

    addFilesButton =
        toolButton(toolBar, "addFilesButton", QStringLiteral("Add Files"),
                   QStringLiteral("Add Files to the list"), QStringLiteral("addfiles"));
    auto *gap = new QWidget(toolBar);
    gap->setFixedWidth(8);
    // addWidget returns the QAction that controls the gap's visibility in the bar, so that action
    // is the one kept.
    toolBarGap = toolBar->addWidget(gap);
    feedbackButton = toolButton(toolBar, "feedbackButton", QStringLiteral("Feedback"), QString(),
                                QStringLiteral("feedback"));
    aboutButton = toolButton(toolBar, "aboutButton", QStringLiteral("About"),
                             QStringLiteral("Show Aboutbox"), QStringLiteral("about"));
    helpButton = toolButton(toolBar, "helpButton", QStringLiteral("Help"), QString(),
                            QStringLiteral("help"));
}

// Builds the menu bar, the job list's context menu and the window-wide key actions; the QAction
// pointers it stores are the ones the handlers connect to.
void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    fileMenu = bar->addMenu(QStringLiteral("&File"));
    addFilesAction = fileMenu->addAction(QStringLiteral("&Add Files..."));
    // QKeySequence::Open is the platform's usual open key, such as Ctrl+O.
    addFilesAction->setShortcut(QKeySequence::Open);
    addFolderAction = fileMenu->addAction(QStringLiteral("Add Fo&lder..."));
    addFolderAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    openDestinationAction = fileMenu->addAction(QStringLiteral("Open &Destination Folder"));
    fileSeparator = fileMenu->addSeparator();
    exitAction =
        fileMenu->addAction(QIcon(QStringLiteral(":/icons/exit.svg")), QStringLiteral("E&xit"));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    settingsMenu = bar->addMenu(QStringLiteral("&Settings"));
    encoderMenu = settingsMenu->addMenu(QStringLiteral("&Encoder"));
    encoderGroup = new QActionGroup(this);
    encoderGroup->setExclusive(true);
    mpeg4Action = encoderMenu->addAction(QStringLiteral("&Mpeg4"));
    openH264Action = encoderMenu->addAction(QStringLiteral("&OpenH264"));
    // Both encoder items sit in one exclusive group, so checking one unchecks the other; OpenH264
    // is checked at start.
    for (QAction *item : {mpeg4Action, openH264Action}) {
        item->setCheckable(true);
        encoderGroup->addAction(item);
    }
    openH264Action->setChecked(true);
    simultaneousMenu = settingsMenu->addMenu(QStringLiteral("Simultaneous &Conversions"));
    simultaneousGroup = new QActionGroup(this);
    simultaneousGroup->setExclusive(true);
    // One item for each count from 1 to the ideal thread count, with at least one item: 8 threads
    // give items 1 to 8, and a count of 0 or -1 still gives the single item "1".
    for (int n = 1; n <= std::max(1, QThread::idealThreadCount()); ++n) {
        // Digits one to nine are their own keys.
        QAction *item =
            simultaneousMenu->addAction(n < 10 ? u'&' + QString::number(n) : QString::number(n));
        item->setCheckable(true);
        // The count is stored as the item's data, so code that receives the QAction can read the
        // number without parsing its caption.
        item->setData(n);
        simultaneousGroup->addAction(item);
    }
    // Item "1" starts checked, so conversions run one at a time until another count is chosen.
    simultaneousGroup->actions().constFirst()->setChecked(true);
    showErrorsAction = settingsMenu->addAction(QStringLiteral("Show E&rrors"));
    showErrorsAction->setCheckable(true);
    showErrorsAction->setChecked(true);

    helpMenu = bar->addMenu(QStringLiteral("&Help"));
    onlineHelpAction = helpMenu->addAction(QIcon(QStringLiteral(":/icons/help.svg")),
                                           QStringLiteral("Online &Help"));
    onlineHelpAction->setShortcut(QKeySequence(Qt::Key_F1));
    onlineHelpAction->setShortcutContext(Qt::WindowShortcut);
    addAction(onlineHelpAction); // F1 anywhere in the window, menu open or not
    helpSeparator = helpMenu->addSeparator();
    updateNotificationsAction = helpMenu->addAction(QStringLiteral("&Update Notifications"));
    updateNotificationsAction->setCheckable(true);
    updateNotificationsAction->setChecked(true);
    // Update Notifications starts checked but disabled and hidden, as does its separator; this
    // function never shows either.
    updateNotificationsAction->setEnabled(false);
    updateNotificationsAction->setVisible(false);
    updateNotificationsSeparator = helpMenu->addSeparator();
    updateNotificationsSeparator->setVisible(false);
    sendFeedbackAction = helpMenu->addAction(QIcon(QStringLiteral(":/icons/feedback.svg")),
                                             QStringLiteral("Send &Feedback..."));
    aboutAction = helpMenu->addAction(QIcon(QStringLiteral(":/icons/about.svg")),
                                      QStringLiteral("&About..."));

    // The job list's context menu. The list uses a custom context-menu policy, so a handler has to
    // show this menu; Qt does not do it.
    jobMenu = new QMenu(this);
    openAction = jobMenu->addAction(QStringLiteral("&Open"));
    QFont bold = openAction->font();
    bold.setBold(true);
    openAction->setFont(bold);
    // Open is marked as the menu's default action and drawn bold.
    jobMenu->setDefaultAction(openAction);
    revealAction = jobMenu->addAction(QStringLiteral("Show in &File Manager"));
    showLogAction = jobMenu->addAction(QStringLiteral("Show Lo&g…"));
    jobMenuSeparator = jobMenu->addSeparator();
    // This is the same QAction as in the File menu, so it shares that item's key and handler.
    jobMenu->addAction(addFolderAction);
    removeAction = jobMenu->addAction(QStringLiteral("&Remove from List"));
    removeAction->setShortcut(QKeySequence::Delete);
    // Delete belongs to the list: in a text box it deletes text.
    removeAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    selectAllAction = jobMenu->addAction(QStringLiteral("Select &All"));
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    clearListAction = jobMenu->addAction(QStringLiteral("&Clear List"));

    // Shortcuts that work wherever the focus is in the window; text boxes
    // keep their own Ctrl+A.
    for (QAction *item : {addFilesAction, addFolderAction, exitAction, selectAllAction})
        addAction(item);

    // Convert and Stop have no menu item. They are added to the window so their keys work, and
    // both Return and keypad Enter count with Ctrl.
    convertAction = new QAction(QStringLiteral("Convert"), this);
    convertAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    addAction(convertAction);
    stopAction = new QAction(QStringLiteral("Stop"), this);
    stopAction->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(stopAction);
}

// Stacks the main row (the job list and the right-hand panel), the filter tabs and the hidden log
// in one column. mainRow must exist before buildRightPanel runs, because runPanel is created with
// it as parent.
void MainWindow::buildCentral()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    mainRow = new QWidget(central);
    mainRow->setObjectName(QStringLiteral("mainRow"));
    auto *row = new QHBoxLayout(mainRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    jobListPanel = new QWidget(mainRow);
    jobListPanel->setObjectName(QStringLiteral("jobListPanel"));
    auto *listBox = new QVBoxLayout(jobListPanel);
    listBox->setContentsMargins(0, 0, 0, 0);
    jobView = new QTreeWidget(jobListPanel);
    jobView->setObjectName(QStringLiteral("jobView"));
    // Two columns: the file name stretches and the status column stays fixed at 80 pixels; header
    // clicks are off because sorting is off.
    jobView->setColumnCount(2);
    jobView->setHeaderLabels({QStringLiteral("Video File"), QStringLiteral("Status")});
    jobView->setRootIsDecorated(false);
    jobView->setUniformRowHeights(true);
    jobView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    jobView->setSelectionBehavior(QAbstractItemView::SelectRows);
    jobView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    jobView->setAllColumnsShowFocus(true);
    jobView->setSortingEnabled(false);
    // With a custom policy, a right-click emits customContextMenuRequested instead of showing a
    // default menu.
    jobView->setContextMenuPolicy(Qt::CustomContextMenu);
    jobView->setMinimumSize(160, 60);
    // In a narrow window the file's own name is the part worth keeping.
    jobView->setTextElideMode(Qt::ElideMiddle);
    // The grid lines; a style sheet on items drops the style's selection
    // colours, so they are named again.
    jobView->setStyleSheet(
        QStringLiteral("QTreeView::item { border-right: 1px solid palette(midlight); "
                       "border-bottom: 1px solid palette(midlight); }"
                       "QTreeView::item:selected { background: palette(highlight); "
                       "color: palette(highlighted-text); }"));
    QHeaderView *header = jobView->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->resizeSection(1, 80);
    header->setSectionsClickable(false);
    listBox->addWidget(jobView);
    // Adding removeAction to the list makes its WidgetWithChildrenShortcut Delete key active only
    // while the list or one of its children has focus.
    jobView->addAction(removeAction);
    // Stretch factor 1 gives the list all the width left over by the right-hand panel, which is
    // fixed at 238 pixels.
    row->addWidget(jobListPanel, 1);

    buildRightPanel();
    row->addWidget(runPanel);
    column->addWidget(mainRow, 1);

    filterTabs = new QTabWidget(central);
    filterTabs->setObjectName(QStringLiteral("filterTabs"));
    filterTabs->setFixedHeight(176);
    // Eight captions must fit the 597-pixel window as they do on Windows.
    filterTabs->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 4px 6px; border: 1px solid palette(mid); border-bottom: none;"
        " background: palette(button); margin-right: 1px; }"
        "QTabBar::tab:selected { background: palette(base); }"));
    optionsPanel = new OptionsPanel(filterTabs);
    column->addWidget(filterTabs);

    logView = new QPlainTextEdit(central);
    logView->setObjectName(QStringLiteral("logView"));
    logView->setLineWrapMode(QPlainTextEdit::NoWrap);
    logView->setFixedHeight(90);
    // The log starts hidden at a fixed 90 pixels; with wrapping off, long lines scroll sideways
    // instead of wrapping.
    logView->setVisible(false);
    column->addWidget(logView);

    setCentralWidget(central);
}

// Places the right-hand controls at fixed pixel positions with no layout. The edit starts at x 32,
// which is the button's 6 plus its 22 width plus a 4-pixel gap, so the browse button and the edit
// share the row at y 73.
void MainWindow::buildRightPanel()
{
    runPanel = new QWidget(mainRow);
    runPanel->setObjectName(QStringLiteral("runPanel"));
    runPanel->setFixedWidth(238);

    profileLabel = new QLabel(QStringLiteral("Profile:"), runPanel);
    profileLabel->move(6, 6);
    profileCombo = new QComboBox(runPanel);
    profileCombo->setObjectName(QStringLiteral("profileCombo"));
    profileCombo->addItems(Profile::names());
    profileCombo->setGeometry(6, 25, 211, 21);
    destinationLabel = new QLabel(QStringLiteral("Destination:"), runPanel);
    destinationLabel->move(6, 54);
    browseDestinationButton = new QPushButton(runPanel);
    browseDestinationButton->setObjectName(QStringLiteral("browseDestinationButton"));
    browseDestinationButton->setIcon(QIcon(QStringLiteral(":/icons/folder48.svg")));
    browseDestinationButton->setToolTip(QStringLiteral("Change Destination Folder"));
    browseDestinationButton->setGeometry(6, 73, 22, 21);
    destinationEdit = new QLineEdit(runPanel);
    destinationEdit->setObjectName(QStringLiteral("destinationEdit"));
    destinationEdit->setGeometry(32, 73, 185, 21);
    convertButton = new QPushButton(QStringLiteral("Convert"), runPanel);
    convertButton->setObjectName(QStringLiteral("convertButton"));
    convertButton->setFont(baseFont(19));
    // The button spans y 100 to 136 (geometry().bottom() is 100 + 37 - 1), so the panel's minimum
    // height below becomes 143.
    convertButton->setGeometry(6, 100, 211, 37);
    // The panel has no layout: its height must cover the Convert button.
    runPanel->setMinimumHeight(convertButton->geometry().bottom() + 7);
}

// Puts the status text on the left and adds permanent widgets on the right in this order: scan
// progress, run count, speed, progress bar, Stop. All of the run widgets start hidden.
void MainWindow::buildStatusBar()
{
    statusBarWidget = statusBar();
    statusBarWidget->setObjectName(QStringLiteral("statusBarWidget"));
    statusBarWidget->setSizeGripEnabled(true);
    statusText = new ElidedLabel(statusBarWidget);
    statusText->setObjectName(QStringLiteral("statusText"));
    // Stretch 1 lets the elided text take the spare width and shorten itself when space runs out.
    statusBarWidget->addWidget(statusText, 1);
    runCountLabel = new QLabel(statusBarWidget);
    runSpeedLabel = new QLabel(statusBarWidget);
    runSpeedLabel->setObjectName(QStringLiteral("runSpeedLabel"));
    runProgress = new QProgressBar(statusBarWidget);
    runProgress->setFixedWidth(140);
    runProgress->setMaximumHeight(15);
    runProgress->setTextVisible(false);
    stopButton = new QPushButton(QStringLiteral("Stop"), statusBarWidget);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setMaximumHeight(17);
    scanLabel = new QLabel(statusBarWidget);
    scanLabel->setObjectName(QStringLiteral("scanLabel"));
    scanLabel->setVisible(false);
    statusBarWidget->addPermanentWidget(scanLabel);
    statusBarWidget->addPermanentWidget(runCountLabel);
    statusBarWidget->addPermanentWidget(runSpeedLabel);
    statusBarWidget->addPermanentWidget(runProgress);
    statusBarWidget->addPermanentWidget(stopButton);
    // The casts give the initializer list a single element type; these four run widgets start
    // hidden, as scanLabel does.
    for (QWidget *w : {static_cast<QWidget *>(runCountLabel), static_cast<QWidget *>(runSpeedLabel),
                       static_cast<QWidget *>(runProgress), static_cast<QWidget *>(stopButton)})
        w->setVisible(false);
}
