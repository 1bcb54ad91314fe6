/*
 * Qt Test cases that build a TAppForm and check its fixed look and defaults: the title, the
 * starting destination folder, the tool buttons, the menu trees and their check states, the job
 * list columns, the profile list, the effect tabs and where the status bar sits after resizes.
 * Each slot builds its own form, so no state carries from one case to the next. Cases that check
 * positions or widget visibility show the form and wait until it is exposed first, because layout
 * is only settled once the window is mapped. Two cases take rows from _data slots. The help case
 * counts URLs recorded by a UrlCatcher that is built before the form. The last case checks how
 * CreateMessageDlgWithCaptions spreads a caption list over the OK and Cancel buttons.
 */
#include "core/site.h"
#include "ui/appform.h"
#include "ui/messagedialog.h"
#include "urlcatcher.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace {
// Flattens a menu into strings that can be compared: a separator becomes "-" and any other action
// becomes its text with every '&' removed, so "&Open" and "Open" compare equal; an empty menu
// gives an empty list.
QStringList captions(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : QString(a->text()).remove(u'&'));
    return out;
}
} // namespace

class TestAppForm : public QObject
{
    Q_OBJECT
private slots:

    // A new form must report no creation error, and Edit1 must start at the writable desktop
    // location; the second comparison also ties GetSpecialFolderPath(CSIDL_DESKTOP) to that same
    // path, so both ways of finding the desktop have to agree.
    void identityAndDestination()
    {
        TAppForm form;
        QVERIFY(form.creationError().isEmpty());
        QCOMPARE(form.windowTitle(), QStringLiteral("NORVELT - Ambrell"));
        QCOMPARE(form.Edit1->text(),
                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        QCOMPARE(GetSpecialFolderPath(CSIDL_DESKTOP), form.Edit1->text());
    }

    void toolBar()
    {
        TAppForm form;
        // The three lists run in parallel and share one index: buttons[i] must carry texts[i] and
        // hints[i], and an empty QString hint means that button has no tool tip.
        const QList<QToolButton *> buttons = {form.ToolButton3, form.ToolButton1, form.ToolButton7,
                                              form.ToolButton2};
        const QStringList texts = {QStringLiteral("Add Files"), QStringLiteral("Feedback"),
                                   QStringLiteral("About"), QStringLiteral("Help")};
        const QStringList hints = {QStringLiteral("Add Files to the list"), QString(),
                                   QStringLiteral("Show Aboutbox"), QString()};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), texts[i]);
            QCOMPARE(buttons[i]->toolTip(), hints[i]);
            // 71 by 84 is the fixed button size; the gap check below adds the same 71 to
            // ToolButton3's x to find its right edge.
            QCOMPARE(buttons[i]->size(), QSize(71, 84));
            QCOMPARE(buttons[i]->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            // An icon with no image gives a null pixmap, so this check fails for a button whose
            // icon was never set.
            QVERIFY(!buttons[i]->icon().pixmap(48).isNull());
        }
        // Left to right: Add Files, the 8-pixel separator, then the rest.
        form.show();
        // Button x positions mean nothing until the toolbar is laid out, which needs the window
        // shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.ToolButton3->x() < form.ToolButton1->x());
        // With ToolButton3 at x 0 its right edge is 71, so ToolButton1 must start at x 79 or later
        // to leave room for the 8-pixel separator.
        QVERIFY(form.ToolButton1->x() - (form.ToolButton3->x() + 71) >= 8);
        QVERIFY(form.ToolButton1->x() < form.ToolButton7->x());
        QVERIFY(form.ToolButton7->x() < form.ToolButton2->x());
    }

    void menus()
    {
        TAppForm form;
        const QList<QAction *> top = form.menuBar()->actions();
        QCOMPARE(top.size(), 3);
        // Top-level menu texts are compared raw, so they keep their '&' mnemonics; the submenus
        // below go through captions(), which strips them.
        QCOMPARE(top[0]->text(), QStringLiteral("&File"));
        QCOMPARE(top[1]->text(), QStringLiteral("&Settings"));
        QCOMPARE(top[2]->text(), QStringLiteral("&Help"));
        // The order of each list is checked exactly, separators included, so moving, adding or
        // removing any item fails here.
        QCOMPARE(captions(form.File1),
                 (QStringList{QStringLiteral("Add Files..."), QStringLiteral("Add Folder..."),
                              QStringLiteral("Open Destination Folder"), QStringLiteral("-"),
                              QStringLiteral("Exit")}));
        QCOMPARE(captions(form.Settings1),
                 (QStringList{QStringLiteral("Encoder"), QStringLiteral("Simultaneous Conversions"),
                              QStringLiteral("Show Errors")}));
        QCOMPARE(captions(form.Encoder1),
                 (QStringList{QStringLiteral("Mpeg4"), QStringLiteral("OpenH264")}));
        QCOMPARE(captions(form.Help1),
                 (QStringList{QStringLiteral("Online Help"), QStringLiteral("-"),
                              QStringLiteral("Update Notifications"), QStringLiteral("-"),
                              QStringLiteral("Send Feedback..."), QStringLiteral("About...")}));
        // Default check states: OpenH264 is the chosen encoder and Show Errors is on.
        QVERIFY(form.OpenH2641->isChecked());
        QVERIFY(!form.Mpeg41->isChecked());
        QVERIFY(form.ShowErrors1->isChecked());
        QVERIFY(form.UpdateNotifications1->isChecked());
        // Update Notifications starts checked, but it is disabled and hidden, and so is its bar.
        QVERIFY(!form.UpdateNotifications1->isEnabled());
        QVERIFY(!form.UpdateNotifications1->isVisible());
        QVERIFY(!form.UpdateNotificationsBar->isVisible());
        // The online-help case below relies on this shortcut when it presses F1 in the job list.
        QCOMPARE(form.Help2->shortcut(), QKeySequence(Qt::Key_F1));
        // Each of these four actions must have an icon; a null 16-pixel pixmap means one has none.
        for (QAction *pictured : {form.Exit1, form.Help2, form.SendFeedback1, form.About1})
            QVERIFY(!pictured->icon().pixmap(16).isNull());
        // The job list's context menu: "Show Log…" uses a single ellipsis character while the
        // other items use three dots, so the strings must match exactly.
        QCOMPARE(captions(form.PopupMenu1),
                 (QStringList{QStringLiteral("Open"), QStringLiteral("Show in File Manager"),
                              QStringLiteral("Show Log…"), QStringLiteral("-"),
                              QStringLiteral("Add Folder..."), QStringLiteral("Remove from List"),
                              QStringLiteral("Select All"), QStringLiteral("Clear List")}));
        QCOMPARE(form.PopupMenu1->defaultAction(), form.Open1);
    }

    // Triggering Mpeg41 twice and finding it still checked shows the two encoder items act as an
    // exclusive pair: a second trigger on the checked item does not clear it, and choosing one
    // clears the other. Show Errors, by contrast, flips on each trigger.
    void encoderRadioItems()
    {
        TAppForm form;
        form.Mpeg41->trigger();
        form.Mpeg41->trigger();
        QVERIFY(form.Mpeg41->isChecked());
        QVERIFY(!form.OpenH2641->isChecked());
        form.OpenH2641->trigger();
        QVERIFY(form.OpenH2641->isChecked());
        QVERIFY(!form.Mpeg41->isChecked());
        form.ShowErrors1->trigger();
        QVERIFY(!form.ShowErrors1->isChecked());
        form.ShowErrors1->trigger();
        QVERIFY(form.ShowErrors1->isChecked());
    }

    void regions()
    {
        TAppForm form;
        const QAbstractItemModel *jobs = form.ListView1->model();
        QCOMPARE(jobs->columnCount(), 2);
        QCOMPARE(jobs->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Video File"));
        QCOMPARE(jobs->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Status"));
        // Only the Status column has its width pinned at 80.
        QCOMPARE(form.ListView1->columnWidth(1), 80);
        QCOMPARE(form.ListView1->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(form.Panel4->width(), 238);
        QStringList profiles;
        for (int i = 0; i < form.ComboBox1->count(); ++i)
            profiles << form.ComboBox1->itemText(i);
        // Joining with spaces turns the whole profile order into one string, so a reordered,
        // missing or extra profile fails in a single readable comparison.
        QCOMPARE(profiles.join(u' '),
                 QStringLiteral("MP4 WEBM MKV FLV MOV AVI MPEG WMV GIF TS M3U8 WAV MP3"));
        QCOMPARE(form.ComboBox1->currentText(), QStringLiteral("MP4"));
        QCOMPARE(form.Button1->text(), QStringLiteral("Convert"));
        // pixelSize is checked rather than the point size, so the button font must be set in
        // pixels; a font sized in points reports -1 here.
        QCOMPARE(form.Button1->font().pixelSize(), 19);
        QCOMPARE(form.Button2->toolTip(), QStringLiteral("Change Destination Folder"));
        QStringList tabs;
        for (int i = 0; i < form.PageControl1->count(); ++i)
            tabs << form.PageControl1->tabText(i);
        QCOMPARE(tabs,
                 (QStringList{QStringLiteral("Resize"), QStringLiteral("Rotate"),
                              QStringLiteral("Crop"), QStringLiteral("Add Padding"),
                              QStringLiteral("Overlay Image"), QStringLiteral("Add Text"),
                              QStringLiteral("Fade Effect"), QStringLiteral("Color Balance")}));
        QCOMPARE(form.PageControl1->currentIndex(), 0);
        // The tabs open on Resize, and the tab control starts 176 pixels tall.
        QCOMPARE(form.PageControl1->height(), 176);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Once the form is shown, Memo1 must still be hidden while the status bar appears, and the
        // first status panel starts blank.
        QVERIFY(!form.Memo1->isVisible());
        QVERIFY(form.StatusBar1->isVisible());
        QVERIFY(form.StatusPanel0->text().isEmpty());
    }

    // Three window sizes: the design size 597 by 530, a larger one, and one only a little bigger
    // than the design size.
    void statusBarLowestAfterResize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design size") << QSize(597, 530);
        QTest::newRow("larger") << QSize(1100, 820);
        QTest::newRow("narrow") << QSize(640, 600);
    }
    // After any resize, the status bar must sit flush with the bottom of the window, and the tab
    // control must end at or above the top of the status bar, so the two never overlap.
    void statusBarLowestAfterResize()
    {
        QFETCH(QSize, size);
        TAppForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(size);
        // QTRY_COMPARE waits because the window system may apply the resize later rather than at
        // once.
        QTRY_COMPARE(form.size(), size);
        // QRect::bottom is inclusive, so a status bar that touches the lower edge reports height
        // minus one; a 530-high window gives 529.
        QTRY_COMPARE(form.StatusBar1->geometry().bottom(), form.height() - 1);
        // Mapping the point at the tab control's own height into form coordinates gives the y of
        // its lower edge; a 176-high control placed at form y 300 gives 476.
        const int tabsBottom =
            form.PageControl1->mapTo(&form, QPoint(0, form.PageControl1->height())).y();
        QVERIFY(tabsBottom <= form.StatusBar1->geometry().top());
    }

    // The Help menu action, the toolbar Help button and F1 in the list must each open exactly one
    // URL, and all three must open the same help page on Site::host().
    void onlineHelpEverywhereTheSame()
    {
        // The catcher is built before the form and before any trigger, so all three openings are
        // recorded.
        UrlCatcher catcher;
        TAppForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Help2->trigger();
        form.ToolButton2->click();
        // F1 is pressed in the list rather than on the form, so the shortcut must fire while focus
        // is in a child widget.
        QTest::keyClick(form.ListView1, Qt::Key_F1);
        // Exactly three: a path that opened the page twice would push the count past three.
        QCOMPARE(catcher.opened.size(), 3);
        for (const QUrl &url : catcher.opened)
            QCOMPARE(url, QUrl(QStringLiteral("http://") + Site::host() +
                               QStringLiteral("/help/ambrell/")));
    }

    // Rows show how a caption list is spread over the buttons in standard order, OK first and then
    // Cancel: one caption renames only OK, a third caption is ignored, and an empty list keeps the
    // standard OK and Cancel texts.
    void messageDialogCaptions_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("okText");
        QTest::addColumn<QString>("cancelText");
        QTest::newRow("one caption") << QStringList{QStringLiteral("Go")} << QStringLiteral("Go")
                                     << QStringLiteral("Cancel");
        QTest::newRow("three for two")
            << QStringList{QStringLiteral("Go"), QStringLiteral("Stay"), QStringLiteral("Unused")}
            << QStringLiteral("Go") << QStringLiteral("Stay");
        QTest::newRow("none") << QStringList{} << QStringLiteral("OK") << QStringLiteral("Cancel");
    }
    void messageDialogCaptions()
    {
        QFETCH(QStringList, captions);
        QFETCH(QString, okText);
        QFETCH(QString, cancelText);
        // Given in reverse, made in the standard order: OK before Cancel.
        std::unique_ptr<QMessageBox> box(
            CreateMessageDlgWithCaptions(QStringLiteral("Text"), mtWarning, {mbCancel, mbOK},
                                         QStringLiteral("Caption"), captions));
        // The box is built but never shown; only what construction produced is checked.
        QCOMPARE(box->windowTitle(), QStringLiteral("Caption"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        // Two flags must give exactly two buttons, with no extra default button added.
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->button(QMessageBox::Ok)->text(), okText);
        QCOMPARE(box->button(QMessageBox::Cancel)->text(), cancelText);
        // The OK button carries a modalResult property equal to mrOk, which maps the clicked
        // button back to a dialog result.
        QCOMPARE(box->button(QMessageBox::Ok)->property("modalResult").toInt(), int(mrOk));
    }
};

// QTEST_MAIN makes a main() that creates a QApplication, which these widget tests need; the moc
// include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestAppForm)
#include "tst_appform.moc"
