/*
 * Builds the main window's tool bar, its File, Settings and Help menus and the row context menu,
 * and records each action, menu and group it makes in a MainActions value returned to the caller.
 * buildMainActions runs the builders in a fixed order. The job menu reuses the File menu's Add
 * Folder action, so File must be built before it. The Settings menu is generated from
 * runOptions(): flags become checkable items, and other kinds become submenus with exclusive
 * action groups indexed by option id. nameSettingsParts then copies the parts other code needs
 * into named fields. Window-level shortcuts are added last.
 */
#include "ui/mainactions.h"

#include "ui/lazyicon.h"
#include "ui/runoptionitems.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

QToolButton *toolButton(QToolBar *bar, const char *name, const QString &caption,
                        const QString &hint, const QString &picture)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setToolTip(hint);
    // For example, "addfiles" gives ":/icons/addfiles.svg", which is read only when the button is
    // first drawn.
    button->setIcon(lazySvgIcon(QStringLiteral(":/icons/") + picture + QStringLiteral(".svg")));
    button->setIconSize(QSize(40, 40));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // Wider where a translated caption would not fit under the picture.
    const int captionWidth = button->fontMetrics().horizontalAdvance(caption) + 14;
    button->setFixedSize(std::max(71, captionWidth), 84);
    // Each has a menu item with a key; Tab goes through the working controls.
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    return button;
}

// Returns the action itself, so that naming can wrap addAction in one expression.
QAction *named(QAction *action, const char *name)
{
    action->setObjectName(QLatin1String(name));
    return action;
}

void buildToolBar(QMainWindow &window, MainActions &a)
{
    auto *bar = new QToolBar(&window);
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // Hides the tool bar's show/hide toggle and turns off the window's context menu, which would
    // otherwise offer to hide the tool bar.
    bar->toggleViewAction()->setVisible(false);
    window.setContextMenuPolicy(Qt::NoContextMenu);
    bar->setIconSize(QSize(40, 40));
    window.addToolBar(Qt::TopToolBarArea, bar);
    a.toolBar = bar;

    a.addFilesButton =
        toolButton(bar, "addFilesButton", QCoreApplication::translate("MainActions", "Add Files"),
                   QCoreApplication::translate("MainActions", "Add Files to the list"),
                   QStringLiteral("addfiles"));
    // An 8-pixel spacer separates Add Files from the other buttons.
    auto *gap = new QWidget(bar);
    gap->setFixedWidth(8);
    bar->addWidget(gap);
    a.feedbackButton =
        toolButton(bar, "feedbackButton", QCoreApplication::translate("MainActions", "Feedback"),
                   QString(), QStringLiteral("feedback"));
    a.aboutButton = toolButton(
        bar, "aboutButton", QCoreApplication::translate("MainActions", "About"),
        QCoreApplication::translate("MainActions", "Show Aboutbox"), QStringLiteral("about"));
    a.helpButton = toolButton(bar, "helpButton", QCoreApplication::translate("MainActions", "Help"),
                              QString(), QStringLiteral("help"));
}

