/*
 * The preset combo and its "…" menu, over a PresetStore. reload() refills the combo from the
 * store, with "(none)" first, and followChoice() then enables the menu items that fit the choice.
 * Choosing an entry loads that preset and hands it to the apply hook, and Save As takes the
 * current hook's preset. The ask… slots run the dialogs and then call the public steps, which
 * report any error through message() by way of fail().
 */
#include "ui/presetbox.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QToolButton>

PresetBox::PresetBox(PresetStore store, Hooks hooks, QWidget *parent)
    : QWidget(parent), m_store(std::move(store)), m_hooks(std::move(hooks)),
      m_combo(new QComboBox(this)), m_button(new QToolButton(this)), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("presetBox"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_combo->setObjectName(QStringLiteral("presetCombo"));
    m_combo->setAccessibleName(tr("Preset"));
    m_combo->setToolTip(tr("Sets the profile, the quality, the filters and the output settings "
                           "at once"));
    row->addWidget(m_combo, 1);
    m_button->setObjectName(QStringLiteral("presetMenuButton"));
    m_button->setAccessibleName(tr("Preset menu"));
    m_button->setText(tr("…"));
    m_button->setToolTip(tr("Save, rename, delete, import or export presets"));
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setMenu(m_menu);
    row->addWidget(m_button);

    m_menu->setObjectName(QStringLiteral("presetMenu"));
    // Adds a named action wired to its slot and returns it, so that the actions that follow the
    // choice can be kept.
    const auto item = [this](const QString &text, const char *name, void (PresetBox::*ask)()) {
        QAction *action = m_menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, ask);
        return action;
    };
    item(tr("&Save As…"), "presetSaveAsAction", &PresetBox::askSaveAs);
    m_rename = item(tr("&Rename…"), "presetRenameAction", &PresetBox::askRename);
    m_delete = item(tr("&Delete"), "presetDeleteAction", &PresetBox::askDelete);
    m_menu->addSeparator();
    item(tr("&Import…"), "presetImportAction", &PresetBox::askImport);
    m_export = item(tr("&Export…"), "presetExportAction", &PresetBox::askExport);

    // Connected before the first reload, which therefore already runs chosen() with m_reloading
    // set.
    connect(m_combo, &QComboBox::currentIndexChanged, this, &PresetBox::chosen);
    reload(QString());
}

QString PresetBox::currentName() const
{
    return m_combo->currentData().toString();
}

void PresetBox::reload(const QString &select)
{
    // While set, chosen() only updates the menu: clearing and refilling the combo fires
    // currentIndexChanged, and no preset must be applied then.
    m_reloading = true;
    m_combo->clear();
    // No preset: the window's own choices, as they were.
    m_combo->addItem(tr("(none)"), QString());
    for (const QString &name : m_store.names()) {
        const bool builtIn = PresetStore::isBuiltIn(name);
        // Built-in presets are marked in the text only; the data keeps the plain name.
        m_combo->addItem(builtIn ? tr("%1 (built in)").arg(name) : name, name);
    }
    // A name that is not found (−1) falls back to index 0, "(none)". The index may already be 0,
    // in which case no signal comes, so followChoice() is called below in any case.
    m_combo->setCurrentIndex(std::max(0, m_combo->findData(select)));
    m_reloading = false;
    followChoice();
}

void PresetBox::followChoice()
{
    const QString name = currentName();
    // Rename and Delete work only on the user's own presets; Export works on any chosen preset,
    // built in or not.
    const bool own = !name.isEmpty() && !PresetStore::isBuiltIn(name);
    m_rename->setEnabled(own);
    m_delete->setEnabled(own);
    m_export->setEnabled(!name.isEmpty());
}

void PresetBox::chosen(int)
{
    followChoice();
    // "(none)" applies nothing, so the window keeps its choices.
    if (m_reloading || currentName().isEmpty())
        return;
    const PresetReading reading = m_store.load(currentName());
    // On a load error the message is shown and the combo stays on that entry.
    if (!reading.preset) {
        fail(reading.error);
        return;
    }
    m_hooks.apply(*reading.preset);
    if (!reading.ignored.isEmpty())
        emit message(reading.ignoredMessage());
}

