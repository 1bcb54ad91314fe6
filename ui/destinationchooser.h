#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// The destination folder of the run panel: the folder button and the text
// box beside it, the folder dialog behind the button, and Open Destination
// Folder.
class DestinationChooser : public QObject
{
    Q_OBJECT
public:
    // Places the button and the text box on `panel` at the row's height `y`.
    DestinationChooser(QWidget *panel, int y);
    Q_DISABLE_COPY_MOVE(DestinationChooser)

    // The text as typed.
    QString text() const;
    void setText(const QString &text);
    // The folder a run writes to: a relative text is taken from the home
    // folder, and "~" means it too.
    QString folder() const;

    // Asks for a folder; a folder picked becomes the destination.
    void choose();
    // Takes `folder` as the chosen destination; blank text changes nothing.
    void setFolder(const QString &folder);
    // The folder last picked, where the dialog opens next time.
    QString chosenFolder() const { return m_chosen; }
    void setChosenFolder(const QString &folder) { m_chosen = folder; }

    // Opens the destination in the file manager, or says it is not found.
    void openFolder();

    QPushButton *button() const { return m_button; }
    QLineEdit *edit() const { return m_edit; }

private:
    QWidget *m_panel;
    QPushButton *m_button;
    QLineEdit *m_edit;
    QString m_chosen;
};

// The window has no current folder a user could know of: a relative path is
// taken from the home folder, and "~" means it too.
QString expandHome(const QString &path);
