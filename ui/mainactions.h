#pragma once

#include "convert/run/finishaction.h"
#include "convert/run/runoptions.h"

#include <QMap>

#include <functional>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QObject;
class QToolBar;
class QToolButton;

// The main window's commands: its menus, the job list's context menu, the
// tool bar and the keys without a menu item. Built once; the window owns
// every part, its collaborators connect to them.
struct MainActions
{
    QAction *addFiles = nullptr;
    QAction *addFolder = nullptr; // also in the job list's menu
    QAction *openDestination = nullptr;
    QAction *exit = nullptr;

    QActionGroup *encoderGroup = nullptr;
    QAction *mpeg4 = nullptr;
    QAction *openH264 = nullptr;
    QMenu *encoderMenu = nullptr;
    QMenu *simultaneousMenu = nullptr;
    QActionGroup *simultaneous = nullptr; // items "1" … number of processors
    QMenu *checkOutputsMenu = nullptr;
    QActionGroup *checkOutputs = nullptr; // Quick, Full, Off
    QAction *showErrors = nullptr;
    QMenu *whenFinishedMenu = nullptr;
    QActionGroup *whenFinished = nullptr; // Do Nothing, Quit Ambrell, Suspend, Power Off
    QAction *keepTree = nullptr;          // Keep Folder Structure
    QMenu *existingMenu = nullptr;
    QActionGroup *existing = nullptr; // Add a Number, Skip, Replace
    QAction *copyStreams = nullptr;   // checkable, off by default
    QAction *outputNames = nullptr;   // Output Names…: the dialog of the name pattern

    QAction *onlineHelp = nullptr;
    QAction *updateNotifications = nullptr;
    QAction *updateNotificationsSeparator = nullptr;
    QAction *sendFeedback = nullptr;
    QAction *about = nullptr;

    QMenu *jobMenu = nullptr;
    QAction *open = nullptr;
    QAction *openOutput = nullptr; // the converted file of the row
    QAction *reveal = nullptr;
    QAction *revealOutput = nullptr; // the converted file in the file manager
    QAction *addFilesItem = nullptr; // Add Files… with a key of this menu's own
    QAction *showLog = nullptr;
    QAction *remove = nullptr;
    QAction *selectAll = nullptr;
    QAction *clearList = nullptr;

    // File ▸ Convert (Ctrl+Return) and Stop (Escape, which asks first).
    QAction *convert = nullptr;
    QAction *stop = nullptr;
    // File ▸ Preview (F5): the selected entry's frame through the filters.
    QAction *preview = nullptr;

    QToolBar *toolBar = nullptr;
    QToolButton *addFilesButton = nullptr;
    QToolButton *feedbackButton = nullptr;
    QToolButton *aboutButton = nullptr;
    QToolButton *helpButton = nullptr;

    // The Settings menu's items of each run option in it: a flag's check
    // item, or the group of a submenu's items, each holding its value.
    QMap<RunOptionId, QAction *> flagItems;
    QMap<RunOptionId, QActionGroup *> choiceGroups;
    QMap<RunOptionId, QMenu *> choiceMenus;

    // The option's value as the menu shows it.
    int value(RunOptionId id) const;
    // Checks the item for `value`; a count beyond the processors takes them all.
    void setValue(RunOptionId id, int value) const;
    // Calls `chosen` with the value each time one is picked in the menu.
    void onChosen(RunOptionId id, QObject *context, const std::function<void(int)> &chosen) const;
    // A Text option's words as the menu holds them, and set there.
    QString textValue(RunOptionId id) const;
    void setTextValue(RunOptionId id, const QString &words) const;
    // Chooses `words` as if picked or written in the menu (from another
    // window that offers the rule): those called by onTextChosen() hear it.
    void chooseText(RunOptionId id, const QString &words) const;
    // Calls `chosen` with the words each time a rule is picked or written.
    void onTextChosen(RunOptionId id, QObject *context,
                      const std::function<void(const QString &)> &chosen) const;

    // The checked item of Settings > Simultaneous Conversions.
    int simultaneousConversions() const;
    // The checked item of Settings > When Finished.
    FinishAction finishAction() const;
};

// Builds the tool bar, the menu bar and the job list's menu into `window`.
MainActions buildMainActions(QMainWindow &window);
