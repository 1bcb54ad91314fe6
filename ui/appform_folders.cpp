// The main window's folder commands and its keys.
#include "ui/appform.h"

#include "convert/droppedfiles.h"
#include "convert/folderscan.h"
#include "core/textutil.h"
#include "platform/desktop.h"
#include "platform/programpaths.h"
#include "ui/dialogfolder.h"
#include "ui/folderscanfeed.h"
#include "ui/messagedialog.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

void MainWindow::connectKeys()
{
    connect(addFolderAction, &QAction::triggered, this, &MainWindow::addFolder);
    connect(openDestinationAction, &QAction::triggered, this, &MainWindow::openDestinationFolder);
    connect(clearListAction, &QAction::triggered, this, &MainWindow::clearList);
    // A disabled Convert button (a run is on) ignores the click.
    connect(convertAction, &QAction::triggered, convertButton, &QPushButton::click);
    connect(stopAction, &QAction::triggered, this, &MainWindow::askToStop);

    // Through the window in reading order: the list, the right-hand panel,
    // then the filter tabs.
    setTabOrder(jobView, profileCombo);
    setTabOrder(profileCombo, browseDestinationButton);
    setTabOrder(browseDestinationButton, destinationEdit);
    setTabOrder(destinationEdit, convertButton);
    setTabOrder(convertButton, filterTabs);
}

void MainWindow::addPaths(const QStringList &paths)
{
    bool anyFolder = false;
    for (const QString &path : paths)
        anyFolder = anyFolder || isFolderPath(path);
    // Behind a scan that is still going, so entries keep the order given.
    if (anyFolder || m_folderFeed->isScanning()) {
        m_folderFeed->add(paths);
        return;
    }
    for (const QString &path : paths)
        if (isAcceptedVideoName(path))
            addJob(path);
}

void MainWindow::addFolder()
{
    QFileDialog dialog(this, QStringLiteral("Add Folder"), dialogStartFolder(m_addFolderFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Add"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_addFolderFolder = dialog.selectedFiles().constFirst();
    m_folderFeed->add({m_addFolderFolder});
}

void MainWindow::openDestinationFolder()
{
    const QString folder = destinationEdit->text();
    if (Platform::folderExists(folder))
        Platform::openLocalFile(folder);
    else
        messageBoxWithCaptions(QStringLiteral("Folder not found!\r\r") + folder,
                               MessageKind::Warning, {MessageButton::Ok}, QStringLiteral("Warning"),
                               {QStringLiteral("OK")}, this);
}

void MainWindow::askToStop()
{
    if (!m_run->isRunning())
        return;
    const auto answer =
        QMessageBox::question(this, windowTitle(), QStringLiteral("Stop the conversion?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes && m_run->isRunning())
        m_run->stop();
}
