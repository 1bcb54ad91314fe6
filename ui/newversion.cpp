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

TNewVer::TNewVer(const Announcement &announcement, QWidget *parent)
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

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, 320, 68);
    auto *row = new QHBoxLayout(Panel1);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);

    Image1 = new QLabel(Panel1);
    Image1->setFixedSize(60, 60);
    Image1->setAlignment(Qt::AlignCenter);
    row->addSpacing(3);
    row->addWidget(Image1);
    row->addSpacing(3);

    Panel2 = new QWidget(Panel1);
    auto *column = new QVBoxLayout(Panel2);
    column->setContentsMargins(0, 3, 0, 0);
    column->setSpacing(0);
    Label1 = new QLabel(Panel2);
    Label1->setFont(baseFont(13, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedHeight(16);
    Label2 = new QLabel(Panel2);
    Label2->setFont(baseFont(13, false, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setCursor(Qt::PointingHandCursor);
    column->addWidget(Label1);
    column->addWidget(Label2, 1);
    row->addWidget(Panel2, 1);

    Panel3 = new QWidget(Panel1);
    Panel3->setFixedWidth(22);
    auto *right = new QVBoxLayout(Panel3);
    right->setContentsMargins(0, 0, 0, 0);
    Button1 = new QToolButton(Panel3);
    Button1->setObjectName(QStringLiteral("close"));
    Button1->setFixedSize(22, 22);
    Button1->setIcon(closeGlyph());
    Button1->setAutoRaise(true);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->setCursor(Qt::PointingHandCursor);
    right->addWidget(Button1);
    right->addStretch(1);
    row->addWidget(Panel3);

    auto *drag = new TWindowDrag(this);
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(Panel1),
                       static_cast<QWidget *>(Image1), static_cast<QWidget *>(Label1), Panel3})
        drag->watch(w);
    Label2->installEventFilter(this);
    connect(Button1, &QToolButton::clicked, this, &TNewVer::Button1Click);

    TimerStart = new QTimer(this);
    TimerStart->setInterval(1);
    connect(TimerStart, &QTimer::timeout, this, &TNewVer::TimerStartTimer);
    TimerClose = new QTimer(this);
    TimerClose->setInterval(1000);
    connect(TimerClose, &QTimer::timeout, this, &TNewVer::TimerCloseTimer);
    TimerLink = new QTimer(this);
    TimerLink->setInterval(100);
    connect(TimerLink, &QTimer::timeout, this, &TNewVer::TimerLinkTimer);

    FormCreate();
    TimerStart->start();
    TimerClose->start();
    TimerLink->start();
}

void TNewVer::FormCreate()
{
    Image1->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    m_home = QRect(topRightOfPrimaryScreen(size()), size());
    move(m_home.topLeft());
    Label1->setText(QStringLiteral("UPDATE AVAILABLE"));
    Label2->setText(QStringLiteral("Click to download ") + m_announcement.product + u' ' +
                    m_announcement.latestVersion);
}

void TNewVer::animateTo(const QRect &from, const QRect &to, bool hideAtEnd)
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

void TNewVer::TimerStartTimer()
{
    TimerStart->stop();
    setMinimumSize(0, 0);
    const QRect centre(m_home.center(), QSize(1, m_home.height()));
    setGeometry(centre);
    QWidget *focused = QApplication::activeWindow();
    show();
    animateTo(centre, m_home, false);
    // The main window keeps the focus.
    if (focused && focused != this)
        focused->activateWindow();
}

void TNewVer::TimerCloseTimer()
{
    if (--m_countdown > 0)
        return;
    TimerClose->stop();
    animateTo(geometry(), QRect(geometry().center(), QSize(1, height())), true);
}

void TNewVer::TimerLinkTimer()
{
    const QPoint at = Label2->mapFromGlobal(QCursor::pos());
    QPalette palette = Label2->palette();
    const QColor colour = Label2->rect().contains(at)
                              ? QApplication::palette().color(QPalette::Highlight)
                              : QApplication::palette().color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, colour);
    Label2->setPalette(palette);
}

QUrl TNewVer::linkAddress() const
{
    return chooseDownloadAddress(m_announcement.downloadUrl, m_announcement.overHttps,
                                 m_announcement.siteHost);
}

void TNewVer::Label2Click()
{
    const QUrl address = linkAddress();
    close();
    openWebAddressOrShow(nullptr, address);
}

void TNewVer::Button1Click()
{
    close();
}

void TNewVer::closeEvent(QCloseEvent *event)
{
    // Hidden, not destroyed: the notice lives until the program ends.
    event->ignore();
    hide();
}

bool TNewVer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label2) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
            Label2->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            Label2Click();
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
