#pragma once

#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Settings ▸ Output Names…: the pattern outputs are named by, with a line
// under it that shows the name it makes for the selected file, or why it
// makes none.
class OutputNamesDialog : public QDialog
{
    Q_OBJECT
public:
    // `preview`: the name a pattern makes for the selected file; `error` set
    // when it makes none.
    using Preview = std::function<QString(const QString &pattern, QString &error)>;
    OutputNamesDialog(const QString &pattern, Preview preview, QWidget *parent);
    Q_DISABLE_COPY_MOVE(OutputNamesDialog)

    QString pattern() const;
    void setPattern(const QString &pattern);
    QString previewText() const;

private:
    void showPreview();

    Preview m_makeName;
    QLineEdit *m_edit;
    QLabel *m_preview;
    QDialogButtonBox *m_buttons;
};
