/*
 * Builds and runs the About window, a fixed-size black tool dialog. The constructor creates the
 * hidden picture panel, the content panel (banner, icon, version, buttons, site link), the Info
 * menu and two timers, then starts the falling-character rain. Every 50 ms stepMatrix asks
 * MatrixRain for changed cells, queues them in m_pending and invalidates only those cells;
 * paintEvent blackens whatever else was exposed and draws the queue. A double click on the icon
 * shows the hidden panel and the slide timer pushes the content panel right until it leaves the
 * window; a double click on the picture hides it and re-centres the panel. eventFilter turns a
 * left release on the link into openSite and Escape on either button into close.
 */
#include "ui/aboutdialog.h"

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

// Pixel sizes taken for a tool window's side border and title bar, used only to size the rain at
// creation: with the fixed 446 by 374 client area the rain gets 446 + 6 = 452 by 374 + 6 + 18 =
// 398.
constexpr int kFrameBorder = 3;
constexpr int kToolTitle = 18;

// Red sits in the low byte, green in the next and blue in the third; the top byte is ignored. So
// 0x0000FF gives pure red (255, 0, 0) and 0xFF0000 pure blue.
QColor fromBgr(quint32 colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// The icon is rendered at size times ratio device pixels; setting the ratio on the result keeps
// its logical size equal to size, so a label with scaled contents shows it sharp on a high-density
// screen instead of stretching it.
QPixmap renderPicture(const QString &picture, QSize size, qreal ratio)
{
    QPixmap pixmap = QIcon(picture).pixmap(size, ratio);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

// remember runs only after exec returns, that is once the menu has closed, which is the close the
// 100 ms test in shouldShow is about; a click that dismisses the menu over the button is therefore
// not taken as a request to reopen it.
void showDropDownMenu(QPushButton *button, QMenu *menu)
{
    DropDownMemory &memory = DropDownMemory::instance();
    if (!memory.shouldShow(button, menu))
        return;
    // The point (0, height) in the button's own coordinates is its bottom-left corner; mapToGlobal
    // turns it into the screen position exec needs.
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
    memory.remember(button, menu);
}

AboutDialog::AboutDialog(const AppIdentity &identity, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_product(identity.product)
{
    // Qt deletes the dialog once it closes, so no caller may use the pointer after closing it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent); // what is not repainted keeps its characters
    setFixedSize(446, 374);
    centreOnScreen(this);
    setFont(baseFont(11));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setWindowTitle(tr("About ") + identity.product);

    QPalette panelPalette = black;
    panelPalette.setColor(QPalette::WindowText, Qt::white);
    // The order of these builders matters: the buttons and link are children of the content panel,
    // buildInfoMenu connects the two buttons, and watchMouse and renderPictures reach widgets all
    // the earlier calls create.
    buildHiddenPanel(black);
    buildContentPanel(identity, panelPalette);
    buildButtons();
    buildSiteLink(panelPalette);
    buildInfoMenu();
    buildTimers();
    watchMouse();

    m_matrix.charSet = QStringLiteral("kyk");
    // The outer size at creation, before the window manager has framed the
    // window: the client area with a tool window's usual border and title.
    m_matrix.start(width() + 2 * kFrameBorder, height() + 2 * kFrameBorder + kToolTitle);
    // 50 ms gives 20 rain steps a second; each step repaints only the cells it changed.
    m_matrixTimer->start(50);
    renderPictures();
    // Centres the hidden panel: ((446 − 324) / 2, (374 − 220) / 2) = (61, 77).
    m_hiddenPanel->move((width() - m_hiddenPanel->width()) / 2,
                        (height() - m_hiddenPanel->height()) / 2);
    // Lowered beneath the content panel in stacking order, so that panel covers the picture until
    // it slides away.
    m_hiddenPanel->lower();
    // With focus on OK, Escape reaches the button first, where eventFilter turns it into close.
    m_okButton->setFocus();
}

// The picture behind the panel, shown when the panel slides aside.
void AboutDialog::buildHiddenPanel(const QPalette &black)
{
    m_hiddenPanel = new QFrame(this);
    m_hiddenPanel->setObjectName(QStringLiteral("hiddenPanel"));
    m_hiddenPanel->resize(324, 220);
    m_hiddenPanel->setAutoFillBackground(true);
    m_hiddenPanel->setPalette(black);
    m_hiddenPicture = new QLabel(m_hiddenPanel);
    m_hiddenPicture->setObjectName(QStringLiteral("hiddenPicture"));
    m_hiddenPicture->setAccessibleName(tr("Hidden picture"));
    // Inside the 324 by 220 panel this leaves a black margin of 2 pixels left and right and 3 top
    // and bottom.
    m_hiddenPicture->setGeometry(2, 3, 320, 214);
    m_hiddenPicture->setScaledContents(true);
    // Stays hidden until revealHiddenPicture shows it.
    m_hiddenPanel->hide();
}

// The black panel with the banner, the program icon and its version.
void AboutDialog::buildContentPanel(const AppIdentity &identity, const QPalette &panelPalette)
{
    m_contentPanel = new QFrame(this);
    m_contentPanel->setObjectName(QStringLiteral("contentPanel"));
    m_contentPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The x of 48 is (446 − 350) / 2, the same horizontal centre coverHiddenPicture restores after
    // a slide.
    m_contentPanel->setGeometry(48, 42, 350, 291);
    m_contentPanel->setAutoFillBackground(true);
    m_contentPanel->setPalette(panelPalette);
    m_contentPanel->setFont(baseFont(11));

    m_banner = new QLabel(m_contentPanel);
    m_banner->setObjectName(QStringLiteral("banner"));
    // Fills the panel inside its 3-pixel raised frame: 3 + 344 + 3 = 350.
    m_banner->setGeometry(3, 3, 344, 105);
    m_banner->setScaledContents(true);
    auto *iconBevel = new QFrame(m_contentPanel);
    iconBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // One pixel larger on every side than the 32 by 32 icon placed at (10, 123), so the sunken box
    // frames it.
    iconBevel->setGeometry(9, 122, 34, 34);
    m_programIcon = new QLabel(m_contentPanel);
    m_programIcon->setObjectName(QStringLiteral("programIcon"));
    m_programIcon->setAccessibleName(tr("Program icon"));
    m_programIcon->setGeometry(10, 123, 32, 32);
    m_programIcon->setAlignment(Qt::AlignCenter);
    m_programIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    m_versionLabel = new QLabel(identity.product + u' ' + identity.versionText, m_contentPanel);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    m_versionLabel->setGeometry(49, 122, 290, 40);
    m_versionLabel->setWordWrap(true);
    m_versionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_versionLabel->setFont(baseFont(16));
}

void AboutDialog::buildButtons()
{
    m_okButton = new QPushButton(tr("OK"), m_contentPanel);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setAccessibleName(tr("OK"));
    // 49 + 122 = 171, leaving a 6-pixel gap before the Info button at 177.
    m_okButton->setGeometry(49, 224, 122, 33);
    m_okButton->setFont(baseFont(16));
    m_infoButton = new QPushButton(tr("Info"), m_contentPanel);
    m_infoButton->setObjectName(QStringLiteral("infoButton"));
    m_infoButton->setAccessibleName(tr("More information"));
    m_infoButton->setGeometry(177, 224, 122, 33);
    m_infoButton->setFont(baseFont(16));
    m_infoButton->setIcon(QIcon(QStringLiteral(":/icons/arrow.svg")));
    m_infoButton->setIconSize(QSize(12, 12));
    m_infoButton->setLayoutDirection(Qt::RightToLeft); // the triangle right of the caption
    for (QPushButton *b : {m_okButton, m_infoButton}) {
        // Neither button becomes the dialog's default when focused.
        b->setAutoDefault(false);
        // The application palette replaces the white-on-black one inherited from the content
        // panel, so both buttons keep the ordinary button look.
        b->setPalette(QApplication::palette());
    }
}

void AboutDialog::buildSiteLink(const QPalette &panelPalette)
{
    const QString host = Site::host();
    m_siteLink = new QLabel(host, m_contentPanel);
    m_siteLink->setObjectName(QStringLiteral("siteLink"));
    m_siteLink->setAccessibleName(tr("Web site"));
    // The tooltip shows the same address openSite opens.
    m_siteLink->setToolTip(QStringLiteral("http://") + host + u'/');
    m_siteLink->setFont(baseFont(11, false, true));
    QPalette lime = panelPalette;
    lime.setColor(QPalette::WindowText, QColor(0, 255, 0));
    m_siteLink->setPalette(lime);
    m_siteLink->setAlignment(Qt::AlignCenter);
    m_siteLink->setCursor(Qt::PointingHandCursor);
    // y = 291 − 3 − 16 = 272 sets the 16-pixel line just inside the panel's 3-pixel bottom frame;
    // x and width match the banner.
    m_siteLink->setGeometry(3, 291 - 3 - 16, 344, 16);
}

// The Info button's menu; OK closes the window.
void AboutDialog::buildInfoMenu()
{
    // Actions read out their text; the object names are for the tests.
    m_infoMenu = new QMenu(this);
    m_infoMenu->setObjectName(QStringLiteral("infoMenu"));
    // Each item gets an object name and has its triggered signal wired to the given member
    // function.
    const auto addItem = [this](const char *name, const QString &text,
                                void (AboutDialog::*show)()) {
        QAction *action = m_infoMenu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, show);
    };
    addItem("acknowledgementsAction", tr("Acknowledgements..."),
            &AboutDialog::showAcknowledgements);
    addItem("uninstallAction", tr("How to uninstall..."), &AboutDialog::showUninstallHelp);
    addItem("licenseAction", tr("License..."), &AboutDialog::showLicense);
    // Closing also deletes the dialog, since it deletes itself on close.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_infoButton, &QPushButton::clicked, this, &AboutDialog::showInfoMenu);
}

void AboutDialog::buildTimers()
{
    m_matrixTimer = new QTimer(this);
    m_matrixTimer->setObjectName(QStringLiteral("matrixTimer"));
    connect(m_matrixTimer, &QTimer::timeout, this, &AboutDialog::stepMatrix);
    m_slideTimer = new QTimer(this);
    m_slideTimer->setObjectName(QStringLiteral("slideTimer"));
    // Five pixels per 5 ms tick: from x 48 the panel passes the 446-pixel width after 80 ticks,
    // about 400 ms at best.
    m_slideTimer->setInterval(5);
    connect(m_slideTimer, &QTimer::timeout, this, &AboutDialog::slideContentAside);
}

// A drag on the background, the panel, the icon, the version or a picture
// moves the window; clicks on the icon, the picture, the link and the
// buttons come to eventFilter().
void AboutDialog::watchMouse()
{
    auto *drag = new WindowDrag(this);
    for (QWidget *w :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(m_contentPanel),
          static_cast<QWidget *>(m_programIcon), static_cast<QWidget *>(m_versionLabel),
          static_cast<QWidget *>(m_banner), static_cast<QWidget *>(m_hiddenPicture)})
        drag->watch(w);
    // The buttons are filtered only for Escape; their mouse events go on to them unchanged.
    for (QWidget *w : {static_cast<QWidget *>(m_programIcon),
                       static_cast<QWidget *>(m_hiddenPicture), static_cast<QWidget *>(m_siteLink),
                       static_cast<QWidget *>(m_okButton), static_cast<QWidget *>(m_infoButton)})
        w->installEventFilter(this);
}

void AboutDialog::renderPictures()
{
    // The ratio is that of the screen the window is on at call time; the requested sizes equal the
    // labels' geometries, so scaled contents never stretch them.
    const qreal ratio = devicePixelRatioF();
    m_banner->setPixmap(renderPicture(QStringLiteral(":/icons/logo.svg"), QSize(344, 105), ratio));
    m_hiddenPicture->setPixmap(
        renderPicture(QStringLiteral(":/icons/cat.svg"), QSize(320, 214), ratio));
}

void AboutDialog::showEvent(QShowEvent *event)
{
    // windowHandle is only connected when it exists; UniqueConnection keeps repeated shows from
    // connecting renderPictures more than once.
    QDialog::showEvent(event);
    // Re-render the pictures for the new monitor's pixel ratio.
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &AboutDialog::renderPictures,
                Qt::UniqueConnection);
}

