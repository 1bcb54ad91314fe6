// The main window's regions, built as the layout gives them.
#include "ui/appform.h"

#include "convert/joblistmodel.h"
#include "convert/profiles.h"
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
#include <QTreeView>
#include <QVBoxLayout>

namespace {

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
    button->setFixedSize(71, 84);
    // Each has a menu item with a key; Tab goes through the working controls.
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    return button;
}

} // namespace

void TAppForm::buildToolBar()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    ToolBar1->setIconSize(QSize(40, 40));
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    ToolButton3 = toolButton(ToolBar1, "ToolButton3", QStringLiteral("Add Files"),
                             QStringLiteral("Add Files to the list"), QStringLiteral("addfiles"));
    auto *gap = new QWidget(ToolBar1);
    gap->setFixedWidth(8);
    ToolButton5 = ToolBar1->addWidget(gap);
    ToolButton1 = toolButton(ToolBar1, "ToolButton1", QStringLiteral("Feedback"), QString(),
                             QStringLiteral("feedback"));
    ToolButton7 = toolButton(ToolBar1, "ToolButton7", QStringLiteral("About"),
                             QStringLiteral("Show Aboutbox"), QStringLiteral("about"));
    ToolButton2 = toolButton(ToolBar1, "ToolButton2", QStringLiteral("Help"), QString(),
                             QStringLiteral("help"));
}

void TAppForm::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    File1 = bar->addMenu(QStringLiteral("&File"));
    AddFile1 = File1->addAction(QStringLiteral("&Add Files..."));
    AddFile1->setShortcut(QKeySequence::Open);
    AddFolder1 = File1->addAction(QStringLiteral("Add Fo&lder..."));
    AddFolder1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    OpenDestinationFolder1 = File1->addAction(QStringLiteral("Open &Destination Folder"));
    N1 = File1->addSeparator();
    Exit1 = File1->addAction(QIcon(QStringLiteral(":/icons/exit.svg")), QStringLiteral("E&xit"));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    Settings1 = bar->addMenu(QStringLiteral("&Settings"));
    Encoder1 = Settings1->addMenu(QStringLiteral("&Encoder"));
    EncoderGroup = new QActionGroup(this);
    EncoderGroup->setExclusive(true);
    Mpeg41 = Encoder1->addAction(QStringLiteral("&Mpeg4"));
    OpenH2641 = Encoder1->addAction(QStringLiteral("&OpenH264"));
    for (QAction *item : {Mpeg41, OpenH2641}) {
        item->setCheckable(true);
        EncoderGroup->addAction(item);
    }
    OpenH2641->setChecked(true);
    SimultaneousConversions1 = Settings1->addMenu(QStringLiteral("Simultaneous &Conversions"));
    SimultaneousGroup = new QActionGroup(this);
    SimultaneousGroup->setExclusive(true);
    for (int n = 1; n <= std::max(1, QThread::idealThreadCount()); ++n) {
        // Digits one to nine are their own keys.
        QAction *item = SimultaneousConversions1->addAction(
            n < 10 ? u'&' + QString::number(n) : QString::number(n));
        item->setCheckable(true);
        item->setData(n);
        SimultaneousGroup->addAction(item);
    }
    SimultaneousGroup->actions().constFirst()->setChecked(true);
    ShowErrors1 = Settings1->addAction(QStringLiteral("Show E&rrors"));
    ShowErrors1->setCheckable(true);
    ShowErrors1->setChecked(true);

    Help1 = bar->addMenu(QStringLiteral("&Help"));
    Help2 =
        Help1->addAction(QIcon(QStringLiteral(":/icons/help.svg")), QStringLiteral("Online &Help"));
    Help2->setShortcut(QKeySequence(Qt::Key_F1));
    Help2->setShortcutContext(Qt::WindowShortcut);
    addAction(Help2); // F1 anywhere in the window, menu open or not
    N2 = Help1->addSeparator();
    UpdateNotifications1 = Help1->addAction(QStringLiteral("&Update Notifications"));
    UpdateNotifications1->setCheckable(true);
    UpdateNotifications1->setChecked(true);
    UpdateNotifications1->setEnabled(false);
    UpdateNotifications1->setVisible(false);
    UpdateNotificationsBar = Help1->addSeparator();
    UpdateNotificationsBar->setVisible(false);
    SendFeedback1 = Help1->addAction(QIcon(QStringLiteral(":/icons/feedback.svg")),
                                     QStringLiteral("Send &Feedback..."));
    About1 =
        Help1->addAction(QIcon(QStringLiteral(":/icons/about.svg")), QStringLiteral("&About..."));

    PopupMenu1 = new QMenu(this);
    Open1 = PopupMenu1->addAction(QStringLiteral("&Open"));
    QFont bold = Open1->font();
    bold.setBold(true);
    Open1->setFont(bold);
    PopupMenu1->setDefaultAction(Open1);
    ShowinExplorer1 = PopupMenu1->addAction(QStringLiteral("Show in &File Manager"));
    ShowLog1 = PopupMenu1->addAction(QStringLiteral("Show Lo&g…"));
    N3 = PopupMenu1->addSeparator();
    PopupMenu1->addAction(AddFolder1);
    RemovefromList1 = PopupMenu1->addAction(QStringLiteral("&Remove from List"));
    RemovefromList1->setShortcut(QKeySequence::Delete);
    // Delete belongs to the list: in a text box it deletes text.
    RemovefromList1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    SelectAll1 = PopupMenu1->addAction(QStringLiteral("Select &All"));
    SelectAll1->setShortcut(QKeySequence::SelectAll);
    ClearList1 = PopupMenu1->addAction(QStringLiteral("&Clear List"));

    // Shortcuts that work wherever the focus is in the window; text boxes
    // keep their own Ctrl+A.
    for (QAction *item : {AddFile1, AddFolder1, Exit1, SelectAll1})
        addAction(item);

    ConvertAction = new QAction(QStringLiteral("Convert"), this);
    ConvertAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    addAction(ConvertAction);
    StopAction = new QAction(QStringLiteral("Stop"), this);
    StopAction->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(StopAction);
}

