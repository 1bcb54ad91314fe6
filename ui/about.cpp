/*
 * Shows the About window: a fixed-size black tool window with a raised panel holding the banner,
 * icon, version, OK and Info buttons and the site link, and falling characters drawn around it. A
 * 50 ms timer steps m_matrix, collects the cells it changes in m_pending and repaints only those;
 * paintEvent draws them and then empties the list. Double-clicking the icon slides the panel
 * right, 5 px every 5 ms, uncovering a picture panel that sits beneath it, and double-clicking the
 * picture hides it again and re-centres the panel. One event filter handles Escape on the buttons,
 * clicks on the link and both double-clicks.
 */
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

// Together these estimate a tool window's outer size before the window manager has framed it.
// setUp adds the border on all four sides and the title on top.
constexpr int kFrameBorder = 3;
constexpr int kToolTitle = 18;

QColor fromBgr(quint32 colour)
{
    // The lowest byte is red, the next green and the third blue. For example, 0x0000FF gives (255,
    // 0, 0) and 0xFF0000 gives (0, 0, 255). The top byte is ignored.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

QPixmap renderPicture(const QString &picture, QSize size, qreal ratio)
{
    // The pixmap is asked for at the logical size and the given ratio. Setting the ratio on the
    // result makes it lay out at the logical size while keeping its extra pixels.
    QPixmap pixmap = QIcon(picture).pixmap(size, ratio);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

void showDropDownMenu(QPushButton *button, QMenu *menu)
{
    DropDownMemory &memory = DropDownMemory::instance();
    // DropDownMemory decides whether this press should open the menu at all. When it says no,
    // nothing is shown or remembered.
    if (!memory.shouldShow(button, menu))
        return;
    // The menu opens at the button's bottom-left corner. exec blocks until the menu closes, so
    // remember runs only after that.
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
    memory.remember(button, menu);
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Closing the dialog deletes it, together with its child widgets, timers and menu.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent); // what is not repainted keeps its characters
    // The panel's geometry below centres it in this fixed size: (446 − 350) / 2 = 48 across.
    setFixedSize(446, 374);
    centreOnScreen(this);
    setFont(baseFont(11));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    eggPanel = new QFrame(this);
    eggPanel->resize(324, 220);
    // The egg panel paints its own black background, so the falling characters do not show through
    // around the picture.
    eggPanel->setAutoFillBackground(true);
    eggPanel->setPalette(black);
    eggImage = new QLabel(eggPanel);
    eggImage->setGeometry(2, 3, 320, 214);
    eggImage->setScaledContents(true);
    eggPanel->hide();

    contentPanel = new QFrame(this);
    contentPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    contentPanel->setGeometry(48, 42, 350, 291);
    contentPanel->setAutoFillBackground(true);
    QPalette panelPalette = black;
    panelPalette.setColor(QPalette::WindowText, Qt::white);
    contentPanel->setPalette(panelPalette);
    contentPanel->setFont(baseFont(11));

    bannerImage = new QLabel(contentPanel);
    bannerImage->setGeometry(3, 3, 344, 105);
    bannerImage->setScaledContents(true);
    iconBevel = new QFrame(contentPanel);
    iconBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    iconBevel->setGeometry(9, 122, 34, 34);
    iconImage = new QLabel(contentPanel);
    iconImage->setGeometry(10, 123, 32, 32);
    iconImage->setAlignment(Qt::AlignCenter);
    versionLabel = new QLabel(contentPanel);
    versionLabel->setGeometry(49, 122, 290, 40);
    versionLabel->setWordWrap(true);
    versionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    versionLabel->setFont(baseFont(16));

    okButton = new QPushButton(QStringLiteral("OK"), contentPanel);
    okButton->setGeometry(49, 224, 122, 33);
    okButton->setFont(baseFont(16));
    infoButton = new QPushButton(QStringLiteral("Info"), contentPanel);
    infoButton->setGeometry(177, 224, 122, 33);
    infoButton->setFont(baseFont(16));
    infoButton->setIcon(QIcon(QStringLiteral(":/icons/arrow.svg")));
    infoButton->setIconSize(QSize(12, 12));
    infoButton->setLayoutDirection(Qt::RightToLeft); // the triangle right of the caption
    for (QPushButton *b : {okButton, infoButton}) {
        b->setAutoDefault(false);
        // The buttons take the application's palette, so they do not inherit the dialog's black
        // window colour.
        b->setPalette(QApplication::palette());
    }

    siteLink = new QLabel(contentPanel);
    siteLink->setFont(baseFont(11, false, true));
    QPalette lime = panelPalette;
    lime.setColor(QPalette::WindowText, QColor(0, 255, 0));
    siteLink->setPalette(lime);
    siteLink->setAlignment(Qt::AlignCenter);
    siteLink->setCursor(Qt::PointingHandCursor);
    // The link sits 3 px above the panel's bottom edge: 291 − 3 − 16 = 272.
    siteLink->setGeometry(3, 291 - 3 - 16, 344, 16);

    infoMenu = new QMenu(this);
    acknowledgementsAction = infoMenu->addAction(QStringLiteral("Acknowledgements..."));
    uninstallAction = infoMenu->addAction(QStringLiteral("How to uninstall..."));
    licenseAction = infoMenu->addAction(QStringLiteral("License..."));
    connect(acknowledgementsAction, &QAction::triggered, this, &AboutDialog::showAcknowledgements);
    connect(uninstallAction, &QAction::triggered, this, &AboutDialog::showUninstallHelp);
    connect(licenseAction, &QAction::triggered, this, &AboutDialog::showLicense);
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
    connect(infoButton, &QPushButton::clicked, this, &AboutDialog::showInfoMenu);

    matrixTimer = new QTimer(this);
    connect(matrixTimer, &QTimer::timeout, this, &AboutDialog::onMatrixTimer);
    eggTimer = new QTimer(this);
    // A 5 ms interval gives the slide 5 px per tick. It is only started by a double-click on the
    // icon.
    eggTimer->setInterval(5);
    connect(eggTimer, &QTimer::timeout, this, &AboutDialog::onEggTimer);

    auto *drag = new WindowDrag(this);
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(contentPanel),
                       static_cast<QWidget *>(iconImage), static_cast<QWidget *>(versionLabel),
                       static_cast<QWidget *>(bannerImage), static_cast<QWidget *>(eggImage)})
        drag->watch(w);
    // These widgets get the dialog's eventFilter for Escape, link clicks and the two
    // double-clicks.
    iconImage->installEventFilter(this);
    eggImage->installEventFilter(this);
    siteLink->installEventFilter(this);
    okButton->installEventFilter(this);
    infoButton->installEventFilter(this);

    // setUp needs every widget made above, so it runs last. Focus then goes to OK.
    setUp();
    okButton->setFocus();
}