bool PresetBox::choose(const QString &name)
{
    // MatchFixedString compares without case, so "Web" finds "web".
    const int index = m_combo->findData(name, Qt::UserRole, Qt::MatchFixedString);
    if (index < 0)
        return false;
    // Choosing the entry already current fires no signal, so chosen() is called directly and the
    // preset is applied again.
    if (index == m_combo->currentIndex())
        chosen(index);
    else
        m_combo->setCurrentIndex(index);
    return true;
}

QString PresetBox::fail(const QString &error)
{
    // The error is returned unchanged, so an empty return means the step succeeded.
    if (!error.isEmpty())
        emit message(error);
    return error;
}

QString PresetBox::saveAs(const QString &name)
{
    Preset preset = m_hooks.current();
    // The name is made safe before saving, and reload() selects that safe form. The signals fired
    // during reload() come while m_reloading is set, so the saved preset is not applied again.
    preset.name = safePresetName(name);
    if (const QString error = m_store.save(preset); !error.isEmpty())
        return fail(error);
    reload(preset.name);
    return QString();
}

QString PresetBox::renameCurrent(const QString &newName)
{
    if (const QString error = m_store.rename(currentName(), newName); !error.isEmpty())
        return fail(error);
    // The renamed entry is found again by the safe form of its new name.
    reload(safePresetName(newName));
    return QString();
}

QString PresetBox::deleteCurrent()
{
    if (const QString error = m_store.remove(currentName()); !error.isEmpty())
        return fail(error);
    reload(QString());
    return QString();
}

QString PresetBox::importFile(const QString &path)
{
    PresetReading reading;
    if (const QString error = m_store.importFile(path, reading); !error.isEmpty())
        return fail(error);
    reload(QString());
    // Once the import succeeds, the preset is chosen, and so applied, by its own name.
    choose(reading.preset->name);
    if (!reading.ignored.isEmpty())
        emit message(reading.ignoredMessage());
    return reading.ignoredMessage();
}

QString PresetBox::exportCurrent(const QString &path)
{
    return fail(m_store.exportTo(currentName(), path));
}

void PresetBox::askSaveAs()
{
    bool ok = false;
    const QString current = currentName();
    const QString name = QInputDialog::getText(
        window(), tr("Save Preset"), tr("Name of the preset:"), QLineEdit::Normal,
        PresetStore::isBuiltIn(current) ? QString() : current, &ok);
    if (!ok || name.trimmed().isEmpty())
        return;
    const QString safe = safePresetName(name);
    // Asks only when the safe name is an existing preset of the user's own. A name that is blank
    // after trimming has already returned above.
    if (!safe.isEmpty() && !PresetStore::isBuiltIn(safe) && m_store.names().contains(safe) &&
        QMessageBox::question(window(), tr("Save Preset"),
                              tr("Replace the preset \"%1\"?").arg(safe)) != QMessageBox::Yes)
        return;
    // The raw name is passed on; saveAs() makes it safe.
    saveAs(name);
}

void PresetBox::askRename()
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(window(), tr("Rename Preset"), tr("New name of the preset:"),
                              QLineEdit::Normal, currentName(), &ok);
    if (ok && !name.trimmed().isEmpty())
        renameCurrent(name);
}

void PresetBox::askDelete()
{
    // Reached only for a user preset, since followChoice() disables Delete otherwise.
    if (QMessageBox::question(window(), tr("Delete Preset"),
                              tr("Delete the preset \"%1\"?").arg(currentName())) ==
        QMessageBox::Yes)
        deleteCurrent();
}

void PresetBox::askImport()
{
    const QString path = QFileDialog::getOpenFileName(window(), tr("Import Preset"),
                                                      QDir::homePath(), tr("Presets (*.ini)"));
    if (!path.isEmpty())
        importFile(path);
}

void PresetBox::askExport()
{
    const QString path = QFileDialog::getSaveFileName(
        window(), tr("Export Preset"),
        QDir::homePath() + u'/' + currentName() + QStringLiteral(".ini"), tr("Presets (*.ini)"));
    if (!path.isEmpty())
        exportCurrent(path);
}
