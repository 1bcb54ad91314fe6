#include "ui/about.h"

#include "core/identity.h"
#include "core/installpaths.h"
#include "core/site.h"
#include "platform/programpaths.h"
#include "ui/dropdownmemory.h"
#include "ui/fonts.h"
#include "ui/openaddress.h"
#include "ui/placement.h"
#include "ui/windowdrag.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kFrameBorder = 3;
constexpr int kToolTitle = 18;

QColor fromBgr(quint32 colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

QPixmap renderPicture(const QString &picture, QSize size, qreal ratio)
{
    QPixmap pixmap = QIcon(picture).pixmap(size, ratio);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

void ShowDropDownMenu(QPushButton *button, QMenu *menu)
{
    TDropDownMemory &memory = TDropDownMemory::instance();
    if (!memory.shouldShow(button, menu))
        return;
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
    memory.remember(button, menu);
}

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent); // what is not repainted keeps its characters
    setFixedSize(446, 374);
    centreOnScreen(this);
    setFont(baseFont(11));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    PanelEgg = new QFrame(this);
    PanelEgg->resize(324, 220);
    PanelEgg->setAutoFillBackground(true);
    PanelEgg->setPalette(black);
    ImageEgg = new QLabel(PanelEgg);
    ImageEgg->setGeometry(2, 3, 320, 214);
    ImageEgg->setScaledContents(true);
    PanelEgg->hide();

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(48, 42, 350, 291);
    Panel1->setAutoFillBackground(true);
    QPalette panelPalette = black;
    panelPalette.setColor(QPalette::WindowText, Qt::white);
    Panel1->setPalette(panelPalette);
    Panel1->setFont(baseFont(11));

    Image2 = new QLabel(Panel1);
    Image2->setGeometry(3, 3, 344, 105);
    Image2->setScaledContents(true);
    Bevel1 = new QFrame(Panel1);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(9, 122, 34, 34);
    Image1 = new QLabel(Panel1);
    Image1->setGeometry(10, 123, 32, 32);
    Image1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(Panel1);
    Label2->setGeometry(49, 122, 290, 40);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setFont(baseFont(16));

    BitBtn1 = new QPushButton(QStringLiteral("OK"), Panel1);
    BitBtn1->setGeometry(49, 224, 122, 33);
    BitBtn1->setFont(baseFont(16));
    BitBtn2 = new QPushButton(QStringLiteral("Info"), Panel1);
    BitBtn2->setGeometry(177, 224, 122, 33);
    BitBtn2->setFont(baseFont(16));
    BitBtn2->setIcon(QIcon(QStringLiteral(":/icons/arrow.svg")));
    BitBtn2->setIconSize(QSize(12, 12));
    BitBtn2->setLayoutDirection(Qt::RightToLeft); // the triangle right of the caption
    for (QPushButton *b : {BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);
        b->setPalette(QApplication::palette());
    }

    Label5 = new QLabel(Panel1);
    Label5->setFont(baseFont(11, false, true));
    QPalette lime = panelPalette;
    lime.setColor(QPalette::WindowText, QColor(0, 255, 0));
    Label5->setPalette(lime);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setCursor(Qt::PointingHandCursor);
    Label5->setGeometry(3, 291 - 3 - 16, 344, 16);

    PopupMenu1 = new QMenu(this);
    Credits1 = PopupMenu1->addAction(QStringLiteral("Acknowledgements..."));
    Howtouninstall1 = PopupMenu1->addAction(QStringLiteral("How to uninstall..."));
    LicensePrivacyPolicy1 = PopupMenu1->addAction(QStringLiteral("License..."));
    connect(Credits1, &QAction::triggered, this, &TAboutBox::Credits1Click);
    connect(Howtouninstall1, &QAction::triggered, this, &TAboutBox::Howtouninstall1Click);
    connect(LicensePrivacyPolicy1, &QAction::triggered, this,
            &TAboutBox::LicensePrivacyPolicy1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
    connect(BitBtn2, &QPushButton::clicked, this, &TAboutBox::BitBtn2Click);

    tmTimer = new QTimer(this);
    connect(tmTimer, &QTimer::timeout, this, &TAboutBox::tmTimerTimer);
    TimerEgg = new QTimer(this);
    TimerEgg->setInterval(5);
    connect(TimerEgg, &QTimer::timeout, this, &TAboutBox::TimerEggTimer);

    auto *drag = new TWindowDrag(this);
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(Panel1),
                       static_cast<QWidget *>(Image1), static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(Image2), static_cast<QWidget *>(ImageEgg)})
        drag->watch(w);
    Image1->installEventFilter(this);
    ImageEgg->installEventFilter(this);
    Label5->installEventFilter(this);
    BitBtn1->installEventFilter(this);
    BitBtn2->installEventFilter(this);

    FormCreate();
    BitBtn1->setFocus();
}

