/*
 * A notice bar, hidden at first, that offer fills with a count of unconverted files and then
 * shows. Each button hides the bar before it emits its signal, so a receiver already finds the bar
 * gone.
 */
#include "ui/restorebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

RestoreBar::RestoreBar(QWidget *parent)
    : QFrame(parent), m_message(new QLabel(this)),
      m_restoreButton(new QPushButton(tr("Restore"), this)),
      m_discardButton(new QPushButton(tr("Discard"), this))
{
    // The object names let the bar and its parts be found by name.
    setObjectName(QStringLiteral("restoreBar"));
    setAccessibleName(tr("Restore the job list"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    // The colours of a tooltip: a notice that stands out from the list in
    // light and dark themes alike.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    m_message->setObjectName(QStringLiteral("restoreMessage"));
    m_message->setWordWrap(true);
    m_message->setForegroundRole(QPalette::ToolTipText);
    m_restoreButton->setObjectName(QStringLiteral("restoreButton"));
    m_restoreButton->setAccessibleName(tr("Restore"));
    m_discardButton->setObjectName(QStringLiteral("discardButton"));
    m_discardButton->setAccessibleName(tr("Discard"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 6, 4);
    // A stretch of 1 gives the wrapping message all spare width, which keeps the two buttons at
    // their own size on the right.
    row->addWidget(m_message, 1);
    row->addWidget(m_restoreButton);
    row->addWidget(m_discardButton);
    connect(m_restoreButton, &QPushButton::clicked, this, [this] {
        hide();
        emit restoreChosen();
    });
    connect(m_discardButton, &QPushButton::clicked, this, [this] {
        hide();
        emit discardChosen();
    });
    // Stays hidden until offer is called.
    hide();
}

void RestoreBar::offer(qsizetype unconverted)
{
    // Each call replaces the text: offer(1) ends with "1 file had not been converted.", and
    // offer(3) ends with "3 files had not been converted."
    m_message->setText(tr("Ambrell did not close properly. ") +
                       (unconverted == 1
                            ? tr("1 file had not been converted.")
                            : tr("%1 files had not been converted.").arg(unconverted)));
    show();
}

QString RestoreBar::message() const
{
    return m_message->text();
}