void AboutDialog::stepMatrix()
{
    QRegion cells;
    const QSize cell(m_matrix.charWidth, m_matrix.charHeight);
    // step calls the lambda once for each cell it changes; cells pile up in m_pending until the
    // next paintEvent, so several steps that run before one paint are all drawn, in order, with
    // later cells over earlier ones.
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
    // On the first paint after construction or a resize the whole region goes black, queued cells
    // included; after that the queued cells are cut out, since the loop below clears and draws
    // each of them anyway.
    if (!m_blacken)
        for (const MatrixCell &cell : std::as_const(m_pending))
            black -= QRect(cell.x, cell.y, w, h);
    m_blacken = false;
    for (const QRect &r : black)
        painter.fillRect(r, Qt::black);
    // The pixel size equals the cell height, so one character fills its cell.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(m_matrix.charHeight);
    painter.setFont(font);
    for (const MatrixCell &cell : std::as_const(m_pending)) {
        const QRect box(cell.x, cell.y, w, h);
        // Each queued cell is cleared first, so the previous character vanishes; a cell of any
        // kind other than Draw is thereby only erased.
        painter.fillRect(box, Qt::black);
        if (cell.kind == MatrixCell::Draw) {
            painter.setPen(fromBgr(cell.colour));
            painter.drawText(box, Qt::AlignCenter, QString(cell.character));
        }
    }
    m_pending.clear();
}

void AboutDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Queued cells belong to the rain's old state, so both are dropped, and the flag makes the
    // next full repaint start black.
    m_matrix.reset();
    m_pending.clear();
    m_blacken = true;
    update();
}

void AboutDialog::slideContentAside()
{
    // Only x changes; coverHiddenPicture later restores it while y stays as built.
    m_contentPanel->move(m_contentPanel->x() + 5, m_contentPanel->y());
    if (width() < m_contentPanel->x())
        m_slideTimer->stop();
}

void AboutDialog::revealHiddenPicture()
{
    // Double clicks during a slide are ignored. The panel is shown before sliding starts, so it is
    // already there as the content panel moves off it.
    if (m_slideTimer->isActive())
        return;
    m_hiddenPanel->show();
    m_slideTimer->start();
}

void AboutDialog::coverHiddenPicture()
{
    // Ignored while sliding. Afterwards the panel returns to x = (446 − 350) / 2 = 48.
    if (m_slideTimer->isActive())
        return;
    m_hiddenPanel->hide();
    m_contentPanel->move((width() - m_contentPanel->width()) / 2, m_contentPanel->y());
}

void AboutDialog::showInfoMenu()
{
    showDropDownMenu(m_infoButton, m_infoMenu);
}

void AboutDialog::showAcknowledgements()
{
    openWebAddressOrShow(this,
                         QUrl(QStringLiteral("https://") + Site::host() +
                              QStringLiteral("/blog/credits-and-acknowledgements/")),
                         m_product);
}