void TAboutBox::FormCreate()
{
    m_matrix.charSet = QStringLiteral("kyk");
    // The outer size at creation, before the window manager has framed the
    // window: the client area with a tool window's usual border and title.
    m_matrix.StartMatrix(width() + 2 * kFrameBorder, height() + 2 * kFrameBorder + kToolTitle);
    tmTimer->start(50);
    setWindowTitle(QStringLiteral("About ") + AppIdentity.Product);
    Image1->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    Label2->setText(AppIdentity.Product + u' ' + AppIdentity.VersionText);
    const QString host = Site::host();
    Label5->setText(host);
    Label5->setToolTip(QStringLiteral("http://") + host + u'/');
    HighDPIImageYukle();
    PanelEgg->move((width() - PanelEgg->width()) / 2, (height() - PanelEgg->height()) / 2);
    PanelEgg->lower();
}

void TAboutBox::HighDPIImageYukle()
{
    const qreal ratio = devicePixelRatioF();
    Image2->setPixmap(renderPicture(QStringLiteral(":/icons/logo.svg"), QSize(344, 105), ratio));
    ImageEgg->setPixmap(renderPicture(QStringLiteral(":/icons/cat.svg"), QSize(320, 214), ratio));
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Re-render the pictures for the new monitor's pixel ratio.
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &TAboutBox::HighDPIImageYukle,
                Qt::UniqueConnection);
}

void TAboutBox::tmTimerTimer()
{
    QRegion cells;
    const QSize cell(m_matrix.charWidth, m_matrix.charHeight);
    m_matrix.StepMatrix([&](const TMatrixCell &c) {
        m_pending.append(c);
        cells += QRect(QPoint(c.x, c.y), cell);
    });
    // Only the cells: any other part of a repaint is one the window must
    // blacken (what a sliding panel has just uncovered, for one).
    update(cells);
}

void TAboutBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int w = m_matrix.charWidth, h = m_matrix.charHeight;
    // A repaint leaves black; characters come back only as drops pass.
    QRegion black = event->region();
    if (!m_blacken)
        for (const TMatrixCell &cell : std::as_const(m_pending))
            black -= QRect(cell.x, cell.y, w, h);
    m_blacken = false;
    for (const QRect &r : black)
        painter.fillRect(r, Qt::black);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(m_matrix.charHeight);
    painter.setFont(font);
    for (const TMatrixCell &cell : std::as_const(m_pending)) {
        const QRect box(cell.x, cell.y, w, h);
        painter.fillRect(box, Qt::black);
        if (cell.kind == TMatrixCell::Draw) {
            painter.setPen(fromBgr(cell.colour));
            painter.drawText(box, Qt::AlignCenter, QString(cell.character));
        }
    }
    m_pending.clear();
}

void TAboutBox::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_matrix.ResetMatrix();
    m_pending.clear();
    m_blacken = true;
    update();
}

void TAboutBox::TimerEggTimer()
{
    Panel1->move(Panel1->x() + 5, Panel1->y());
    if (width() < Panel1->x())
        TimerEgg->stop();
}

void TAboutBox::Image1DblClick()
{
    if (TimerEgg->isActive())
        return;
    PanelEgg->show();
    TimerEgg->start();
}

void TAboutBox::ImageEggDblClick()
{
    if (TimerEgg->isActive())
        return;
    PanelEgg->hide();
    Panel1->move((width() - Panel1->width()) / 2, Panel1->y());
}

void TAboutBox::BitBtn2Click()
{
    ShowDropDownMenu(BitBtn2, PopupMenu1);
}

void TAboutBox::Credits1Click()
{
    openWebAddressOrShow(this, QUrl(QStringLiteral("https://") + Site::host() +
                                    QStringLiteral("/blog/credits-and-acknowledgements/")));
}

void TAboutBox::Howtouninstall1Click()
{
    openWebAddressOrShow(this, QUrl(QStringLiteral("http://") + Site::host() +
                                    QStringLiteral("/blog/how-to-uninstall-norvelt-software/")));
}

void TAboutBox::Label5Click()
{
    openWebAddressOrShow(this, QUrl(QStringLiteral("http://") + Site::host() + u'/'));
}

void TAboutBox::LicensePrivacyPolicy1Click()
{
    for (const QString &path : InstallPaths::licenseFiles(Platform::programFolder())) {
        if (Platform::fileExists(path)) {
            openLocalFileOrShow(this, path);
            return;
        }
    }
    QMessageBox::critical(this, QStringLiteral("License"), QStringLiteral("File not found!"));
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == BitBtn1 || watched == BitBtn2) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Only the left button acts; a click is a release over the control.
    const bool left = (event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick) &&
                      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (watched == Label5) {
        if (left && event->type() == QEvent::MouseButtonRelease &&
            Label5->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            Label5Click();
        return false;
    }
    if (watched == BitBtn1 || watched == BitBtn2)
        return false;
    if (left && event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Image1)
            Image1DblClick();
        else if (watched == ImageEgg)
            ImageEggDblClick();
    }
    return QDialog::eventFilter(watched, event);
}
