/*
 * Builds and runs the update notice. The constructor lays out a raised frame holding the program's
 * icon, a heading with a clickable link, and a close button. A WindowDrag moves the window by its
 * parts, and three timers drive it. The slide-in timer shows the window as a one-pixel strip and
 * animates it out to m_home. The close timer counts m_countdown down once a second, then shrinks
 * the window to a strip and hides it. The link timer recolours the link while the cursor is over
 * it, and a left-button release on the link hides the notice and opens the download address.
 */
#include "ui/updatenotice.h"

#include "online/downloadaddress.h"
#include "ui/fonts.h"
#include "ui/openaddress.h"
#include "ui/placement.h"
#include "ui/windowdrag.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Draws the close button's cross by hand: two 2-pixel dark grey diagonals, (2,2)–(10,10) and
// (10,2)–(2,10), on a transparent 12×12 pixmap.
QIcon closeGlyph()
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    painter.drawLine(2, 2, 10, 10);
    painter.drawLine(10, 2, 2, 10);
    return QIcon(pixmap);
}

} // namespace

// The flags make a frameless tool window that stays above others and does not accept focus; with
// WA_ShowWithoutActivating and NoFocus below, showing it leaves the keyboard focus where it was.
UpdateNotice::UpdateNotice(const Announcement &announcement, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      m_announcement(announcement)
{
    setObjectName(QStringLiteral("updateNotice"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // setFixedSize sets both minimum and maximum to the frame's 320×68; slideIn lifts the minimum
    // so the geometry animation can narrow the window to one pixel.
    setFixedSize(320, 68);
    setFont(baseFont(11));
    setAutoFillBackground(true);

    auto *framePanel = new QFrame(this);
    framePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    framePanel->setGeometry(0, 0, 320, 68);
    auto *row = new QHBoxLayout(framePanel);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    // Each builder appends to the row, so this order is the left-to-right order: icon, text
    // column, close column.
    QWidget *iconImage = buildIcon(row);
    QWidget *headingLabel = buildText(row);
    QWidget *closePanel = buildCloseButton(row);

    auto *drag = new WindowDrag(this);
    // The link label and close button are not watched, and WindowDrag ignores presses whose hit
    // widget is not the watched one, so pressing them never starts a move.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(framePanel), iconImage,
                       headingLabel, closePanel})
        drag->watch(w);
    // The link's clicks are caught here, in this widget's eventFilter, since a QLabel has no
    // clicked signal.
    m_linkLabel->installEventFilter(this);

    QTimer *linkTimer = buildTimers();
    // m_home is the full-size rectangle at the primary screen's top-right; the slide-in ends on it
    // and the hide at the end of animateTo restores it.
    m_home = QRect(topRightOfPrimaryScreen(size()), size());
    move(m_home.topLeft());
    // slideIn runs from the event loop after the constructor returns, and stops this timer on its
    // first tick.
    m_slideInTimer->start();
    m_closeTimer->start();
    linkTimer->start();
}

// The program's icon at the left of the row.
QWidget *UpdateNotice::buildIcon(QHBoxLayout *row)
{
    // A 60×60 label with the window icon drawn at 48×48 in its centre, with 3 pixels of space on
    // each side in the row.
    auto *iconImage = new QLabel(row->parentWidget());
    iconImage->setFixedSize(60, 60);
    iconImage->setAlignment(Qt::AlignCenter);
    iconImage->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    row->addSpacing(3);
    row->addWidget(iconImage);
    row->addSpacing(3);
    return iconImage;
}

// The heading and the link under it; returns the heading.
QWidget *UpdateNotice::buildText(QHBoxLayout *row)
{
    auto *textPanel = new QWidget(row->parentWidget());
    auto *column = new QVBoxLayout(textPanel);
    column->setContentsMargins(0, 3, 0, 0);
    column->setSpacing(0);
    auto *headingLabel = new QLabel(tr("UPDATE AVAILABLE"), textPanel);
    headingLabel->setObjectName(QStringLiteral("headingLabel"));
    headingLabel->setFont(baseFont(13, true));
    headingLabel->setAlignment(Qt::AlignCenter);
    headingLabel->setFixedHeight(16);
    // The link reads "Click to download" followed by the announced product and version; word wrap
    // lets a long name take a second line.
    m_linkLabel = new QLabel(tr("Click to download ") + m_announcement.product + u' ' +
                                 m_announcement.latestVersion,
                             textPanel);
    m_linkLabel->setObjectName(QStringLiteral("linkLabel"));
    m_linkLabel->setAccessibleName(tr("Download the new version"));
    m_linkLabel->setFont(baseFont(13, false, true));
    m_linkLabel->setAlignment(Qt::AlignCenter);
    m_linkLabel->setWordWrap(true);
    m_linkLabel->setCursor(Qt::PointingHandCursor);
    column->addWidget(headingLabel);
    // Stretch 1 gives the link all the height left under the 16-pixel heading.
    column->addWidget(m_linkLabel, 1);
    row->addWidget(textPanel, 1);
    return headingLabel;
}

// The close button in the top-right corner; returns the column it stands in.
QWidget *UpdateNotice::buildCloseButton(QHBoxLayout *row)
{
    auto *closePanel = new QWidget(row->parentWidget());
    // The stretch under the button pins it to the top of this 22-pixel column, so it sits in the
    // top-right corner.
    closePanel->setFixedWidth(22);
    auto *right = new QVBoxLayout(closePanel);
    right->setContentsMargins(0, 0, 0, 0);
    auto *closeButton = new QToolButton(closePanel);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAccessibleName(tr("Close"));
    closeButton->setFixedSize(22, 22);
    closeButton->setIcon(closeGlyph());
    closeButton->setAutoRaise(true);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setCursor(Qt::PointingHandCursor);
    right->addWidget(closeButton);
    right->addStretch(1);
    row->addWidget(closePanel);
    // Goes through QWidget::close, so closeEvent turns the click into a hide.
    connect(closeButton, &QToolButton::clicked, this, &QWidget::close);
    return closePanel;
}

// The slide in, the countdown to closing and the link's highlight; returns
// the last, which no other code needs.
QTimer *UpdateNotice::buildTimers()
{
    m_slideInTimer = new QTimer(this);
    m_slideInTimer->setObjectName(QStringLiteral("slideInTimer"));
    m_slideInTimer->setInterval(1);
    connect(m_slideInTimer, &QTimer::timeout, this, &UpdateNotice::slideIn);
    m_closeTimer = new QTimer(this);
    m_closeTimer->setObjectName(QStringLiteral("closeTimer"));
    // With m_countdown starting at 11, countDown hides the notice on the eleventh tick.
    m_closeTimer->setInterval(1000);
    connect(m_closeTimer, &QTimer::timeout, this, &UpdateNotice::countDown);
    auto *linkTimer = new QTimer(this);
    linkTimer->setObjectName(QStringLiteral("linkTimer"));
    // Polls the cursor every 100 ms; no shown code stops it, so it keeps polling while the notice
    // is hidden.
    linkTimer->setInterval(100);
    connect(linkTimer, &QTimer::timeout, this, &UpdateNotice::highlightLinkUnderCursor);
    return linkTimer;
}

// Runs one 100 ms geometry animation; with hideAtEnd the finished handler hides the window and
// puts it back at m_home, so the hidden notice keeps its full size.
void UpdateNotice::animateTo(const QRect &from, const QRect &to, bool hideAtEnd)
{
    // Deleting the previous animation stops it, so two animations never drive the geometry at
    // once; on the first call the pointer is null and delete does nothing.
    delete m_animation;
    m_animation = new QPropertyAnimation(this, "geometry", this);
    m_animation->setDuration(100);
    m_animation->setStartValue(from);
    m_animation->setEndValue(to);
    if (hideAtEnd)
        connect(m_animation, &QPropertyAnimation::finished, this, [this] {
            hide();
            setGeometry(m_home);
        });
    m_animation->start();
}

void UpdateNotice::slideIn()
{
    m_slideInTimer->stop();
    setMinimumSize(0, 0);
    // One pixel wide and full height, its top-left corner at the centre of m_home.
    const QRect centre(m_home.center(), QSize(1, m_home.height()));
    setGeometry(centre);
    // Read before show() so that, if another window was active, it can be activated again once the
    // notice is shown.
    QWidget *focused = QApplication::activeWindow();
    show();
    animateTo(centre, m_home, false);
    // The main window keeps the focus.
    if (focused && focused != this)
        focused->activateWindow();
}

void UpdateNotice::countDown()
{
    // Pre-decrement: from 11, ten ticks only return and the eleventh reaches 0.
    if (--m_countdown > 0)
        return;
    m_closeTimer->stop();
    // Uses the current geometry rather than m_home, since the notice may have been dragged; the
    // strip starts at its current centre.
    animateTo(geometry(), QRect(geometry().center(), QSize(1, height())), true);
}

void UpdateNotice::highlightLinkUnderCursor()
{
    // Maps the global cursor into the label's coordinates; inside the label its text takes the
    // application palette's Highlight colour, elsewhere WindowText.
    const QPoint at = m_linkLabel->mapFromGlobal(QCursor::pos());
    QPalette palette = m_linkLabel->palette();
    const QColor colour = m_linkLabel->rect().contains(at)
                              ? QApplication::palette().color(QPalette::Highlight)
                              : QApplication::palette().color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, colour);
    m_linkLabel->setPalette(palette);
}

QUrl UpdateNotice::linkAddress() const
{
    // UpdateWatch's desktop notification passes the same three values to chooseDownloadAddress, so
    // both routes open the same address.
    return chooseDownloadAddress(m_announcement.downloadUrl, m_announcement.overHttps,
                                 m_announcement.siteHost);
}

void UpdateNotice::openLink()
{
    const QUrl address = linkAddress();
    close();
    // Like the desktop notification's action, this passes no parent and the product name.
    openWebAddressOrShow(nullptr, address, m_announcement.product);
}

void UpdateNotice::closeEvent(QCloseEvent *event)
{
    // Hidden, not destroyed: the notice lives until the program ends.
    event->ignore();
    // Because the widget survives, UpdateWatch's m_notice stays set and a later check result
    // builds no second notice.
    hide();
}

bool UpdateNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_linkLabel) {
        // Only a left release inside the label opens the link, so a press that is dragged off the
        // label before release opens nothing.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
            m_linkLabel->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            openLink();
        // Returning false lets the label still receive the event.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