void buildFileMenu(QMenuBar *bar, MainActions &a)
{
    QMenu *menu = bar->addMenu(QCoreApplication::translate("MainActions", "&File"));
    menu->setObjectName(QStringLiteral("fileMenu"));
    a.addFiles = named(menu->addAction(QCoreApplication::translate("MainActions", "&Add Files...")),
                       "addFilesAction");
    // QKeySequence::Open is the platform's standard open key.
    a.addFiles->setShortcut(QKeySequence::Open);
    a.addFolder =
        named(menu->addAction(QCoreApplication::translate("MainActions", "Add Fo&lder...")),
              "addFolderAction");
    a.addFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    a.openDestination = named(
        menu->addAction(QCoreApplication::translate("MainActions", "Open &Destination Folder")),
        "openDestinationAction");
    menu->addSeparator();
    // In the menu so that their keys can be found.
    a.convert = named(menu->addAction(QCoreApplication::translate("MainActions", "&Convert")),
                      "convertAction");
    // Covers both the main Return key and the keypad Enter.
    a.convert->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    a.stop =
        named(menu->addAction(QCoreApplication::translate("MainActions", "&Stop")), "stopAction");
    a.stop->setShortcut(QKeySequence(Qt::Key_Escape));
    a.preview = named(menu->addAction(QCoreApplication::translate("MainActions", "&Preview…")),
                      "previewAction");
    a.preview->setShortcut(QKeySequence(Qt::Key_F5));
    menu->addSeparator();
    a.exit = named(menu->addAction(lazySvgIcon(QStringLiteral(":/icons/exit.svg")),
                                   QCoreApplication::translate("MainActions", "E&xit")),
                   "exitAction");
    a.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

QAction *flagItem(QMenu *menu, const RunOption &option)
{
    QAction *item =
        named(menu->addAction(QCoreApplication::translate("MainActions", option.menuText)),
              (QLatin1String(option.key) + QStringLiteral("Action")).toLatin1());
    item->setCheckable(true);
    // The item starts checked when the option's default is non-zero.
    item->setChecked(option.defaultValue() != 0);
    if (option.toolTip)
        item->setToolTip(QCoreApplication::translate("MainActions", option.toolTip));
    return item;
}

// A submenu's item: its caption, its objectName and the value it holds.
struct Choice
{
    QString caption;
    QString name;
    int value;
};

QList<Choice> choicesOf(const RunOption &option)
{
    QList<Choice> list;
    if (option.kind == RunOption::Kind::Count) {
        // One item is made per count from 1 up to idealThreadCount, and at least one item always
        // exists. For example, 12 threads gives items 1 to 12, where 1 to 9 carry a mnemonic and
        // 10 to 12 do not.
        for (int n = 1; n <= std::max(1, QThread::idealThreadCount()); ++n)
            // Digits one to nine are their own keys.
            list << Choice{n < 10 ? u'&' + QString::number(n) : QString::number(n),
                           QString::fromLatin1(option.itemName).arg(n), n};
        return list;
    }
    const RunChoices &words = option.choices();
    for (const int value : words.values()) {
        // The object name is itemName filled with the value's stored word; the caption is its menu
        // text and the value goes into the action's data.
        QString name = QString::fromLatin1(option.itemName).arg(words.stored(value));
        name[0] = name[0].toLower(); // "Mpeg4" makes "mpeg4Action"
        list << Choice{words.menu(value), name, value};
    }
    return list;
}

void addChoiceMenu(QMainWindow &window, QMenu *menu, const RunOption &option, MainActions &a)
{
    const QString key = QLatin1String(option.key);
    QMenu *submenu = menu->addMenu(QCoreApplication::translate("MainActions", option.menuText));
    submenu->setObjectName(key + QStringLiteral("Menu"));
    // The submenu and, below, its group are both indexed by option id, which nameSettingsParts
    // reads afterwards.
    a.choiceMenus.insert(option.id, submenu);
    auto *group = new QActionGroup(&window);
    group->setObjectName(key + QStringLiteral("Group"));
    group->setExclusive(true);
    const int start = option.defaultValue();
    for (const Choice &choice : choicesOf(option)) {
        QAction *item = submenu->addAction(choice.caption);
        item->setObjectName(choice.name);
        item->setCheckable(true);
        item->setData(choice.value);
        // Only the item whose value equals the default starts checked; the exclusive group keeps
        // at most one checked afterwards.
        item->setChecked(choice.value == start);
        group->addAction(item);
    }
    a.choiceGroups.insert(option.id, group);
}

// A Text option's submenu: its fixed rules, and an item that asks for
// other words and then holds them.
void addTextMenu(QMainWindow &window, QMenu *menu, const RunOption &option, MainActions &a)
{
    const QString key = QLatin1String(option.key);
    QMenu *submenu = menu->addMenu(QCoreApplication::translate("MainActions", option.menuText));
    submenu->setObjectName(key + QStringLiteral("Menu"));
    a.choiceMenus.insert(option.id, submenu);
    auto *group = new QActionGroup(&window);
    group->setObjectName(key + QStringLiteral("Group"));
    group->setExclusive(true);
    const QString start = option.defaultText();
    // textItems is walked until an entry with null words; a null list gives no fixed items.
    for (const RunTextItem *item = option.textItems; item && item->words; ++item) {
        const QString words = QLatin1String(item->words);
        QAction *action =
            submenu->addAction(QCoreApplication::translate("MainActions", item->caption));
        QString name = QString::fromLatin1(option.itemName).arg(words);
        name[0] = name[0].toLower();
        action->setObjectName(name);
        action->setCheckable(true);
        action->setData(words);
        // A default text that matches none of the fixed rules leaves all of them unchecked.
        action->setChecked(words == start);
        group->addAction(action);
    }
    QAction *ask =
        submenu->addAction(QCoreApplication::translate("MainActions", option.askCaption));
    ask->setObjectName(key + QStringLiteral("AskAction"));
    ask->setCheckable(true);
    // Before the group's own connection, so that it asks before the group
    // tells its listeners.
    QObject::connect(ask, &QAction::triggered, group,
                     [group, &option, &window] { askTextWords(group, option, &window); });
    // The ask item joins the group last, so choosing it unchecks the fixed rules, and choosing a
    // fixed rule unchecks it.
    group->addAction(ask);
    a.choiceGroups.insert(option.id, group);
}

// The fields of MainActions that others reach the menu's parts by.
void nameSettingsParts(MainActions &a)
{
    // Expects the Encoder option to have made a group. The encoder items are picked by position
    // equal to their EncoderChoice value, so the group's action order must match that enum.
    a.encoderGroup = a.choiceGroups.value(RunOptionId::Encoder);
    a.encoderMenu = a.choiceMenus.value(RunOptionId::Encoder);
    const QList<QAction *> encoders = a.encoderGroup->actions();
    a.mpeg4 = encoders.at(int(EncoderChoice::Mpeg4));
    a.openH264 = encoders.at(int(EncoderChoice::OpenH264));
    a.simultaneous = a.choiceGroups.value(RunOptionId::Simultaneous);
    a.checkOutputs = a.choiceGroups.value(RunOptionId::CheckOutputs);
    a.existing = a.choiceGroups.value(RunOptionId::Existing);
    a.whenFinished = a.choiceGroups.value(RunOptionId::WhenFinished);
    a.simultaneousMenu = a.choiceMenus.value(RunOptionId::Simultaneous);
    a.checkOutputsMenu = a.choiceMenus.value(RunOptionId::CheckOutputs);
    a.existingMenu = a.choiceMenus.value(RunOptionId::Existing);
    a.whenFinishedMenu = a.choiceMenus.value(RunOptionId::WhenFinished);
    // Lookups yield null for an id with no entry, such as an option left out of the menu.
    a.showErrors = a.flagItems.value(RunOptionId::ShowErrors);
    a.copyStreams = a.flagItems.value(RunOptionId::CopyStreams);
    a.keepTree = a.flagItems.value(RunOptionId::KeepTree);
}

void buildSettingsMenu(QMainWindow &window, QMenuBar *bar, MainActions &a)
{
    QMenu *menu = bar->addMenu(QCoreApplication::translate("MainActions", "&Settings"));
    menu->setObjectName(QStringLiteral("settingsMenu"));
    for (const RunOption &option : runOptions()) {
        // Options with no menu text get no menu item.
        if (!option.menuText)
            continue;
        if (option.separatorBefore)
            menu->addSeparator();
        // Flags become checkable items, Text options get a text submenu, and every other kind gets
        // a choice submenu.
        if (option.kind == RunOption::Kind::Flag)
            a.flagItems.insert(option.id, flagItem(menu, option));
        else if (option.kind == RunOption::Kind::Text)
            addTextMenu(window, menu, option, a);
        else
            addChoiceMenu(window, menu, option, a);
    }
    menu->addSeparator();
    a.outputNames =
        named(menu->addAction(QCoreApplication::translate("MainActions", "Output &Names…")),
              "outputNamesAction");
    // Runs last because it reads the maps filled by the loop above.
    nameSettingsParts(a);
}

void buildHelpMenu(QMainWindow &window, QMenuBar *bar, MainActions &a)
{
    QMenu *menu = bar->addMenu(QCoreApplication::translate("MainActions", "&Help"));
    menu->setObjectName(QStringLiteral("helpMenu"));
    a.onlineHelp =
        named(menu->addAction(lazySvgIcon(QStringLiteral(":/icons/help.svg")),
                              QCoreApplication::translate("MainActions", "Online &Help")),
              "onlineHelpAction");
    a.onlineHelp->setShortcut(QKeySequence(Qt::Key_F1));
    a.onlineHelp->setShortcutContext(Qt::WindowShortcut);
    window.addAction(a.onlineHelp); // F1 anywhere in the window, menu open or not
    menu->addSeparator();
    a.updateNotifications =
        named(menu->addAction(QCoreApplication::translate("MainActions", "&Update Notifications")),
              "updateNotificationsAction");
    // The item starts checked but disabled and hidden, and the separator after it is hidden too.
    a.updateNotifications->setCheckable(true);
    a.updateNotifications->setChecked(true);
    a.updateNotifications->setEnabled(false);
    a.updateNotifications->setVisible(false);
    a.updateNotificationsSeparator = named(menu->addSeparator(), "updateNotificationsSeparator");
    a.updateNotificationsSeparator->setVisible(false);
    a.sendFeedback =
        named(menu->addAction(lazySvgIcon(QStringLiteral(":/icons/feedback.svg")),
                              QCoreApplication::translate("MainActions", "Send &Feedback...")),
              "sendFeedbackAction");
    a.about = named(menu->addAction(lazySvgIcon(QStringLiteral(":/icons/about.svg")),
                                    QCoreApplication::translate("MainActions", "&About...")),
                    "aboutAction");
}

void buildJobMenu(QMainWindow &window, MainActions &a)
{
    // This menu is not in the menu bar; the job list's context request pops it up.
    QMenu *menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("jobMenu"));
    a.jobMenu = menu;
    a.open =
        named(menu->addAction(QCoreApplication::translate("MainActions", "&Open")), "openAction");
    // Open is shown bold and set as the menu's default action, and the wiring also sends a row's
    // double click to it.
    QFont bold = a.open->font();
    bold.setBold(true);
    a.open->setFont(bold);
    menu->setDefaultAction(a.open);
    a.openOutput =
        named(menu->addAction(QCoreApplication::translate("MainActions", "Open O&utput")),
              "openOutputAction");
    a.reveal =
        named(menu->addAction(QCoreApplication::translate("MainActions", "Show in &File Manager")),
              "revealAction");
    a.revealOutput = named(
        menu->addAction(QCoreApplication::translate("MainActions", "Show Output in File Ma&nager")),
        "revealOutputAction");
    a.showLog = named(menu->addAction(QCoreApplication::translate("MainActions", "Show Lo&g…")),
                      "showLogAction");
    menu->addSeparator();
    // The File menu's "&Add Files" would share its key with Select &All here.
    a.addFilesItem =
        named(menu->addAction(QCoreApplication::translate("MainActions", "Add F&iles…")),
              "addFilesItemAction");
    // The File menu's own Add Folder action is reused, so the two share one shortcut and one
    // enabled state.
    menu->addAction(a.addFolder);
    a.remove =
        named(menu->addAction(QCoreApplication::translate("MainActions", "&Remove from List")),
              "removeAction");
    a.remove->setShortcut(QKeySequence::Delete);
    // Delete belongs to the list: in a text box it deletes text.
    a.remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    a.selectAll = named(menu->addAction(QCoreApplication::translate("MainActions", "Select &All")),
                        "selectAllAction");
    // Made window-wide in buildMainActions, together with the File items.
    a.selectAll->setShortcut(QKeySequence::SelectAll);
    a.clearList = named(menu->addAction(QCoreApplication::translate("MainActions", "&Clear List")),
                        "clearListAction");
}

} // namespace

int MainActions::simultaneousConversions() const
{
    return value(RunOptionId::Simultaneous);
}

FinishAction MainActions::finishAction() const
{
    // The checked WhenFinished value is cast directly, so that group's values must be FinishAction
    // values.
    return FinishAction(value(RunOptionId::WhenFinished));
}

MainActions buildMainActions(QMainWindow &window)
{
    MainActions a;
    // The order matters: buildJobMenu reuses a.addFolder from buildFileMenu, and buildSettingsMenu
    // fills the named settings fields before returning.
    buildToolBar(window, a);
    QMenuBar *bar = window.menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    buildFileMenu(bar, a);
    buildSettingsMenu(window, bar, a);
    buildHelpMenu(window, bar, a);
    buildJobMenu(window, a);

    // Shortcuts that work wherever the focus is in the window; text boxes
    // keep their own Ctrl+A.
    for (QAction *item : {a.addFiles, a.addFolder, a.exit, a.selectAll})
        window.addAction(item);
    window.addAction(a.convert);
    window.addAction(a.stop);
    window.addAction(a.preview);
    // The value holds only pointers; the window, its menus and its groups own the objects they
    // point to.
    return a;
}
