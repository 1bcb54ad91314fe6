/*
 * Checks the main window built from programIdentity(): its title and destination folder, the
 * toolbar's buttons and spacing, every menu's captions, shortcuts and checked states, the encoder
 * items' response to the ffmpeg in use, the job list, profiles and filter tabs, the status bar's
 * place and fit at several sizes, the routes to online help, and the captions of message boxes.
 * Each test builds its own window, so no state passes from one test to the next. Widgets and
 * actions are reached through part<T>() by object name. Any test that measures positions shows the
 * window and waits for it to be exposed first, because layouts only get real geometry once the
 * window is on screen.
 */
#include "core/site.h"
#include "testwindow.h"
#include "ui/encoderavailability.h"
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
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace {
// Turns a menu into a list that can be compared: each separator becomes "-", and every '&' is
// removed from the other captions, so "&Exit" compares as "Exit".
QStringList captions(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : QString(a->text()).remove(u'&'));
    return out;
}
} // namespace

// QTest runs each private slot as a test, and runs every "_data" slot first to supply the rows for
// the slot of the same name.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:

    // The window title and the starting destination both come from the identity and the platform,
    // not from a saved setting.
    void identityAndDestination()
    {
        MainWindow form(programIdentity());
        // An empty creationError means the window was built without stopping at any step.
        QVERIFY(form.creationError().isEmpty());
        QCOMPARE(form.windowTitle(), QStringLiteral("NORVELT - Ambrell"));
        QCOMPARE(part<QLineEdit>(form, "destinationEdit")->text(),
                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        // Platform::desktopFolder() must give the same path that the edit shows, so code using
        // either one agrees.
        QCOMPARE(Platform::desktopFolder(), part<QLineEdit>(form, "destinationEdit")->text());
    }

    void toolBar()
    {
        MainWindow form(programIdentity());
        const QList<QToolButton *> buttons = {
            part<QToolButton>(form, "addFilesButton"), part<QToolButton>(form, "feedbackButton"),
            part<QToolButton>(form, "aboutButton"), part<QToolButton>(form, "helpButton")};
        const QStringList texts = {QStringLiteral("Add Files"), QStringLiteral("Feedback"),
                                   QStringLiteral("About"), QStringLiteral("Help")};
        // An empty QString means Feedback and Help must have no tooltip at all, not just a blank
        // one.
        const QStringList hints = {QStringLiteral("Add Files to the list"), QString(),
                                   QStringLiteral("Show Aboutbox"), QString()};
        // The four lists are parallel, so index i names the same button in each of them.
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), texts[i]);
            QCOMPARE(buttons[i]->toolTip(), hints[i]);
            // One size for all, each caption whole under its picture.
            QCOMPARE(buttons[i]->size(), buttons[0]->size());
            // The test uses a strict '<', so a caption exactly as wide as its button fails.
            QVERIFY(buttons[i]->fontMetrics().horizontalAdvance(texts[i]) < buttons[i]->width());
            QCOMPARE(buttons[i]->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            // A null pixmap at 48 px would mean the icon has nothing it can draw at toolbar size.
            QVERIFY(!buttons[i]->icon().pixmap(48).isNull());
        }
        // Left to right: Add Files, the 8-pixel separator, then the rest.
        form.show();
        // Before the window is exposed the layout has not run, and every x() could still be 0.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(part<QToolButton>(form, "addFilesButton")->x() <
                part<QToolButton>(form, "feedbackButton")->x());
        // QRect::right() is x + width - 1, so adding 1 gives the first free pixel. With Add Files
        // at x 0 and width 60, right() is 59 and Feedback must start at 68 or beyond.
        QVERIFY(part<QToolButton>(form, "feedbackButton")->x() -
                    (part<QToolButton>(form, "addFilesButton")->geometry().right() + 1) >=
                8);
        QVERIFY(part<QToolButton>(form, "feedbackButton")->x() <
                part<QToolButton>(form, "aboutButton")->x());
        QVERIFY(part<QToolButton>(form, "aboutButton")->x() <
                part<QToolButton>(form, "helpButton")->x());
    }

    // The top level must have exactly three menus, checked with their '&' mnemonics as stored.
    void menus()
    {
        MainWindow form(programIdentity());
        const QList<QAction *> top = form.menuBar()->actions();
        QCOMPARE(top.size(), 3);
        QCOMPARE(top[0]->text(), QStringLiteral("&File"));
        QCOMPARE(top[1]->text(), QStringLiteral("&Settings"));
        QCOMPARE(top[2]->text(), QStringLiteral("&Help"));
        // The comparison is exact, so "..." and "…" are different captions here, and changing
        // either one in the window breaks the test.
        QCOMPARE(captions(part<QMenu>(form, "fileMenu")),
                 (QStringList{QStringLiteral("Add Files..."), QStringLiteral("Add Folder..."),
                              QStringLiteral("Open Destination Folder"), QStringLiteral("-"),
                              QStringLiteral("Convert"), QStringLiteral("Stop"),
                              QStringLiteral("Preview…"), QStringLiteral("-"),
                              QStringLiteral("Exit")}));
        // The menu shows the keys.
        QCOMPARE(part<QAction>(form, "convertAction")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_Return));
        // Escape is bound to Stop through the action, so it works wherever the action's shortcut
        // reaches.
        QCOMPARE(part<QAction>(form, "stopAction")->shortcut(), QKeySequence(Qt::Key_Escape));
        QCOMPARE(part<QAction>(form, "previewAction")->shortcut(), QKeySequence(Qt::Key_F5));
        // The separators split the settings menu into three groups, and their places are part of
        // what is compared.
        QCOMPARE(captions(part<QMenu>(form, "settingsMenu")),
                 (QStringList{QStringLiteral("Encoder"), QStringLiteral("Simultaneous Conversions"),
                              QStringLiteral("Check Outputs"), QStringLiteral("Show Errors"),
                              QStringLiteral("Copy Streams When Possible"),
                              QStringLiteral("-"), QStringLiteral("Keep Folder Structure"),
                              QStringLiteral("When the Output Exists"),
                              QStringLiteral("When Finished"),
                              QStringLiteral("Split Long Files"), QStringLiteral("-"),
                              QStringLiteral("Audio Tracks"), QStringLiteral("Subtitles"),
                              QStringLiteral("-"), QStringLiteral("Output Names…")}));
        // The encoder submenu must hold just these two items, in this order.
        QCOMPARE(captions(part<QMenu>(form, "encoderMenu")),
                 (QStringList{QStringLiteral("Mpeg4"), QStringLiteral("OpenH264")}));
        QCOMPARE(captions(part<QMenu>(form, "helpMenu")),
                 (QStringList{QStringLiteral("Online Help"), QStringLiteral("-"),
                              QStringLiteral("Update Notifications"), QStringLiteral("-"),
                              QStringLiteral("Send Feedback..."), QStringLiteral("About...")}));
        // OpenH264 is the default encoder choice when the window opens.
        QVERIFY(part<QAction>(form, "openH264Action")->isChecked());
        QVERIFY(!part<QAction>(form, "mpeg4Action")->isChecked());
        // Show Errors starts checked.
        QVERIFY(part<QAction>(form, "showErrorsAction")->isChecked());
        QVERIFY(part<QAction>(form, "updateNotificationsAction")->isChecked());
        // Update Notifications is checked but disabled and hidden, and its separator is hidden
        // with it, so the Help menu shows no empty group.
        QVERIFY(!part<QAction>(form, "updateNotificationsAction")->isEnabled());
        QVERIFY(!part<QAction>(form, "updateNotificationsAction")->isVisible());
        QVERIFY(!part<QAction>(form, "updateNotificationsSeparator")->isVisible());
        QCOMPARE(part<QAction>(form, "onlineHelpAction")->shortcut(), QKeySequence(Qt::Key_F1));
        // Each of these four actions needs an icon that can be drawn at 16 px, the size used in
        // menus.
        for (QAction *pictured :
             {part<QAction>(form, "exitAction"), part<QAction>(form, "onlineHelpAction"),
              part<QAction>(form, "sendFeedbackAction"), part<QAction>(form, "aboutAction")})
            QVERIFY(!pictured->icon().pixmap(16).isNull());
        // The job list's context menu, with the open and show items before its separator.
        QCOMPARE(
            captions(part<QMenu>(form, "jobMenu")),
            (QStringList{QStringLiteral("Open"), QStringLiteral("Open Output"),
                         QStringLiteral("Show in File Manager"),
                         QStringLiteral("Show Output in File Manager"), QStringLiteral("Show Log…"),
                         QStringLiteral("-"), QStringLiteral("Add Files…"),
                         QStringLiteral("Add Folder..."), QStringLiteral("Remove from List"),
                         QStringLiteral("Select All"), QStringLiteral("Clear List")}));
        // openAction is the menu's default action, which QMenu draws in bold.
        QCOMPARE(part<QMenu>(form, "jobMenu")->defaultAction(), part<QAction>(form, "openAction"));
    }

    // The encoder items behave as radio items, while Show Errors is an independent check item.
    void encoderRadioItems()
    {
        MainWindow form(programIdentity());
        // Triggering Mpeg4 a second time must leave it checked: choosing the checked item again
        // does not turn it off.
        part<QAction>(form, "mpeg4Action")->trigger();
        part<QAction>(form, "mpeg4Action")->trigger();
        QVERIFY(part<QAction>(form, "mpeg4Action")->isChecked());
        QVERIFY(!part<QAction>(form, "openH264Action")->isChecked());
        part<QAction>(form, "openH264Action")->trigger();
        QVERIFY(part<QAction>(form, "openH264Action")->isChecked());
        QVERIFY(!part<QAction>(form, "mpeg4Action")->isChecked());
        // Show Errors turns off and on again with each trigger.
        part<QAction>(form, "showErrorsAction")->trigger();
        QVERIFY(!part<QAction>(form, "showErrorsAction")->isChecked());
        part<QAction>(form, "showErrorsAction")->trigger();
        QVERIFY(part<QAction>(form, "showErrorsAction")->isChecked());
    }

    // The real ffmpeg here has no libopenh264; one that has it is a script,
    // since the real one cannot be made to list it. The menu asks again each
    // time it opens: the encoder may be replaced while the window is up.
    void encoderMenuShowsWhatThisFfmpegHas()
    {
        // The test needs a real ffmpeg and is skipped when none is found.
        const QString ffmpeg = Platform::findProgram(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("no ffmpeg");
        QTemporaryDir dir;
        const QString withIt = dir.filePath(QStringLiteral("ffmpeg"));
        QFile script(withIt);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script prints a small encoder table that contains a libopenh264 line, so the check
        // finds the encoder in it.
        script.write("#!/bin/sh\necho 'Encoders:'\necho ' V..... = Video'\necho ' ------'\n"
                     "echo ' V....D libopenh264          OpenH264 H.264'\n");
        script.close();
        // Without the owner's execute bit the script cannot be started. The "#!/bin/sh" line ties
        // this part of the test to a POSIX shell.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

        MainWindow form(programIdentity());
        auto *item = part<QAction>(form, "openH264Action");
        auto *menu = part<QMenu>(form, "encoderMenu");
        // The program is set before the menu is asked to show, because the availability check runs
        // when the menu is about to show.
        form.batchRun().setEncoderProgram(ffmpeg);
        // This emits aboutToShow directly, which runs the same handler as opening the menu but
        // never pops it up.
        QMetaObject::invokeMethod(menu, &QMenu::aboutToShow);
        // QTRY_COMPARE polls until the text changes or the default timeout ends, so the check may
        // finish asynchronously.
        QTRY_COMPARE(item->text(), EncoderAvailability::unavailableText());
        QVERIFY(item->isChecked()); // the choice is kept
        // The default can be chosen back after Mpeg4: the run takes libx264.
        QVERIFY(item->isEnabled());
        // Choosing Mpeg4 and then OpenH264 again shows that the unavailable item can still be
        // chosen back.
        part<QAction>(form, "mpeg4Action")->trigger();
        QVERIFY(!item->isChecked());
        item->trigger();
        QVERIFY(item->isChecked());

        // After the switch to the script, the next aboutToShow must ask again. The caption then
        // returns to its normal text, still with the '&' mnemonic, because item->text() is read
        // raw.
        form.batchRun().setEncoderProgram(withIt);
        QMetaObject::invokeMethod(menu, &QMenu::aboutToShow);
        // After the switch to the script, the next aboutToShow must ask again. The caption then
        // returns to its normal text, still with the '&' mnemonic, because item->text() is read
        // raw.
        QTRY_COMPARE(item->text(), QStringLiteral("&OpenH264"));
        QVERIFY(item->isEnabled());
    }

    // Covers the job list, the profile list, the run panel, the filter tabs and the parts that
    // start hidden or empty.
    void regions()
    {
        MainWindow form(programIdentity());
        const QAbstractItemModel *jobs = part<QTreeView>(form, "jobView")->model();
        // The job model has three columns, but only the headers of the first two are checked.
        QCOMPARE(jobs->columnCount(), 3);
        QCOMPARE(jobs->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Video File"));
        QCOMPARE(jobs->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Status"));
        QCOMPARE(part<QTreeView>(form, "jobView")->selectionMode(),
                 QAbstractItemView::ExtendedSelection);
        QStringList profiles;
        for (int i = 0; i < part<QComboBox>(form, "profileCombo")->count(); ++i)
            profiles << part<QComboBox>(form, "profileCombo")->itemText(i);
        // The joined list fixes both the set of profiles and their order. MP4 is the first one and
        // is also the current one.
        QCOMPARE(profiles.join(u','),
                 QStringLiteral("MP4,WEBM,MKV,FLV,MOV,AVI,MPEG,WMV,GIF,TS,M3U8,WAV,MP3,"
                                "MP4 (H.265),MKV (AV1),WEBM (AV1)"));
        QCOMPARE(part<QComboBox>(form, "profileCombo")->currentText(), QStringLiteral("MP4"));
        QCOMPARE(part<QPushButton>(form, "convertButton")->text(), QStringLiteral("Convert"));
        // The Convert button must use a larger pixel size than the window's own font.
        QVERIFY(part<QPushButton>(form, "convertButton")->font().pixelSize() >
                form.font().pixelSize());
        QCOMPARE(part<QPushButton>(form, "browseDestinationButton")->toolTip(),
                 QStringLiteral("Change Destination Folder"));
        QStringList tabs;
        for (int i = 0; i < part<QTabWidget>(form, "filterTabs")->count(); ++i)
            tabs << part<QTabWidget>(form, "filterTabs")->tabText(i);
        QCOMPARE(tabs,
                 (QStringList{QStringLiteral("Resize"), QStringLiteral("Rotate"),
                              QStringLiteral("Crop"), QStringLiteral("Add Padding"),
                              QStringLiteral("Overlay Image"), QStringLiteral("Add Text"),
                              QStringLiteral("Fade Effect"), QStringLiteral("Color Balance")}));
        // The first tab, Resize, is selected at start.
        QCOMPARE(part<QTabWidget>(form, "filterTabs")->currentIndex(), 0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The status column holds its longest word; the panel its Convert
        // button; every filter tab its controls.
        const QTreeView *jobView = part<QTreeView>(form, "jobView");
        // The status column must be wider than the advance of "Stopped", measured in the view's
        // own font.
        QVERIFY(jobView->columnWidth(1) >
                jobView->fontMetrics().horizontalAdvance(QStringLiteral("Stopped")));
        // The right edge of the Convert button must lie inside runPanel's width, so the button is
        // not clipped.
        QVERIFY(part<QPushButton>(form, "convertButton")->geometry().right() <
                part<QWidget>(form, "runPanel")->width());
        const QTabWidget *filterTabs = part<QTabWidget>(form, "filterTabs");
        for (int i = 0; i < filterTabs->count(); ++i) {
            const QWidget *page = filterTabs->widget(i);
            // The lowest child of each page must end above the tab widget's height. The tab's name
            // becomes the failure message.
            QVERIFY2(page->childrenRect().bottom() < filterTabs->height(),
                     qPrintable(filterTabs->tabText(i)));
        }
        // The log view starts hidden, the status bar visible and its text empty.
        QVERIFY(!part<QPlainTextEdit>(form, "logView")->isVisible());
        QVERIFY(form.statusBar()->isVisible());
        QVERIFY(part<QLabel>(form, "statusText")->text().isEmpty());
    }

    // Three window sizes, each run through the same layout checks.
    void statusBarLowestAfterResize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design size") << QSize(597, 530);
        QTest::newRow("larger") << QSize(1100, 820);
        QTest::newRow("narrow") << QSize(640, 600);
    }
    // After any of these resizes, the status bar sits at the bottom edge and the filter tabs end
    // above it.
    void statusBarLowestAfterResize()
    {
        QFETCH(QSize, size);
        MainWindow form(programIdentity());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A resize can be applied later by the window system, so the size is polled until it
        // matches.
        form.resize(size);
        QTRY_COMPARE(form.size(), size);
        // bottom() is height - 1 when the bar touches the window's lower edge. For a height of
        // 530, it must be 529.
        QTRY_COMPARE(form.statusBar()->geometry().bottom(), form.height() - 1);
        // The point at the bottom of the tab widget is mapped into window coordinates, so it can
        // be compared with the status bar's geometry.
        const int tabsBottom =
            part<QTabWidget>(form, "filterTabs")
                ->mapTo(&form, QPoint(0, part<QTabWidget>(form, "filterTabs")->height()))
                .y();
        // '<=' allows the tabs to end exactly where the status bar begins.
        QVERIFY(tabsBottom <= form.statusBar()->geometry().top());
    }

    // At the smallest size, with long texts during a run, every part of the
    // status bar stays inside it: texts shorten with "…" instead of being cut.
    void statusBarFitsAtTheMinimumSize()
    {
        MainWindow form(programIdentity());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString name = QStringLiteral("a rather long file name from a phone camera.mp4");
        // The longest texts a run could show are put into every label.
        part<QLabel>(form, "statusText")->setText(QStringLiteral("Converting ") + name);
        part<QLabel>(form, "runCountLabel")->setText(QStringLiteral("12 done of 3456, 4 running"));
        part<QLabel>(form, "runSpeedLabel")->setText(QStringLiteral("12.5 fps  1:23:45 left"));
        part<QLabel>(form, "scanLabel")->setText(QStringLiteral("Scanning… 12345 files found"));
        // These widgets normally appear only during a run or a scan, so they are made visible by
        // hand here.
        for (const char *name : {"runCountLabel", "runSpeedLabel", "scanLabel", "runProgress",
                                 "stopButton"})
            part<QWidget>(form, name)->setVisible(true);
        // The window cannot shrink below its minimum size hint either. So the size it reaches is
        // the larger of the two in each dimension: a minimum of 400×300 with a hint of 450×280
        // gives 450×300.
        form.resize(form.minimumSize());
        QTRY_COMPARE(form.size(), form.minimumSize().expandedTo(form.minimumSizeHint()));
        QStatusBar *bar = form.statusBar();
        // The short wait lets pending layout events run before the children's geometries are read.
        QTest::qWait(20);
        // Only direct children that are visible and have an object name are checked. Unnamed or
        // hidden widgets are skipped.
        for (QWidget *child : bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible() || child->objectName().isEmpty())
                continue;
            // Narrower than its smallest readable form: cut mid-word.
            QVERIFY2(bar->rect().contains(child->geometry()) &&
                         child->width() >= child->minimumSizeHint().width(),
                     qPrintable(child->objectName() + QStringLiteral(" is cut")));
        }
    }

    // All three routes to help (the menu action, the toolbar button and F1 over the job list) must
    // open one and the same address.
    void onlineHelpEverywhereTheSame()
    {
        // The catcher is created before the window and collects every URL opened while it exists.
        UrlCatcher catcher;
        MainWindow form(programIdentity());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        part<QAction>(form, "onlineHelpAction")->trigger();
        part<QToolButton>(form, "helpButton")->click();
        // F1 is sent to the job view, so the help shortcut must reach it from a child widget, not
        // only from the window.
        QTest::keyClick(part<QTreeView>(form, "jobView"), Qt::Key_F1);
        // Exactly three URLs are expected: one for each route, with none opened twice.
        QCOMPARE(catcher.opened.size(), 3);
        for (const QUrl &url : catcher.opened)
            QCOMPARE(url, QUrl(QStringLiteral("http://") + Site::host() +
                               QStringLiteral("/help/ambrell/")));
    }

    // Captions are given to the buttons in their standard order. Extra captions are ignored, and a
    // missing caption leaves the standard text in place.
    void messageDialogCaptions_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("okText");
        QTest::addColumn<QString>("cancelText");
        QTest::newRow("one caption") << QStringList{QStringLiteral("Go")} << QStringLiteral("Go")
                                     << QStringLiteral("Cancel");
        // Three captions for two buttons: "Go" and "Stay" are used, and "Unused" is dropped.
        QTest::newRow("three for two")
            << QStringList{QStringLiteral("Go"), QStringLiteral("Stay"), QStringLiteral("Unused")}
            << QStringLiteral("Go") << QStringLiteral("Stay");
        // With no captions, both buttons keep their standard texts.
        QTest::newRow("none") << QStringList{} << QStringLiteral("OK") << QStringLiteral("Cancel");
    }
    // The captions follow the standard order, not the order of the given list. So in the "three
    // for two" row, "Go" lands on OK even though Cancel is listed first.
    void messageDialogCaptions()
    {
        QFETCH(QStringList, captions);
        QFETCH(QString, okText);
        QFETCH(QString, cancelText);
        // Given in reverse, made in the standard order: OK before Cancel.
        std::unique_ptr<QMessageBox> box(createMessageBoxWithCaptions(
            QStringLiteral("Text"), MessageKind::Warning,
            {MessageButton::Cancel, MessageButton::Ok}, QStringLiteral("Caption"), captions));
        QCOMPARE(box->windowTitle(), QStringLiteral("Caption"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        // Only the two buttons asked for are created.
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->button(QMessageBox::Ok)->text(), okText);
        QCOMPARE(box->button(QMessageBox::Cancel)->text(), cancelText);
        // The OK button carries its result as the "modalResult" property, and the value must be
        // OkResult.
        QCOMPARE(box->button(QMessageBox::Ok)->property("modalResult").toInt(), int(OkResult));
    }
};

// QTEST_MAIN supplies main(), creates the application object and runs every slot of
// TestMainWindow.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