void TAppForm::buildCentral()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel2 = new QWidget(central);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *row = new QHBoxLayout(Panel2);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto *listBox = new QVBoxLayout(Panel3);
    listBox->setContentsMargins(0, 0, 0, 0);
    ListView1 = new QTreeView(Panel3);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setModel(new JobListModel(ListView1));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSortingEnabled(false);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->setMinimumSize(160, 60);
    // In a narrow window the file's own name is the part worth keeping.
    ListView1->setTextElideMode(Qt::ElideMiddle);
    // The grid lines; a style sheet on items drops the style's selection
    // colours, so they are named again.
    ListView1->setStyleSheet(
        QStringLiteral("QTreeView::item { border-right: 1px solid palette(midlight); "
                       "border-bottom: 1px solid palette(midlight); }"
                       "QTreeView::item:selected { background: palette(highlight); "
                       "color: palette(highlighted-text); }"));
    QHeaderView *header = ListView1->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->resizeSection(1, 80);
    header->setSectionsClickable(false);
    listBox->addWidget(ListView1);
    ListView1->addAction(RemovefromList1);
    row->addWidget(Panel3, 1);

    buildRightPanel();
    row->addWidget(Panel4);
    column->addWidget(Panel2, 1);

    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFixedHeight(176);
    // Eight captions must fit the 597-pixel window as they do on Windows.
    PageControl1->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 4px 6px; border: 1px solid palette(mid); border-bottom: none;"
        " background: palette(button); margin-right: 1px; }"
        "QTabBar::tab:selected { background: palette(base); }"));
    Options = new TOptionsPanel(PageControl1);
    column->addWidget(PageControl1);

    Memo1 = new QPlainTextEdit(central);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFixedHeight(90);
    Memo1->setVisible(false);
    column->addWidget(Memo1);

    setCentralWidget(central);
}

void TAppForm::buildRightPanel()
{
    Panel4 = new QWidget(Panel2);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedWidth(238);

    Label1 = new QLabel(QStringLiteral("Profile:"), Panel4);
    Label1->move(6, 6);
    ComboBox1 = new QComboBox(Panel4);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(Profiles::names());
    ComboBox1->setGeometry(6, 25, 211, 21);
    Label2 = new QLabel(QStringLiteral("Destination:"), Panel4);
    Label2->move(6, 54);
    Button2 = new QPushButton(Panel4);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setIcon(QIcon(QStringLiteral(":/icons/folder48.svg")));
    Button2->setToolTip(QStringLiteral("Change Destination Folder"));
    Button2->setGeometry(6, 73, 22, 21);
    Edit1 = new QLineEdit(Panel4);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(32, 73, 185, 21);
    Button1 = new QPushButton(QStringLiteral("Convert"), Panel4);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(baseFont(19));
    Button1->setGeometry(6, 100, 211, 37);
    // The panel has no layout: its height must cover the Convert button.
    Panel4->setMinimumHeight(Button1->geometry().bottom() + 7);
}

void TAppForm::buildStatusBar()
{
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(true);
    StatusPanel0 = new ElidedLabel(StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusBar1->addWidget(StatusPanel0, 1);
    RunCountLabel = new QLabel(StatusBar1);
    RunSpeedLabel = new QLabel(StatusBar1);
    RunSpeedLabel->setObjectName(QStringLiteral("RunSpeedLabel"));
    RunProgress = new QProgressBar(StatusBar1);
    RunProgress->setFixedWidth(140);
    RunProgress->setMaximumHeight(15);
    RunProgress->setTextVisible(false);
    StopButton = new QPushButton(QStringLiteral("Stop"), StatusBar1);
    StopButton->setObjectName(QStringLiteral("StopButton"));
    StopButton->setMaximumHeight(17);
    ScanLabel = new QLabel(StatusBar1);
    ScanLabel->setObjectName(QStringLiteral("ScanLabel"));
    ScanLabel->setVisible(false);
    StatusBar1->addPermanentWidget(ScanLabel);
    StatusBar1->addPermanentWidget(RunCountLabel);
    StatusBar1->addPermanentWidget(RunSpeedLabel);
    StatusBar1->addPermanentWidget(RunProgress);
    StatusBar1->addPermanentWidget(StopButton);
    for (QWidget *w : {static_cast<QWidget *>(RunCountLabel), static_cast<QWidget *>(RunSpeedLabel),
                       static_cast<QWidget *>(RunProgress), static_cast<QWidget *>(StopButton)})
        w->setVisible(false);
}
