/*
 * Tests the about dialog: captions, layout and fixed size, the animated background and its timers,
 * the sliding panel that reveals a hidden picture, link and licence opening, and dragging the
 * window by its body. Each test builds its own dialog from one fixed identity. Link opens are
 * collected by a UrlCatcher instead of a browser, and modal message boxes are answered through
 * onNextModal, which has to be armed before the action that opens them. Timers are advanced
 * through tick so that step counts are exact.
 */
#include "core/identity.h"
#include "findpart.h"
#include "modalwatcher.h"
#include "ui/aboutdialog.h"
#include "ui/dropdownmemory.h"
#include "ui/matrixrain.h"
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

class TestAbout : public QObject
{
    Q_OBJECT
    // Handed to the window; the program-wide identity stays empty.
    const AppIdentity m_identity{QStringLiteral("NORVELT"), QStringLiteral("Ambrell"),
                                 QStringLiteral("NORVELT - Ambrell"), QStringLiteral("2.5")};

private slots:
    // Set before any dialog exists, so every test's links use the test host; the site label shows
    // the bare host, and the tooltip gives it as an http URL with a trailing slash.
    void initTestCase() { qputenv("AMBRELL_SITE", "www.site.test"); }

    void captionAndIdentity()
    {
        AboutDialog box(m_identity);
        QCOMPARE(box.windowTitle(), QStringLiteral("About Ambrell"));
        auto *version = part<QLabel>(box, "versionLabel");
        QCOMPARE(version->text(), QStringLiteral("Ambrell 2.5"));
        QVERIFY(version->wordWrap());
        // The height for the label's own width must fit its height, so the wrapped version text is
        // never cut off.
        QVERIFY(version->heightForWidth(version->width()) <= version->height());
        auto *site = part<QLabel>(box, "siteLink");
        QCOMPARE(site->text(), QStringLiteral("www.site.test"));
        QCOMPARE(site->toolTip(), QStringLiteral("http://www.site.test/"));
        // Equal minimum and maximum sizes mean the dialog cannot be resized by the user.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        for (const char *name : {"okButton", "infoButton"}) {
            const auto *button = part<QPushButton>(box, name);
            QVERIFY2(button->sizeHint().width() <= button->width(), name); // the caption fits
        }
        // The panel stands in the middle, the hidden picture centred behind it.
        const auto *content = part<QFrame>(box, "contentPanel");
        const auto *hidden = part<QFrame>(box, "hiddenPanel");
        // Only the content panel's horizontal position is fixed; the hidden panel is centred both
        // ways and must lie wholly inside the content panel's area.
        QCOMPARE(content->x(), (box.width() - content->width()) / 2);
        QVERIFY(box.rect().contains(content->geometry()));
        QCOMPARE(hidden->pos(), QPoint((box.width() - hidden->width()) / 2,
                                       (box.height() - hidden->height()) / 2));
        QVERIFY(content->geometry().contains(hidden->geometry()));
        QVERIFY(!hidden->isVisibleTo(&box));
        const auto *matrixTimer = part<QTimer>(box, "matrixTimer");
        // The background runs at 50 ms, about 20 frames a second, from construction, before the
        // dialog is shown.
        QCOMPARE(matrixTimer->interval(), 50);
        QVERIFY(matrixTimer->isActive());
        QVERIFY(!part<QLabel>(box, "banner")->pixmap().isNull());
        QVERIFY(!part<QLabel>(box, "hiddenPicture")->pixmap().isNull());
        QStringList items;
        for (QAction *a : part<QMenu>(box, "infoMenu")->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{QStringLiteral("Acknowledgements..."),
                                     QStringLiteral("How to uninstall..."),
                                     QStringLiteral("License...")}));
    }

    // A resized window reseeds its drops on the grid of its first size.
    void gridKeptAfterResize()
    {
        AboutDialog box(m_identity);
        // Read through the class, not through box, and before any tick; the two ticks run the
        // animation before the size changes.
        const int drops = MatrixRain::dropCount();
        QVERIFY(drops > 100); // two per column, over 50 columns
        auto *timer = part<QTimer>(box, "matrixTimer");
        tick(timer);
        tick(timer);
        // The count after the resize must equal the count before, so the resize reuses the first
        // size's columns instead of making a new grid.
        box.setFixedSize(600, 500);
        QCOMPARE(MatrixRain::dropCount(), drops);
    }

    void dropDownMemory()
    {
        // The clock is passed in, so the times in milliseconds are set by hand.
        quint32 now = 1000;
        DropDownMemory memory([&now] { return now; });
        int a = 0, b = 0, menu = 0;
        QVERIFY(memory.shouldShow(&a, &menu));
        memory.remember(&a, &menu);
        // 99 ms after remembering, with the same button and menu, the click only closes the menu.
        now = 1099;
        // Only one click is refused: the next call with the same pair returns true.
        QVERIFY(!memory.shouldShow(&a, &menu)); // the click that closed the menu
        QVERIFY(memory.shouldShow(&a, &menu));  // and the click after it opens it
        memory.remember(&a, &menu);
        // A different button passes even right after remembering, so the memory belongs to the
        // exact button.
        QVERIFY(memory.shouldShow(&b, &menu)); // another button
        now = 1199;
        // 1199 is 100 ms after 1099, so the same pair is shown again.
        QVERIFY(memory.shouldShow(&a, &menu)); // 100 ms later
        // From 0xFFFFFFF0 to 0x10 is 32 ms on an unsigned 32-bit clock (16 before the wrap and 16
        // after), and the click must still be refused even though the raw value went down.
        now = 0xFFFFFFF0u;
        memory.remember(&a, &menu);
        now = 0x10;
        QVERIFY(!memory.shouldShow(&a, &menu)); // across the counter's wrap
    }

    void infoMenuUnderTheButton()
    {
        AboutDialog box(m_identity);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QPoint shownAt;
        // Armed before the click, so it can record and close the popup while the click is still
        // being handled.
        QTimer::singleShot(50, [&] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                shownAt = popup->pos();
                popup->close();
            }
        });
        auto *info = part<QPushButton>(box, "infoButton");
        QTest::mouseClick(info, Qt::LeftButton);
        // Expected at the button's bottom-left corner, in global coordinates.
        QCOMPARE(shownAt, info->mapToGlobal(QPoint(0, info->height())));
    }

    void slideOutAndBack()
    {
        AboutDialog box(m_identity);
        auto *slide = part<QTimer>(box, "slideTimer");
        auto *icon = part<QLabel>(box, "programIcon");
        auto *picture = part<QLabel>(box, "hiddenPicture");
        const auto *content = part<QFrame>(box, "contentPanel");
        const auto *hidden = part<QFrame>(box, "hiddenPanel");
        const QPoint home = content->pos();
        // A left double-click on the icon starts the slide and shows the hidden panel at once.
        QTest::mouseDClick(icon, Qt::LeftButton);
        QVERIFY(slide->isActive());
        QVERIFY(hidden->isVisibleTo(&box));
        // A long interval keeps the timer active, so the loop condition still works, without it
        // firing on its own during the loop.
        slide->start(100000); // step by hand
        int steps = 0;
        // The 1000-step cap ends the loop if the slide never stops.
        while (slide->isActive() && steps < 1000) {
            tick(slide);
            ++steps;
            if (steps == 10) {
                QTest::mouseDClick(picture, Qt::LeftButton); // ignored during the slide
                QTest::mouseDClick(icon, Qt::LeftButton);
                // 10 steps of 5 pixels put the panel 50 pixels right of home, so neither
                // double-click changed the slide.
                QCOMPARE(content->pos(), home + QPoint(50, 0));
            }
        }
        // Five pixels a step, until the first step that leaves the window.
        QCOMPARE(content->x(), home.x() + 5 * steps);
        // For example, from home x 40 in a 400-wide box: step 72 reaches 400, which is not past
        // the edge, and step 73 reaches 405, so the slide stops there.
        QVERIFY(content->x() > box.width());
        QVERIFY(content->x() - 5 <= box.width());
        // Once stopped, a double-click on the picture puts the panel back at once and hides the
        // picture panel again.
        QTest::mouseDClick(picture, Qt::LeftButton);
        QCOMPARE(content->pos(), home);
        QVERIFY(!hidden->isVisibleTo(&box));
    }

    void linksAndLicence()
    {
        // Made before the dialog and kept for the whole test, so all three URLs arrive in its list
        // in click order.
        UrlCatcher catcher;
        AboutDialog box(m_identity);
        QTest::mouseClick(part<QLabel>(box, "siteLink"), Qt::LeftButton);
        part<QAction>(box, "acknowledgementsAction")->trigger();
        part<QAction>(box, "uninstallAction")->trigger();
        // The site and uninstall pages open over http, and the acknowledgements page over https.
        QCOMPARE(
            catcher.opened,
            (QList<QUrl>{
                QUrl(QStringLiteral("http://www.site.test/")),
                QUrl(QStringLiteral("https://www.site.test/blog/credits-and-acknowledgements/")),
                QUrl(QStringLiteral(
                    "http://www.site.test/blog/how-to-uninstall-norvelt-software/"))}));
        // No license.txt beside this test program.
        QString caption, text;
        // Armed before the trigger, because the message box runs modally inside it; accepting the
        // box lets trigger return.
        onNextModal([&](QWidget *w) {
            auto *message = qobject_cast<QMessageBox *>(w);
            caption = message->windowTitle();
            text = message->text();
            message->accept();
        });
        part<QAction>(box, "licenseAction")->trigger();
        QCOMPARE(caption, QStringLiteral("License"));
        QCOMPARE(text, QStringLiteral("File not found!"));
    }

    void licenceFromTheInstalledDocFolder()
    {
        // Installed, the programs are in bin/ and the licence in share/doc/ambrell/.
        const QString docFolder =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../share/doc/ambrell");
        QVERIFY(QDir().mkpath(docFolder));
        // Runs on every exit from this test once the folder exists, a failed check included, and
        // removes the whole share folder.
        const auto cleanup = qScopeGuard([&] {
            QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"))
                .removeRecursively();
        });
        // The licence comes from the folder above TEST_SOURCE_DIR.
        QVERIFY(QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/../license.txt"),
                            docFolder + QStringLiteral("/license.txt")));
        UrlCatcher catcher;
        AboutDialog box(m_identity);
        part<QAction>(box, "licenseAction")->trigger();
        // With the file found, the licence opens as a local file URL, with the ".." resolved by
        // cleanPath.
        QCOMPARE(catcher.opened, (QList<QUrl>{QUrl::fromLocalFile(QDir::cleanPath(
                                     docFolder + QStringLiteral("/license.txt")))}));
    }

    // The box is captioned with the product it was given, or the program's
    // own name while the product is unknown.
    void linksThatCannotOpenShowTheAddress_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("caption");
        QTest::newRow("product") << "Ambrell Beta"
                                 << "Ambrell Beta";
        QTest::newRow("unknown product") << ""
                                         << "Ambrell";
    }
    void linksThatCannotOpenShowTheAddress()
    {
        QFETCH(QString, product);
        QFETCH(QString, caption);
        // No handler: no URL catcher, and no opener or browser on PATH.
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        AboutDialog box({QString(), product, QString(), QStringLiteral("2.5")});
        QString shownCaption, text;
        bool selectable = false;
        onNextModal([&](QWidget *w) {
            auto *message = qobject_cast<QMessageBox *>(w);
            shownCaption = message->windowTitle();
            text = message->text();
            const auto *label = message->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            // Selectable text lets the user copy the address that could not be opened.
            selectable = label && (label->textInteractionFlags() & Qt::TextSelectableByMouse);
            message->accept();
        });
        part<QAction>(box, "acknowledgementsAction")->trigger();
        // Restored as soon as the trigger returns and before any check, so a failed compare cannot
        // leave PATH empty for later tests.
        qputenv("PATH", path);
        QCOMPARE(shownCaption, caption);
        // The expected text comes from unopenedAddressText, so the test follows the shared
        // wording.
        QCOMPARE(text, unopenedAddressText(QStringLiteral(
                           "https://www.site.test/blog/credits-and-acknowledgements/")));
        QVERIFY(selectable);
    }

    void dragByTheBody()
    {
        AboutDialog box(m_identity);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *version = part<QLabel>(box, "versionLabel");
        const QPoint start = box.pos();
        // A right-button press, move and release must leave the window where it is.
        QTest::mousePress(version, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseMove(version, QPoint(30, 25));
        QTest::mouseRelease(version, Qt::RightButton, {}, QPoint(30, 25));
        QCOMPARE(box.pos(), start);
        QTest::mousePress(version, Qt::LeftButton, {}, QPoint(5, 5));
        // Built by hand so that the event's buttons report the left button as held during the
        // move.
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 25), version->mapToGlobal(QPointF(30, 25)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(version, &move);
        QTest::mouseRelease(version, Qt::LeftButton, {}, QPoint(30, 25));
        // Pressed at (5, 5) and moved to (30, 25), so the window moves by the same (25, 20).
        QCOMPARE(box.pos(), start + QPoint(25, 20));
    }

    // The link label is no drag area: pressing on it and moving moves
    // nothing, and the left click still opens the site.
    void dragFromTheLinkMovesNothing()
    {
        UrlCatcher catcher;
        AboutDialog box(m_identity);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *site = part<QLabel>(box, "siteLink");
        const QPoint start = box.pos();
        // The same press, move and release as the body drag, but on the link: the window stays put
        // and the release still opens the site.
        QTest::mousePress(site, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 10), site->mapToGlobal(QPointF(40, 10)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(site, &move);
        QTest::mouseRelease(site, Qt::LeftButton, {}, QPoint(40, 10));
        QCOMPARE(box.pos(), start);
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("http://www.site.test/"))});
    }

    // Right and middle clicks open no link and start no slide; a left press
    // released off the link opens nothing.
    void onlyTheLeftButtonActs()
    {
        UrlCatcher catcher;
        AboutDialog box(m_identity);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *site = part<QLabel>(box, "siteLink");
        auto *icon = part<QLabel>(box, "programIcon");
        const auto *slide = part<QTimer>(box, "slideTimer");
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(site, button);
            QTest::mouseDClick(icon, button);
        }
        QTest::mousePress(site, Qt::LeftButton, {}, QPoint(5, 5));
        // Released 30 pixels above the label, outside it, so no link opens.
        QTest::mouseRelease(site, Qt::LeftButton, {}, QPoint(5, -30));
        QVERIFY(catcher.opened.isEmpty());
        QVERIFY(!slide->isActive());
        QVERIFY(!part<QFrame>(box, "hiddenPanel")->isVisibleTo(&box));
        QTest::mouseDClick(icon, Qt::LeftButton);
        // The left double-click still starts the slide afterwards, so the other buttons left
        // nothing half-started.
        QVERIFY(slide->isActive());
    }

    // A matrix frame and a slide step in one repaint: the strip the panel
    // has just left is black (or a passing drop's green) on the window as
    // shown, never the panel's old pixels.
    void slideLeavesBlack()
    {
        AboutDialog box(m_identity);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *matrix = part<QTimer>(box, "matrixTimer");
        auto *slide = part<QTimer>(box, "slideTimer");
        const auto *content = part<QFrame>(box, "contentPanel");
        const auto *hidden = part<QFrame>(box, "hiddenPanel");
        const QRect home = content->geometry();
        // Stopped so the background moves only in step with the slide, one frame and one slide
        // step before each repaint.
        matrix->stop();
        QTest::mouseDClick(part<QLabel>(box, "programIcon"), Qt::LeftButton);
        // Stopped right after the double-click started it; each 20 ms wait lets a pair of steps
        // paint.
        slide->stop(); // step by hand
        QTest::qWait(20);
        for (int step = 0; step < 3; ++step) {
            tick(matrix);
            tick(slide);
            QTest::qWait(20);
        }
        // Three steps of 5 pixels.
        QCOMPARE(content->x(), home.x() + 15);
        // Grabs what the screen shows rather than what the widget would render, so a stale repaint
        // shows up.
        const QImage shown = box.screen()->grabWindow(box.winId()).toImage();
        QVERIFY(!shown.isNull());
        // The image is in device pixels, so logical points are scaled, e.g. (10, 20) is read at
        // (20, 40) at ratio 2.
        const qreal ratio = shown.devicePixelRatio();
        // Left of the hidden picture's panel, where the sliding panel was.
        for (int y = home.top(); y <= home.bottom(); ++y)
            for (int x = home.left(); x < hidden->x(); ++x) {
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
        // Escape is tried on each button, with a new dialog each time.
        for (const bool ok : {true, false}) {
            // Made on the heap and watched by a QPointer, which becomes null when the dialog is
            // deleted; QTRY_VERIFY waits for that, so Escape must close and delete the dialog.
            QPointer<AboutDialog> box = new AboutDialog(m_identity);
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box));
            auto *button = part<QPushButton>(*box, ok ? "okButton" : "infoButton");
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Escape);
            QTRY_VERIFY(!box);
        }
    }
};

// Makes the test's main with a QApplication, which the widgets need.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
