// What the main window keeps from one start to the next.
#include "ui/appform.h"

#include "convert/rememberedoptions.h"
#include "online/settingsstore.h"
#include "ui/optionspanel.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

bool TAppForm::RememberIn(std::shared_ptr<TSettingsStore> store)
{
    m_store = std::move(store);
    if (!m_store)
        return false;
    const QString group = OptionsMemory::group();
    const RememberedOptions options = OptionsMemory::load([this, &group](const QString &name) {
        return m_store->ReadString(group, name, QString());
    });
    ApplyOptions(options);
    return !options.windowGeometry.isEmpty() && restoreGeometry(options.windowGeometry);
}

RememberedOptions TAppForm::CurrentOptions() const
{
    RememberedOptions o;
    o.profile = ComboBox1->currentText();
    o.destination = Edit1->text();
    o.openH264 = OpenH2641->isChecked();
    o.showErrors = ShowErrors1->isChecked();
    o.filters = ReadFilterOptions();
    o.windowGeometry = saveGeometry();
    o.addFilesFolder = m_addFilesFolder;
    o.addFolderFolder = m_addFolderFolder;
    o.chosenFolder = ChosenFolder;
    return o;
}

void TAppForm::ApplyOptions(const RememberedOptions &o)
{
    ComboBox1->setCurrentText(o.profile);
    if (!o.destination.isEmpty())
        Edit1->setText(o.destination);
    (o.openH264 ? OpenH2641 : Mpeg41)->setChecked(true);
    ShowErrors1->setChecked(o.showErrors);
    Options->WriteFilterOptions(o.filters);
    m_addFilesFolder = o.addFilesFolder;
    m_addFolderFolder = o.addFolderFolder;
    ChosenFolder = o.chosenFolder;
}

void TAppForm::saveRemembered()
{
    if (!m_store)
        return;
    const QString group = OptionsMemory::group();
    // A store that cannot be written keeps the values for this run only.
    OptionsMemory::save(CurrentOptions(), [this, &group](const QString &name, const QString &text) {
        m_store->WriteString(group, name, text);
    });
}
