/*
 * Builds a folder button and a line edit on the given panel and keeps them in step with a
 * remembered folder. choose() opens a directory dialog at m_chosen and passes the pick to
 * setFolder(), which stores it and shows it in the edit. folder() and openFolder() read the edit's
 * text back; only folder() expands a leading tilde.
 */
#include "ui/destinationchooser.h"

#include "ui/lazyicon.h"

#include "core/textutil.h"
#include "platform/desktop.h"
#include "platform/programpaths.h"
#include "ui/messagedialog.h"
#include "ui/openaddress.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

// Only a lone "~" or a leading "~/" is replaced; "~user" and every other text come back unchanged.
// For "~/Videos" the result is the home path followed by "/Videos", since mid(1) keeps the slash.
QString expandHome(const QString &path)
{
    if (path == u'~' || path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// The chooser is parented to the panel, so deleting the panel frees it; the button and the edit
// are children of the panel, not of the chooser.
DestinationChooser::DestinationChooser(QWidget *panel, int y)
    : QObject(panel), m_panel(panel), m_button(new QPushButton(panel)), m_edit(new QLineEdit(panel))
{
    m_button->setObjectName(QStringLiteral("browseDestinationButton"));
    m_button->setIcon(lazySvgIcon(QStringLiteral(":/icons/folder48.svg")));
    m_button->setToolTip(tr("Change Destination Folder"));
    m_button->setAccessibleName(tr("Change Destination Folder"));
    // The button spans x 6 to 28 and the edit starts 4 px later at x 32, both 21 px high on row y.
    m_button->setGeometry(6, y, 22, 21);
    m_edit->setObjectName(QStringLiteral("destinationEdit"));
    m_edit->setAccessibleName(tr("Destination"));
    m_edit->setGeometry(32, y, 185, 21);
    connect(m_button, &QPushButton::clicked, this, &DestinationChooser::choose);
}

QString DestinationChooser::text() const
{
    return m_edit->text();
}

void DestinationChooser::setText(const QString &text)
{
    m_edit->setText(text);
}

QString DestinationChooser::folder() const
{
    return expandHome(m_edit->text());
}

void DestinationChooser::choose()
{
    QFileDialog dialog(m_panel->window(), tr("Select folder:"), m_chosen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, tr("Select"));
    if (!m_chosen.isEmpty())
        dialog.selectFile(m_chosen);
    // Cancel, or an accept with nothing selected, leaves both the edit and m_chosen as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString picked = dialog.selectedFiles().constFirst();
    m_chosen = picked;
    setFolder(picked);
}

void DestinationChooser::setFolder(const QString &folder)
{
    // Blank text is refused before m_chosen is touched, so the previous destination stays in
    // place.
    if (isBlank(folder))
        return;
    m_chosen = folder;
    m_edit->setText(m_chosen);
}

void DestinationChooser::openFolder()
{
    // The text is checked and opened as typed, without expandHome.
    const QString folder = m_edit->text();
    if (Platform::folderExists(folder))
        openLocalFileOrShow(m_panel->window(), folder, QString());
    else
        messageBoxWithCaptions(tr("Folder not found!\r\r") + folder, MessageKind::Warning,
                               {MessageButton::Ok}, tr("Warning"), {tr("OK")}, m_panel->window());
}
