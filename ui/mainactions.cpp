#include "ui/mainactions.h"

#include "convert/output/existingoutput.h"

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
    bar->toggleViewAction()->setVisible(false);
    window.setContextMenuPolicy(Qt::NoContextMenu);
    bar->setIconSize(QSize(40, 40));
    window.addToolBar(Qt::TopToolBarArea, bar);

    a.addFilesButton =
        toolButton(bar, "addFilesButton", QCoreApplication::translate("MainActions", "Add Files"),
                   QCoreApplication::translate("MainActions", "Add Files to the list"),
                   QStringLiteral("addfiles"));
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
    a.convert = named(menu->addAction(QCoreApplication::translate("MainActions", "&Convert")), "convertAction");
    a.convert->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    a.stop = named(menu->addAction(QCoreApplication::translate("MainActions", "&Stop")), "stopAction");
    a.stop->setShortcut(QKeySequence(Qt::Key_Escape));
    a.preview = named(menu->addAction(QCoreApplication::translate("MainActions", "&Preview…")),
                      "previewAction");
    a.preview->setShortcut(QKeySequence(Qt::Key_F5));
    menu->addSeparator();
    a.exit = named(menu->addAction(QIcon(QStringLiteral(":/icons/exit.svg")),
                                   QCoreApplication::translate("MainActions", "E&xit")),
                   "exitAction");
    a.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// The output checks' names, which the settings also keep, for the translations.
[[maybe_unused]] constexpr const char *kCheckNames[] = {QT_TRANSLATE_NOOP("MainActions", "Quick"),
                                                        QT_TRANSLATE_NOOP("MainActions", "Full"),
                                                        QT_TRANSLATE_NOOP("MainActions", "Off")};

// The items of Settings > When Finished, in the order of allFinishActions().
constexpr const char *kFinishItems[] = {QT_TRANSLATE_NOOP("MainActions", "&Do Nothing"),
                                        QT_TRANSLATE_NOOP("MainActions", "&Quit Ambrell"),
                                        QT_TRANSLATE_NOOP("MainActions", "&Suspend"),
                                        QT_TRANSLATE_NOOP("MainActions", "&Power Off")};

void buildWhenFinishedMenu(QMainWindow &window, QMenu *settings, MainActions &a)
{
    a.whenFinishedMenu =
        settings->addMenu(QCoreApplication::translate("MainActions", "W&hen Finished"));
    a.whenFinishedMenu->setObjectName(QStringLiteral("whenFinishedMenu"));
    a.whenFinished = new QActionGroup(&window);
    a.whenFinished->setObjectName(QStringLiteral("whenFinishedGroup"));
    a.whenFinished->setExclusive(true);
    const QList<FinishAction> actions = allFinishActions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QAction *item = a.whenFinishedMenu->addAction(
            QCoreApplication::translate("MainActions", kFinishItems[i]));
        item->setObjectName(QStringLiteral("finish%1Action").arg(finishActionName(actions[i])));
        item->setCheckable(true);
        item->setData(int(actions[i]));
        item->setChecked(actions[i] == FinishAction::Nothing);
        a.whenFinished->addAction(item);
    }
}

// Where outputs go: below the destination as their folder had them, and
// what becomes of a name that is taken.
void buildOutputPlaceItems(QMainWindow &window, QMenu *menu, MainActions &a)
{
    menu->addSeparator();
    a.keepTree = named(
        menu->addAction(QCoreApplication::translate("MainActions", "&Keep Folder Structure")),
        "keepTreeAction");
    a.keepTree->setCheckable(true);
    a.existingMenu =
        menu->addMenu(QCoreApplication::translate("MainActions", "When the Output E&xists"));
    a.existingMenu->setObjectName(QStringLiteral("existingMenu"));
    a.existing = new QActionGroup(&window);
    a.existing->setObjectName(QStringLiteral("existingGroup"));
    a.existing->setExclusive(true);
    const QString captions[] = {QCoreApplication::translate("MainActions", "Add a &Number"),
                                QCoreApplication::translate("MainActions", "&Skip"),
                                QCoreApplication::translate("MainActions", "&Replace")};
    const QList<ExistingOutput> choices = allExistingOutputs();
    for (qsizetype i = 0; i < choices.size(); ++i) {
        QAction *item = a.existingMenu->addAction(captions[i]);
        item->setObjectName(QStringLiteral("existing%1Action").arg(existingOutputName(choices[i])));
        item->setCheckable(true);
        item->setData(int(choices[i]));
        item->setChecked(choices[i] == ExistingOutput::Number);
        a.existing->addAction(item);
    }
}

