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
#include <QTreeView>

// Wires the folder commands and the Convert and Stop keys to their handlers, then chains the Tab
// order; each setTabOrder call links the previous widget to the next, so the calls must run in
// this order to give one unbroken path.
void TAppForm::connectKeys()
{
    connect(AddFolder1, &QAction::triggered, this, &TAppForm::AddFolder1Click);
    connect(OpenDestinationFolder1, &QAction::triggered, this,
            &TAppForm::OpenDestinationFolder1Click);
    connect(ClearList1, &QAction::triggered, this, &TAppForm::ClearList1Click);
    // A disabled Convert button (a run is on) ignores the click.
    connect(ConvertAction, &QAction::triggered, Button1, &QPushButton::click);
    connect(StopAction, &QAction::triggered, this, &TAppForm::StopActionTriggered);

    // Through the window in reading order: the list, the right-hand panel,
    // then the filter tabs.
    setTabOrder(ListView1, ComboBox1);
    setTabOrder(ComboBox1, Button2);
    setTabOrder(Button2, Edit1);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, PageControl1);
}

// Adds nothing itself when any path is a folder or a scan is still running: the whole list then
// goes to the folder feed. Otherwise each path with an accepted video name is added at once as a
// "File" entry. For example, {"a.mp4", "clips"} sends both to the feed, while {"a.mp4",
// "notes.txt"} with no scan running adds only a.mp4 through Ekle.
void TAppForm::AddPaths(const QStringList &paths)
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
            Ekle(path, QStringLiteral("File"));
}

void TAppForm::AddFolder1Click()
{
    // The dialog opens where dialogStartFolder puts it for the folder Add Folder picked last.
    QFileDialog dialog(this, QStringLiteral("Add Folder"), dialogStartFolder(m_addFolderFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Add"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Remembered before the scan starts, so the next Add Folder opens here; the scan itself runs
    // in the folder feed.
    m_addFolderFolder = dialog.selectedFiles().constFirst();
    m_folderFeed->add({m_addFolderFolder});
}

void TAppForm::OpenDestinationFolder1Click()
{
    // The destination box's text is used exactly as typed; when no such folder exists, the warning
    // shows that text and nothing is opened.
    const QString folder = Edit1->text();
    if (Platform::folderExists(folder))
        Platform::openLocalFile(folder);
    else
        MessageDlgWithCaptions(QStringLiteral("Folder not found!\r\r") + folder, mtWarning, {mbOK},
                               QStringLiteral("Warning"), {QStringLiteral("OK")}, this);
}

void TAppForm::StopActionTriggered()
{
    // Escape outside a run does nothing and asks nothing.
    if (!m_run->isRunning())
        return;
    const auto answer =
        QMessageBox::question(this, windowTitle(), QStringLiteral("Stop the conversion?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // The run may finish while the question is open, so it is checked again before stopping; No is
    // the default button, so Enter keeps the run going.
    if (answer == QMessageBox::Yes && m_run->isRunning())
        m_run->stop();
}
