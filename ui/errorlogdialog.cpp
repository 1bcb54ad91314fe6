/*
 * Builds a dialog with an icon beside a read-only, unwrapped plain-text view of a log, and an OK
 * button that accepts. setLog() later replaces the text while keeping the reader's scroll place.
 */
#include "ui/errorlogdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

ErrorLogDialog::ErrorLogDialog(const QString &log, QWidget *parent, const QString &caption,
                               bool errorIcon)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto *icon = new QLabel(this);
    // errorIcon picks the critical or the information icon, drawn 32 px square.
    icon->setPixmap(style()
                        ->standardIcon(errorIcon ? QStyle::SP_MessageBoxCritical
                                                 : QStyle::SP_MessageBoxInformation)
                        .pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("LogText"));
    m_text->setReadOnly(true);
    // Without wrapping, each log line stays on one row and long lines scroll sideways.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setPlainText(log);
    m_text->moveCursor(QTextCursor::End); // the encoder's complaint is at the end
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(m_text, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    resize(640, 360);
}

void ErrorLogDialog::setLog(const QString &log)
{
    QScrollBar *bar = m_text->verticalScrollBar();
    // The position is read before setPlainText, which resets the scroll bar. A log that fits
    // without scrolling has maximum 0 and value 0, so it counts as being at the end.
    const bool atEnd = bar->value() == bar->maximum();
    const int kept = bar->value();
    m_text->setPlainText(log);
    // A reader at the end follows the new end; a reader scrolled up gets the old offset back.
    if (atEnd)
        m_text->moveCursor(QTextCursor::End);
    else
        bar->setValue(kept);
}
