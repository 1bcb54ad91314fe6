#pragma once

#include <QDialog>

class QPlainTextEdit;

// The "ERROR" box of a failed entry: the encoder's log in a scrollable text,
// so a long log stays readable instead of growing a screen-high box. The same
// window, shown without blocking, serves "Show Log…".
class ErrorLogDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ErrorLogDialog(const QString &log, QWidget *parent = nullptr,
                            const QString &caption = tr("ERROR"),
                            bool errorIcon = true);
    // Replaces the text; a reader at the end stays at the end.
    void setLog(const QString &log);

private:
    QPlainTextEdit *m_text = nullptr;
};