void buildSettingsMenu(QMainWindow &window, QMenuBar *bar, MainActions &a)
{
    QMenu *menu = bar->addMenu(QCoreApplication::translate("MainActions", "&Settings"));
    menu->setObjectName(QStringLiteral("settingsMenu"));
    QMenu *encoder = menu->addMenu(QCoreApplication::translate("MainActions", "&Encoder"));
    encoder->setObjectName(QStringLiteral("encoderMenu"));
    a.encoderMenu = encoder;
    a.encoderGroup = new QActionGroup(&window);
    a.encoderGroup->setExclusive(true);
    a.mpeg4 = named(encoder->addAction(QCoreApplication::translate("MainActions", "&Mpeg4")),
                    "mpeg4Action");
    a.openH264 = named(encoder->addAction(QCoreApplication::translate("MainActions", "&OpenH264")),
                       "openH264Action");
    for (QAction *item : {a.mpeg4, a.openH264}) {
        item->setCheckable(true);
        a.encoderGroup->addAction(item);
    }
    a.openH264->setChecked(true);
    a.simultaneousMenu =
        menu->addMenu(QCoreApplication::translate("MainActions", "Simultaneous &Conversions"));
    a.simultaneousMenu->setObjectName(QStringLiteral("simultaneousMenu"));
    a.simultaneous = new QActionGroup(&window);
    a.simultaneous->setObjectName(QStringLiteral("simultaneousGroup"));
    a.simultaneous->setExclusive(true);
    for (int n = 1; n <= std::max(1, QThread::idealThreadCount()); ++n) {
        // Digits one to nine are their own keys.
        QAction *item =
            a.simultaneousMenu->addAction(n < 10 ? u'&' + QString::number(n) : QString::number(n));
        item->setObjectName(QStringLiteral("simultaneous%1").arg(n));
        item->setCheckable(true);
        item->setData(n);
        a.simultaneous->addAction(item);
    }
    a.simultaneous->actions().constFirst()->setChecked(true);
    a.checkOutputsMenu =
        menu->addMenu(QCoreApplication::translate("MainActions", "Check &Outputs"));
    a.checkOutputsMenu->setObjectName(QStringLiteral("checkOutputsMenu"));
    a.checkOutputs = new QActionGroup(&window);
    a.checkOutputs->setObjectName(QStringLiteral("checkOutputsGroup"));
    a.checkOutputs->setExclusive(true);
    for (const OutputCheck check : allOutputChecks()) {
        const QString name = outputCheckName(check);
        QAction *item = a.checkOutputsMenu->addAction(
            u'&' + QCoreApplication::translate("MainActions", name.toUtf8()));
        item->setObjectName(QStringLiteral("check%1Action").arg(name));
        item->setCheckable(true);
        item->setData(int(check));
        item->setChecked(check == OutputCheck::Quick);
        a.checkOutputs->addAction(item);
    }
    a.showErrors =
        named(menu->addAction(QCoreApplication::translate("MainActions", "Show E&rrors")),
              "showErrorsAction");
    a.showErrors->setCheckable(true);
    a.showErrors->setChecked(true);
    a.copyStreams = named(
        menu->addAction(QCoreApplication::translate("MainActions", "Cop&y Streams When Possible")),
        "copyStreamsAction");
    a.copyStreams->setCheckable(true);
    a.copyStreams->setToolTip(QCoreApplication::translate(
        "MainActions", "Streams that already have the profile's codec are copied, not encoded"));
    buildOutputPlaceItems(window, menu, a);
    buildWhenFinishedMenu(window, menu, a);
}

