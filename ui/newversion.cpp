/*
 * A small frameless window that stays on top and announces a new version. It opens in the primary
 * screen's top-right corner by growing from a one-pixel-wide strip, and after a countdown it
 * shrinks back and hides. The constructor builds the layout, calls setUp and starts three timers.
 * The first timer slides the window in once, the second counts seconds down from m_countdown, and
 * the third polls the cursor to colour the link. A left click released on the link sends the
 * chosen download address to openWebAddressOrShow. Closing, by hand or by the countdown, only
 * hides the window.
 */
#include "ui/newversion.h"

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

// Draws an X on a transparent 12x12 pixmap as two 2-pixel lines from corner to corner, inset by 2
// pixels.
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

// The window flags, together with WA_ShowWithoutActivating, let the notice appear without taking
// the keyboard focus.
UpdateNotice::UpdateNotice(const Announcement &announcement, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      m_announcement(announcement)
{
    setObjectName(QStringLiteral("NewVer"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(320, 68);
    setFont(baseFont(11));
    setAutoFillBackground(true);

    framePanel = new QFrame(this);
    framePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    framePanel->setGeometry(0, 0, 320, 68);
    auto *row = new QHBoxLayout(framePanel);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);

    iconImage = new QLabel(framePanel);
    iconImage->setFixedSize(60, 60);
    iconImage->setAlignment(Qt::AlignCenter);
    row->addSpacing(3);
    row->addWidget(iconImage);
    row->addSpacing(3);

    textPanel = new QWidget(framePanel);
    auto *column = new QVBoxLayout(textPanel);
    column->setContentsMargins(0, 3, 0, 0);
    column->setSpacing(0);
    headingLabel = new QLabel(textPanel);
    headingLabel->setFont(baseFont(13, true));
    headingLabel->setAlignment(Qt::AlignCenter);
    headingLabel->setFixedHeight(16);
    linkLabel = new QLabel(textPanel);
    linkLabel->setFont(baseFont(13, false, true));
    linkLabel->setAlignment(Qt::AlignCenter);
    linkLabel->setWordWrap(true);
    linkLabel->setCursor(Qt::PointingHandCursor);
    column->addWidget(headingLabel);
    column->addWidget(linkLabel, 1);
    row->addWidget(textPanel, 1);

    closePanel = new QWidget(framePanel);
    closePanel->setFixedWidth(22);
    auto *right = new QVBoxLayout(closePanel);
    right->setContentsMargins(0, 0, 0, 0);
    closeButton = new QToolButton(closePanel);
    closeButton->setObjectName(QStringLiteral("close"));
    closeButton->setFixedSize(22, 22);
    closeButton->setIcon(closeGlyph());
    closeButton->setAutoRaise(true);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setCursor(Qt::PointingHandCursor);
    right->addWidget(closeButton);
    right->addStretch(1);
    row->addWidget(closePanel);

    // Dragging any of these widgets moves the window. The link label is left out because its
    // clicks go to eventFilter, and the close button is left out so it keeps its clicks.
    auto *drag = new WindowDrag(this);
    for (QWidget *w :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(framePanel),
          static_cast<QWidget *>(iconImage), static_cast<QWidget *>(headingLabel), closePanel})
        drag->watch(w);
    linkLabel->installEventFilter(this);
    connect(closeButton, &QToolButton::clicked, this, &UpdateNotice::closeNotice);

    slideInTimer = new QTimer(this);
    // A 1 ms timer fires as soon as the event loop runs, and onSlideInTimer stops it at once, so
    // the slide-in happens only once.
    slideInTimer->setInterval(1);
    connect(slideInTimer, &QTimer::timeout, this, &UpdateNotice::onSlideInTimer);
    closeTimer = new QTimer(this);
    // Each one-second tick lowers m_countdown from 11, so the notice starts closing on the
    // eleventh tick.
    closeTimer->setInterval(1000);
    connect(closeTimer, &QTimer::timeout, this, &UpdateNotice::onCloseTimer);
    linkTimer = new QTimer(this);
    linkTimer->setInterval(100);
    connect(linkTimer, &QTimer::timeout, this, &UpdateNotice::onLinkTimer);

    // setUp must come before the timers start, because onSlideInTimer animates towards m_home.
    setUp();
    slideInTimer->start();
    closeTimer->start();
    linkTimer->start();
}

void UpdateNotice::setUp()
{
    iconImage->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    // m_home is the full-size rectangle in the corner. The slide-in ends there, and a hide
    // restores it.
    m_home = QRect(topRightOfPrimaryScreen(size()), size());
    move(m_home.topLeft());
    headingLabel->setText(QStringLiteral("UPDATE AVAILABLE"));
    linkLabel->setText(QStringLiteral("Click to download ") + m_announcement.product + u' ' +
                       m_announcement.latestVersion);
}

// The previous animation is deleted first, so only one animation drives the geometry at a time.
// When hideAtEnd is set, the window is put back at m_home after hiding, so a later show starts at
// full size.
void UpdateNotice::animateTo(const QRect &from, const QRect &to, bool hideAtEnd)
{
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

void UpdateNotice::onSlideInTimer()
{
    slideInTimer->stop();
    // setFixedSize set the minimum to 320x68, and clearing it lets the geometry narrow to one
    // pixel.
    setMinimumSize(0, 0);
    // The strip is one pixel wide at the home centre and keeps the full height. For a home
    // spanning x 1600..1919, the strip sits at x 1759 and widens to both sides.
    const QRect centre(m_home.center(), QSize(1, m_home.height()));
    setGeometry(centre);
    // The active window is read before show, so it can get its activation back afterwards.
    QWidget *focused = QApplication::activeWindow();
    show();
    animateTo(centre, m_home, false);
    // The main window keeps the focus.
    if (focused && focused != this)
        focused->activateWindow();
}

void UpdateNotice::onCloseTimer()
{
    if (--m_countdown > 0)
        return;
    closeTimer->stop();
    // The current geometry is used so that a notice dragged elsewhere shrinks where it now is.
    animateTo(geometry(), QRect(geometry().center(), QSize(1, height())), true);
}

void UpdateNotice::onLinkTimer()
{
    // Every 100 ms the cursor position is mapped into the label. The link takes the highlight
    // colour while the cursor is inside the label, and the window-text colour otherwise.
    const QPoint at = linkLabel->mapFromGlobal(QCursor::pos());
    QPalette palette = linkLabel->palette();
    const QColor colour = linkLabel->rect().contains(at)
                              ? QApplication::palette().color(QPalette::Highlight)
                              : QApplication::palette().color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, colour);
    linkLabel->setPalette(palette);
}

QUrl UpdateNotice::linkAddress() const
{
    return chooseDownloadAddress(m_announcement.downloadUrl, m_announcement.overHttps,
                                 m_announcement.siteHost);
}

void UpdateNotice::openLink()
{
    // The address is computed before close. The close only hides the window, through closeEvent.
    const QUrl address = linkAddress();
    close();
    openWebAddressOrShow(nullptr, address);
}

void UpdateNotice::closeNotice()
{
    close();
}

void UpdateNotice::closeEvent(QCloseEvent *event)
{
    // Hidden, not destroyed: the notice lives until the program ends.
    event->ignore();
    hide();
}

bool UpdateNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == linkLabel) {
        // The link opens only on a left-button release inside the label, so pressing on it and
        // moving off cancels the click. Returning false still passes the event on to the label.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
            linkLabel->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            openLink();
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
