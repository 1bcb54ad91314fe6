/*
 * A framed bar with a word-wrapped, selectable plain-text message and a Close button. It starts
 * hidden. addLine appends a line and shows the bar, and Close hides the bar and empties the text.
 */
#include "ui/noticebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

NoticeBar::NoticeBar(QWidget *parent)
    : QFrame(parent), m_message(new QLabel(this)), m_closeButton(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("noticeBar"));
    setAccessibleName(tr("Notice"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    // The restore bar's colours: both stand out from the list alike.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    m_message->setObjectName(QStringLiteral("noticeMessage"));
    m_message->setWordWrap(true);
    // Plain text keeps a line that looks like markup from being shown as rich text.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setForegroundRole(QPalette::ToolTipText);
    m_closeButton->setObjectName(QStringLiteral("closeNoticeButton"));
    m_closeButton->setAccessibleName(tr("Close the notice"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 6, 4);
    row->addWidget(m_message, 1);
    row->addWidget(m_closeButton, 0, Qt::AlignTop);
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        hide();
        // Emptying the text on close means the next addLine starts a fresh message.
        m_message->clear();
    });
    hide();
}

void NoticeBar::addLine(const QString &line)
{
    const QString shown = m_message->text();
    // An empty label takes the line alone; after "A", adding "B" gives "A\nB".
    m_message->setText(shown.isEmpty() ? line : shown + u'\n' + line);
    show();
}

QString NoticeBar::message() const
{
    return m_message->text();
}
