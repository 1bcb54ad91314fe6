/*
 * A framed bar holding a message and a Cancel button, hidden until say() sets the text and shows
 * it. Cancel hides the bar and then emits cancelChosen, so receivers see it already hidden.
 * message() returns the text last set.
 */
#include "ui/finishnotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

FinishNotice::FinishNotice(QWidget *parent)
    : QFrame(parent), m_message(new QLabel(this)),
      m_cancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("finishNotice"));
    setAccessibleName(tr("When finished"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    // As the restore bar: a tooltip's colours stand out in light and dark themes.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    m_message->setObjectName(QStringLiteral("finishMessage"));
    // Set on the label as well, so its text takes the tooltip colour.
    m_message->setForegroundRole(QPalette::ToolTipText);
    m_cancelButton->setObjectName(QStringLiteral("finishCancelButton"));
    m_cancelButton->setAccessibleName(tr("Cancel"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 6, 4);
    row->addWidget(m_message, 1);
    row->addWidget(m_cancelButton);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        hide();
        emit cancelChosen();
    });
    // Starts hidden; only say() shows it.
    hide();
}

void FinishNotice::say(const QString &text)
{
    m_message->setText(text);
    show();
}

QString FinishNotice::message() const
{
    return m_message->text();
}