void buildHelpMenu(QMainWindow &window, QMenuBar *bar, MainActions &a)
{
    QMenu *menu = bar->addMenu(QCoreApplication::translate("MainActions", "&Help"));
    menu->setObjectName(QStringLiteral("helpMenu"));
    a.onlineHelp =
        named(menu->addAction(QIcon(QStringLiteral(":/icons/help.svg")),
                              QCoreApplication::translate("MainActions", "Online &Help")),
              "onlineHelpAction");
    a.onlineHelp->setShortcut(QKeySequence(Qt::Key_F1));
    a.onlineHelp->setShortcutContext(Qt::WindowShortcut);
    window.addAction(a.onlineHelp); // F1 anywhere in the window, menu open or not
    menu->addSeparator();
    a.updateNotifications =
        named(menu->addAction(QCoreApplication::translate("MainActions", "&Update Notifications")),
              "updateNotificationsAction");
    a.updateNotifications->setCheckable(true);
    a.updateNotifications->setChecked(true);
    a.updateNotifications->setEnabled(false);
    a.updateNotifications->setVisible(false);
    a.updateNotificationsSeparator = named(menu->addSeparator(), "updateNotificationsSeparator");
    a.updateNotificationsSeparator->setVisible(false);
    a.sendFeedback =
        named(menu->addAction(QIcon(QStringLiteral(":/icons/feedback.svg")),
                              QCoreApplication::translate("MainActions", "Send &Feedback...")),
              "sendFeedbackAction");
    a.about = named(menu->addAction(QIcon(QStringLiteral(":/icons/about.svg")),
                                    QCoreApplication::translate("MainActions", "&About...")),
                    "aboutAction");
}

void buildJobMenu(QMainWindow &window, MainActions &a)
{
    QMenu *menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("jobMenu"));
    a.jobMenu = menu;
    a.open =
        named(menu->addAction(QCoreApplication::translate("MainActions", "&Open")), "openAction");
    QFont bold = a.open->font();
    bold.setBold(true);
    a.open->setFont(bold);
    menu->setDefaultAction(a.open);
    a.reveal =
        named(menu->addAction(QCoreApplication::translate("MainActions", "Show in &File Manager")),
              "revealAction");
    a.showLog = named(menu->addAction(QCoreApplication::translate("MainActions", "Show Lo&g…")),
                      "showLogAction");
    menu->addSeparator();
    menu->addAction(a.addFolder);
    a.remove =
        named(menu->addAction(QCoreApplication::translate("MainActions", "&Remove from List")),
              "removeAction");
    a.remove->setShortcut(QKeySequence::Delete);
    // Delete belongs to the list: in a text box it deletes text.
    a.remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    a.selectAll = named(menu->addAction(QCoreApplication::translate("MainActions", "Select &All")),
                        "selectAllAction");
    a.selectAll->setShortcut(QKeySequence::SelectAll);
    a.clearList = named(menu->addAction(QCoreApplication::translate("MainActions", "&Clear List")),
                        "clearListAction");
}

} // namespace

int MainActions::simultaneousConversions() const
{
    const QAction *item = simultaneous->checkedAction();
    return item ? item->data().toInt() : 1;
}

void MainActions::setSimultaneousConversions(int count) const
{
    const QList<QAction *> items = simultaneous->actions();
    items.at(std::clamp(count, 1, int(items.size())) - 1)->setChecked(true);
}

OutputCheck MainActions::outputCheck() const
{
    const QAction *item = checkOutputs->checkedAction();
    return item ? OutputCheck(item->data().toInt()) : OutputCheck::Quick;
}

void MainActions::setOutputCheck(OutputCheck check) const
{
    for (QAction *item : checkOutputs->actions())
        if (OutputCheck(item->data().toInt()) == check)
            item->setChecked(true);
}

FinishAction MainActions::finishAction() const
{
    const QAction *item = whenFinished->checkedAction();
    return item ? FinishAction(item->data().toInt()) : FinishAction::Nothing;
}

void MainActions::setFinishAction(FinishAction action) const
{
    for (QAction *item : whenFinished->actions())
        if (FinishAction(item->data().toInt()) == action)
            item->setChecked(true);
}

ExistingOutput MainActions::existingOutput() const
{
    const QAction *item = existing->checkedAction();
    return item ? ExistingOutput(item->data().toInt()) : ExistingOutput::Number;
}

void MainActions::setExistingOutput(ExistingOutput choice) const
{
    for (QAction *item : existing->actions())
        if (ExistingOutput(item->data().toInt()) == choice)
            item->setChecked(true);
}

MainActions buildMainActions(QMainWindow &window)
{
    MainActions a;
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
    return a;
}