void AboutDialog::setUp()
{
    m_matrix.charSet = QStringLiteral("kyk");
    // The outer size at creation, before the window manager has framed the
    // window: the client area with a tool window's usual border and title.
    m_matrix.start(width() + 2 * kFrameBorder, height() + 2 * kFrameBorder + kToolTitle);
    matrixTimer->start(50);
    setWindowTitle(QStringLiteral("About ") + appIdentity.product);
    iconImage->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    versionLabel->setText(appIdentity.product + u' ' + appIdentity.versionText);
    const QString host = Site::host();
    siteLink->setText(host);
    siteLink->setToolTip(QStringLiteral("http://") + host + u'/');
    loadHighDpiImages();
    // Centred in the dialog at ((446 − 324) / 2, (374 − 220) / 2) = (61, 77), and lowered beneath
    // the content panel, so the panel covers it until it slides away.
    eggPanel->move((width() - eggPanel->width()) / 2, (height() - eggPanel->height()) / 2);
    eggPanel->lower();
}

void AboutDialog::loadHighDpiImages()
{
    const qreal ratio = devicePixelRatioF();
    bannerImage->setPixmap(
        renderPicture(QStringLiteral(":/icons/logo.svg"), QSize(344, 105), ratio));
    eggImage->setPixmap(renderPicture(QStringLiteral(":/icons/cat.svg"), QSize(320, 214), ratio));
}

void AboutDialog::showEvent(QShowEvent *event)
{
    // The native window only exists once the dialog is shown. UniqueConnection keeps repeated
    // shows from connecting the same slot more than once.
    QDialog::showEvent(event);
    // Re-render the pictures for the new monitor's pixel ratio.
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &AboutDialog::loadHighDpiImages,
                Qt::UniqueConnection);
}

void AboutDialog::onMatrixTimer()
{
    QRegion cells;
    const QSize cell(m_matrix.charWidth, m_matrix.charHeight);
    // Cells are added to m_pending, not replacing it, so if two steps come before a paint, both
    // steps' cells are drawn.
    m_matrix.step([&](const MatrixCell &c) {
        m_pending.append(c);
        cells += QRect(QPoint(c.x, c.y), cell);
    });
    // Only the cells: any other part of a repaint is one the window must
    // blacken (what a sliding panel has just uncovered, for one).
    update(cells);
}

void AboutDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int w = m_matrix.charWidth, h = m_matrix.charHeight;
    // A repaint leaves black; characters come back only as drops pass.
    QRegion black = event->region();
    // After a resize m_blacken is set and the whole region goes black. Otherwise the pending cells
    // are cut out of it, because the loop below blacks each one anyway before drawing it.
    if (!m_blacken)
        for (const MatrixCell &cell : std::as_const(m_pending))
            black -= QRect(cell.x, cell.y, w, h);
    m_blacken = false;
    for (const QRect &r : black)
        painter.fillRect(r, Qt::black);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(m_matrix.charHeight);
    painter.setFont(font);
    for (const MatrixCell &cell : std::as_const(m_pending)) {
        const QRect box(cell.x, cell.y, w, h);
        // Each cell's box is cleared first. Only Draw cells then get a character, so any other
        // kind simply erases its cell.
        painter.fillRect(box, Qt::black);
        if (cell.kind == MatrixCell::Draw) {
            painter.setPen(fromBgr(cell.colour));
            painter.drawText(box, Qt::AlignCenter, QString(cell.character));
        }
    }
    // Once drawn, a cell is dropped. Repainting it later needs the matrix to report it again.
    m_pending.clear();
}

void AboutDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The matrix is reset and pending cells are dropped, so the next paint fills the whole window
    // black (m_blacken) and the animation starts over.
    m_matrix.reset();
    m_pending.clear();
    m_blacken = true;
    update();
}

void AboutDialog::onEggTimer()
{
    contentPanel->move(contentPanel->x() + 5, contentPanel->y());
    // It stops once the panel's left edge is past the right edge: from x = 48, after 80 ticks x =
    // 448 > 446.
    if (width() < contentPanel->x())
        eggTimer->stop();
}

void AboutDialog::onIconDoubleClicked()
{
    // Ignored while the panel is sliding, so repeated double-clicks cannot restart the slide.
    if (eggTimer->isActive())
        return;
    eggPanel->show();
    eggTimer->start();
}

void AboutDialog::onEggDoubleClicked()
{
    if (eggTimer->isActive())
        return;
    eggPanel->hide();
    // Puts the panel back at the same centred x, (446 − 350) / 2 = 48, with its height unchanged.
    contentPanel->move((width() - contentPanel->width()) / 2, contentPanel->y());
}

void AboutDialog::showInfoMenu()
{
    showDropDownMenu(infoButton, infoMenu);
}

void AboutDialog::showAcknowledgements()
{
    openWebAddressOrShow(this, QUrl(QStringLiteral("https://") + Site::host() +
                                    QStringLiteral("/blog/credits-and-acknowledgements/")));
}

void AboutDialog::showUninstallHelp()
{
    openWebAddressOrShow(this, QUrl(QStringLiteral("http://") + Site::host() +
                                    QStringLiteral("/blog/how-to-uninstall-norvelt-software/")));
}

void AboutDialog::openSiteLink()
{
    openWebAddressOrShow(this, QUrl(QStringLiteral("http://") + Site::host() + u'/'));
}

void AboutDialog::showLicense()
{
    // The first license file that exists is opened. If none of the listed paths exists, an error
    // box is shown instead.
    for (const QString &path : InstallPaths::licenseFiles(Platform::programFolder())) {
        if (Platform::fileExists(path)) {
            openLocalFileOrShow(this, path);
            return;
        }
    }
    QMessageBox::critical(this, QStringLiteral("License"), QStringLiteral("File not found!"));
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Escape on a button closes the dialog and is consumed, so the button itself never sees the
    // key.
    if ((watched == okButton || watched == infoButton) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Only the left button acts; a click is a release over the control.
    const bool left = (event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick) &&
                      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (watched == siteLink) {
        // A release only counts when it is inside the label, so pressing and then dragging off the
        // link opens nothing. Returning false lets the label still get the event.
        if (left && event->type() == QEvent::MouseButtonRelease &&
            siteLink->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            openSiteLink();
        return false;
    }
    // The buttons' other events go through untouched, so their own clicks still work.
    if (watched == okButton || watched == infoButton)
        return false;
    if (left && event->type() == QEvent::MouseButtonDblClick) {
        if (watched == iconImage)
            onIconDoubleClicked();
        else if (watched == eggImage)
            onEggDoubleClicked();
    }
    return QDialog::eventFilter(watched, event);
}
