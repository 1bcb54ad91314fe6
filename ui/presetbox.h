#pragma once

#include "convert/run/presetstore.h"

#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QMenu;
class QToolButton;

// The Preset box beside Profile: choosing a preset sets the window's
// profile, quality, filters and output settings to it; its menu saves what
// the window has as a preset, renames, deletes, imports and exports them.
class PresetBox : public QWidget
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<Preset()> current;           // what the window has now, unnamed
        std::function<void(const Preset &)> apply; // sets the window to a preset
    };
    PresetBox(PresetStore store, Hooks hooks, QWidget *parent);
    Q_DISABLE_COPY_MOVE(PresetBox)

    // The chosen preset's name; empty when none is.
    QString currentName() const;
    // Chooses and applies a preset; false when there is none of that name.
    bool choose(const QString &name);

    // What the menu's items do once they have asked; each returns empty or
    // the message it showed.
    QString saveAs(const QString &name);
    QString renameCurrent(const QString &newName);
    QString deleteCurrent();
    QString importFile(const QString &path);
    QString exportCurrent(const QString &path);

    QComboBox *combo() const { return m_combo; }
    QToolButton *menuButton() const { return m_button; }
    QMenu *menu() const { return m_menu; }

signals:
    // A message for the user about the last step (what an import left out).
    void message(const QString &text);

private:
    void reload(const QString &select);
    void chosen(int index);
    void followChoice();
    QString fail(const QString &error);
    void askSaveAs();
    void askRename();
    void askDelete();
    void askImport();
    void askExport();

    PresetStore m_store;
    Hooks m_hooks;
    QComboBox *m_combo;
    QToolButton *m_button;
    QMenu *m_menu;
    QAction *m_rename = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_export = nullptr;
    bool m_reloading = false;
};
