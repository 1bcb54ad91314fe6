#include "core/identity.h"
#include "modalwatcher.h"
#include "ui/about.h"
#include "ui/dropdownmemory.h"
#include "ui/matrix.h"
#include "ui/openaddress.h"
#include "urlcatcher.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Deterministic "random": always the largest value.
int highest(int n)
{
    return n > 0 ? n - 1 : 0;
}
} // namespace

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        appIdentity = {QStringLiteral("NORVELT"), QStringLiteral("Ambrell"),
                       QStringLiteral("NORVELT - Ambrell"), QStringLiteral("2.5")};
        qputenv("AMBRELL_SITE", "www.site.test");
    }

    void captionAndIdentity()
    {
        AboutDialog box;
        QCOMPARE(box.windowTitle(), QStringLiteral("About Ambrell"));
        QCOMPARE(box.versionLabel->text(), QStringLiteral("Ambrell 2.5"));
        QVERIFY(box.versionLabel->wordWrap());
        QCOMPARE(box.siteLink->text(), QStringLiteral("www.site.test"));
        QCOMPARE(box.siteLink->toolTip(), QStringLiteral("http://www.site.test/"));
        QCOMPARE(box.size(), QSize(446, 374));
        QCOMPARE(box.contentPanel->geometry(), QRect(48, 42, 350, 291));
        QCOMPARE(box.eggPanel->geometry(), QRect(61, 77, 324, 220));
        QVERIFY(!box.eggPanel->isVisibleTo(&box));
        QCOMPARE(box.matrixTimer->interval(), 50);
        QVERIFY(box.matrixTimer->isActive());
        QVERIFY(!box.bannerImage->pixmap().isNull());
        QVERIFY(!box.eggImage->pixmap().isNull());
        QStringList items;
        for (QAction *a : box.infoMenu->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{QStringLiteral("Acknowledgements..."),
                                     QStringLiteral("How to uninstall..."),
                                     QStringLiteral("License...")}));
    }

    void colours_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<uint>("bright");
        QTest::addColumn<uint>("dim");
        QTest::newRow("99") << 99 << 0x0062FC94u << 0x00205431u;
        QTest::newRow("0") << 0 << 0u << 0u;
    }
    void colours()
    {
        QFETCH(int, brightness);
        QFETCH(uint, bright);
        QFETCH(uint, dim);
        QCOMPARE(MatrixRain::brightColour(brightness), bright);
        QCOMPARE(MatrixRain::dimColour(brightness), dim);
    }

    void eraseRowWraps_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("erased");
        QTest::newRow("34 rows, head 10") << 10 << 34 << 5;
        QTest::newRow("60 rows, head 50") << 50 << 60 << 10;
        QTest::newRow("head 40") << 40 << 60 << 0;
        QTest::newRow("head 0, 10 rows: wraps four times") << 0 << 10 << 4;
    }
    void eraseRowWraps()
    {
        QFETCH(int, row);
        QFETCH(int, height);
        QFETCH(int, erased);
        QCOMPARE(MatrixRain::eraseRow(row, height), erased);
    }

    void cellsOfOneDrop()
    {
        MatrixRain m(&highest);
        m.start(80, 120);
        QList<MatrixCell> cells;
        const auto sink = [&](const MatrixCell &c) { cells << c; };
        m.drawDropCharacter(MatrixDrop{3, 0, 1, 99}, u'k', sink);
        QCOMPARE(cells.size(), 2); // row 0: erase and the bright character only
        QCOMPARE(cells[0].kind, MatrixCell::Erase);
        QCOMPARE(cells[0].y, MatrixRain::eraseRow(0, 10) * 12);
        QCOMPARE(cells[1].kind, MatrixCell::Draw);
        QCOMPARE(QPoint(cells[1].x, cells[1].y), QPoint(24, 0));
        QCOMPARE(cells[1].colour, 0x0062FC94u);
        cells.clear();
        m.drawDropCharacter(MatrixDrop{3, 5, 1, 0}, u'y', sink);
        QCOMPARE(cells.size(), 3);
        QCOMPARE(cells[1].y, 4 * 12);
        QCOMPARE(cells[1].colour, 0u); // brightness 0 draws black
        QCOMPARE(cells[2].y, 5 * 12);
    }

    void framesCostAndDropsMove()
    {
        MatrixRain m(&highest);
        m.start(80, 120); // 10 columns, 10 rows
        QCOMPARE(MatrixRain::dropCount(), 20);
        QCOMPARE(MatrixRain::drop(13).column, 3);
        int erases = 0, draws = 0;
        m.step([&](const MatrixCell &c) { (c.kind == MatrixCell::Erase ? erases : draws)++; });
        QCOMPARE(erases, 20); // one fill per drop
        QVERIFY(draws <= 40); // at most two characters per drop
        QCOMPARE(m.frame, 1);
        // speed 3 (highest): frame 0 moved every drop one row, wrapping past
        // matrixHeight + 1 back to 0.
        QCOMPARE(MatrixRain::drop(0).row, 10);
        m.step([](const MatrixCell &) {});
        QCOMPARE(MatrixRain::drop(0).row, 10); // frame 1: 1 % 3 != 0
    }

    void gridKeptAfterResizeWhileFramesRunOn()
    {
        AboutDialog box;
        const int columns = box.matrix().matrixWidth;
        const int rows = box.matrix().matrixHeight;
        QVERIFY(columns > 50 && rows > 30);
        box.onMatrixTimer();
        box.onMatrixTimer();
        const int frame = box.matrix().frame;
        box.setFixedSize(600, 500);
        QCOMPARE(box.matrix().matrixWidth, columns);
        QCOMPARE(box.matrix().matrixHeight, rows);
        QCOMPARE(box.matrix().frame, frame);
        QCOMPARE(MatrixRain::dropCount(), 2 * columns);
    }

    void tableFullAtFiveThousand()
    {
        MatrixRain m(&highest);
        m.start(8 * 3000, 120); // would seed 6000 drops
        QCOMPARE(MatrixRain::dropCount(), MatrixRain::kCapacity);
        QCOMPARE(MatrixRain::drop(4999).column, 4999 % 3000);
        m.addDrop();
        QCOMPARE(MatrixRain::dropCount(), MatrixRain::kCapacity);
    }

    void dropDownMemory()
    {
        quint32 now = 1000;
        DropDownMemory memory([&now] { return now; });
        int a = 0, b = 0, menu = 0;
        QVERIFY(memory.shouldShow(&a, &menu));
        memory.remember(&a, &menu);
        now = 1099;
        QVERIFY(!memory.shouldShow(&a, &menu)); // the click that closed the menu
        QVERIFY(memory.shouldShow(&a, &menu));  // and the click after it opens it
        memory.remember(&a, &menu);
        QVERIFY(memory.shouldShow(&b, &menu)); // another button
        now = 1199;
        QVERIFY(memory.shouldShow(&a, &menu)); // 100 ms later
        now = 0xFFFFFFF0u;
        memory.remember(&a, &menu);
        now = 0x10;
        QVERIFY(!memory.shouldShow(&a, &menu)); // across the counter's wrap
    }

    void infoMenuUnderTheButton()
    {
        AboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QPoint shownAt;
        QTimer::singleShot(50, [&] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                shownAt = popup->pos();
                popup->close();
            }
        });
        box.infoButton->click();
        QCOMPARE(shownAt, box.infoButton->mapToGlobal(QPoint(0, box.infoButton->height())));
    }

    void slideOutAndBack()
    {
        AboutDialog box;
        box.eggTimer->stop();
        box.onIconDoubleClicked();
        QVERIFY(box.eggTimer->isActive());
        QVERIFY(box.eggPanel->isVisibleTo(&box));
        box.eggTimer->stop(); // step by hand
        box.eggTimer->start(100000);
        int steps = 0;
        while (box.eggTimer->isActive() && steps < 1000) {
            box.onEggTimer();
            ++steps;
            if (steps == 10) {
                box.onEggDoubleClicked(); // ignored during the slide
                box.onIconDoubleClicked();
                QCOMPARE(box.contentPanel->x(), 98);
            }
        }
        QCOMPARE(steps, 80);
        QCOMPARE(box.contentPanel->x(), 448);
        box.onEggDoubleClicked();
        QCOMPARE(box.contentPanel->x(), 48);
        QCOMPARE(box.contentPanel->y(), 42);
        QVERIFY(!box.eggPanel->isVisibleTo(&box));
    }

    void linksAndLicence()
    {
        UrlCatcher catcher;
        AboutDialog box;
        box.openSiteLink();
        box.acknowledgementsAction->trigger();
        box.uninstallAction->trigger();
        QCOMPARE(
            catcher.opened,
            (QList<QUrl>{
                QUrl(QStringLiteral("http://www.site.test/")),
                QUrl(QStringLiteral("https://www.site.test/blog/credits-and-acknowledgements/")),
                QUrl(QStringLiteral(
                    "http://www.site.test/blog/how-to-uninstall-norvelt-software/"))}));
        // No license.txt beside this test program.
        QString caption, text;
        onNextModal([&](QWidget *w) {
            auto *message = qobject_cast<QMessageBox *>(w);
            caption = message->windowTitle();
            text = message->text();
            message->accept();
        });
        box.licenseAction->trigger();
        QCOMPARE(caption, QStringLiteral("License"));
        QCOMPARE(text, QStringLiteral("File not found!"));
    }

    void licenceFromTheInstalledDocFolder()
    {
        // Installed, the programs are in bin/ and the licence in share/doc/ambrell/.
        const QString docFolder =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../share/doc/ambrell");
        QVERIFY(QDir().mkpath(docFolder));
        const auto cleanup = qScopeGuard([&] {
            QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"))
                .removeRecursively();
        });
        QVERIFY(QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/../license.txt"),
                            docFolder + QStringLiteral("/license.txt")));
        UrlCatcher catcher;
        AboutDialog box;
        box.licenseAction->trigger();
        QCOMPARE(catcher.opened, (QList<QUrl>{QUrl::fromLocalFile(QDir::cleanPath(
                                     docFolder + QStringLiteral("/license.txt")))}));
    }

    void linksThatCannotOpenShowTheAddress()
    {
        // No handler: no URL catcher, and no opener or browser on PATH.
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        AboutDialog box;
        QString text;
        bool selectable = false;
        onNextModal([&](QWidget *w) {
            auto *message = qobject_cast<QMessageBox *>(w);
            text = message->text();
            const auto *label = message->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            selectable = label && (label->textInteractionFlags() & Qt::TextSelectableByMouse);
            message->accept();
        });
        box.acknowledgementsAction->trigger();
        qputenv("PATH", path);
        QCOMPARE(text, unopenedAddressText(QStringLiteral(
                           "https://www.site.test/blog/credits-and-acknowledgements/")));
        QVERIFY(selectable);
    }

    void dragByTheBody()
    {
        AboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QPoint start = box.pos();
        QTest::mousePress(box.versionLabel, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseMove(box.versionLabel, QPoint(30, 25));
        QTest::mouseRelease(box.versionLabel, Qt::RightButton, {}, QPoint(30, 25));
        QCOMPARE(box.pos(), start);
        QTest::mousePress(box.versionLabel, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 25),
                         box.versionLabel->mapToGlobal(QPointF(30, 25)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(box.versionLabel, &move);
        QTest::mouseRelease(box.versionLabel, Qt::LeftButton, {}, QPoint(30, 25));
        QCOMPARE(box.pos(), start + QPoint(25, 20));
    }

    // The link label is no drag area: pressing on it and moving moves
    // nothing, and the left click still opens the site.
    void dragFromTheLinkMovesNothing()
    {
        UrlCatcher catcher;
        AboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QPoint start = box.pos();
        QTest::mousePress(box.siteLink, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 10),
                         box.siteLink->mapToGlobal(QPointF(40, 10)), Qt::NoButton, Qt::LeftButton,
                         {});
        QApplication::sendEvent(box.siteLink, &move);
        QTest::mouseRelease(box.siteLink, Qt::LeftButton, {}, QPoint(40, 10));
        QCOMPARE(box.pos(), start);
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("http://www.site.test/"))});
    }

    // Right and middle clicks open no link and start no slide; a left press
    // released off the link opens nothing.
    void onlyTheLeftButtonActs()
    {
        UrlCatcher catcher;
        AboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(box.siteLink, button);
            QTest::mouseDClick(box.iconImage, button);
        }
        QTest::mousePress(box.siteLink, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(box.siteLink, Qt::LeftButton, {}, QPoint(5, -30));
        QVERIFY(catcher.opened.isEmpty());
        QVERIFY(!box.eggTimer->isActive());
        QVERIFY(!box.eggPanel->isVisibleTo(&box));
        QTest::mouseDClick(box.iconImage, Qt::LeftButton);
        QVERIFY(box.eggTimer->isActive());
    }

    // A matrix frame and a slide step in one repaint: the strip the panel
    // has just left is black (or a passing drop's green) on the window as
    // shown, never the panel's old pixels.
    void slideLeavesBlack()
    {
        AboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.matrixTimer->stop();
        box.onIconDoubleClicked();
        box.eggTimer->stop(); // step by hand
        QTest::qWait(20);
        for (int step = 0; step < 3; ++step) {
            box.onMatrixTimer();
            box.onEggTimer();
            QTest::qWait(20);
        }
        QCOMPARE(box.contentPanel->x(), 63);
        const QImage shown = box.screen()->grabWindow(box.winId()).toImage();
        QVERIFY(!shown.isNull());
        const qreal ratio = shown.devicePixelRatio();
        // Left of the hidden picture's panel, where the sliding panel was.
        for (int y = 42; y < 42 + 291; ++y)
            for (int x = 48; x < 61; ++x) {
                const QColor c = shown.pixelColor(QPoint(x, y) * ratio);
                // A drop's colours have green ahead of red ahead of blue; the
                // panel's bevel is grey or white, its picture orange.
                const bool blackOrGreen = c.green() >= c.red() && c.red() >= c.blue() &&
                                          (c.green() > c.red() || c.green() < 16);
                QVERIFY2(blackOrGreen,
                         qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(c.name())));
            }
    }

    void escapeOnTheButtonsCloses()
    {
        for (const bool ok : {true, false}) {
            QPointer<AboutDialog> box = new AboutDialog;
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QPushButton *button = ok ? box->okButton : box->infoButton;
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Escape);
            QTRY_VERIFY(!box);
        }
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
