// What the main window keeps from one start to the next.
#include "ui/appform.h"

#include "convert/rememberedoptions.h"
#include "online/settingsstore.h"
#include "ui/optionspanel.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

// Keeps `store`. A null store returns false and leaves the controls as they are. Otherwise each
// named value is read as a string from OptionsMemory's group, with an empty default, and applied.
// The result is true only when the saved geometry is non-empty and restoreGeometry accepts it.
bool MainWindow::rememberIn(std::shared_ptr<SettingsStore> store)
{
    m_store = std::move(store);
    if (!m_store)
        return false;
    const QString group = OptionsMemory::group();
    const RememberedOptions options = OptionsMemory::load([this, &group](const QString &name) {
        return m_store->readString(group, name, QString());
    });
    applyOptions(options);
    return !options.windowGeometry.isEmpty() && restoreGeometry(options.windowGeometry);
}

RememberedOptions MainWindow::currentOptions() const
{
    RememberedOptions o;
    // Combo text that Profile::parse rejects falls back to a default Profile.
    o.profile = Profile::parse(profileCombo->currentText()).value_or(Profile());
    o.destination = destinationEdit->text();
    o.openH264 = openH264Action->isChecked();
    o.showErrors = showErrorsAction->isChecked();
    o.filters = filterOptions();
    o.windowGeometry = saveGeometry();
    o.addFilesFolder = m_addFilesFolder;
    o.addFolderFolder = m_addFolderFolder;
    o.chosenFolder = chosenFolder;
    return o;
}

void MainWindow::applyOptions(const RememberedOptions &o)
{
    profileCombo->setCurrentText(o.profile.name());
    // An empty remembered destination leaves whatever the box already holds.
    if (!o.destination.isEmpty())
        destinationEdit->setText(o.destination);
    (o.openH264 ? openH264Action : mpeg4Action)->setChecked(true);
    showErrorsAction->setChecked(o.showErrors);
    optionsPanel->setFilterOptions(o.filters);
    m_addFilesFolder = o.addFilesFolder;
    m_addFolderFolder = o.addFolderFolder;
    chosenFolder = o.chosenFolder;
}

// With no store nothing is written; otherwise a snapshot from currentOptions is written value by
// value under the same group that rememberIn reads.
void MainWindow::saveRemembered()
{
    if (!m_store)
        return;
    const QString group = OptionsMemory::group();
    // A store that cannot be written keeps the values for this run only.
    OptionsMemory::save(currentOptions(), [this, &group](const QString &name, const QString &text) {
        m_store->writeString(group, name, text);
    });
}