void AboutDialog::showUninstallHelp()
{
    openWebAddressOrShow(this,
                         QUrl(QStringLiteral("http://") + Site::host() +
                              QStringLiteral("/blog/how-to-uninstall-norvelt-software/")),
                         m_product);
}

void AboutDialog::openSite()
{
    openWebAddressOrShow(this, QUrl(QStringLiteral("http://") + Site::host() + u'/'), m_product);
}

void AboutDialog::showLicense()
{
    // Candidate paths are tried in the order licenseFiles returns them, and the first that exists
    // is opened; if none exist, or the list is empty, the error box appears.
    for (const QString &path : InstallPaths::licenseFiles(Platform::programFolder())) {
        if (Platform::fileExists(path)) {
            openLocalFileOrShow(this, path, m_product);
            return;
        }
    }
    QMessageBox::critical(this, tr("License"), tr("File not found!"));
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The Escape key press is consumed by returning true, so the button never handles it.
    const bool button = watched == m_okButton || watched == m_infoButton;
    if (button && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Only the left button acts; a click is a release over the control.
    const bool left = (event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick) &&
                      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    // Only a left release inside the label opens the site, so a press dragged off the link does
    // nothing; returning false lets the label still get the event.
    if (watched == m_siteLink) {
        if (left && event->type() == QEvent::MouseButtonRelease &&
            m_siteLink->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            openSite();
        return false;
    }
    // Buttons handle their own mouse clicks.
    if (button)
        return false;
    // A left double click on the icon reveals the picture and one on the picture covers it again;
    // all other events go to the base filter.
    if (left && event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_programIcon)
            revealHiddenPicture();
        else if (watched == m_hiddenPicture)
            coverHiddenPicture();
    }
    return QDialog::eventFilter(watched, event);
}
