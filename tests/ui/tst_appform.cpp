#include "core/site.h"
#include "platform/programpaths.h"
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
#include <QTreeWidget>

namespace {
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

    void identityAndDestination()
    {
        MainWindow form;
        QVERIFY(form.creationError().isEmpty());
        QCOMPARE(form.windowTitle(), QStringLiteral("NORVELT - Ambrell"));
        QCOMPARE(form.destinationEdit->text(),
                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        QCOMPARE(Platform::desktopFolder(), form.destinationEdit->text());
    }

    void toolBar()
    {
        MainWindow form;
        const QList<QToolButton *> buttons = {form.addFilesButton, form.feedbackButton,
                                              form.aboutButton, form.helpButton};
        const QStringList texts = {QStringLiteral("Add Files"), QStringLiteral("Feedback"),
                                   QStringLiteral("About"), QStringLiteral("Help")};
        const QStringList hints = {QStringLiteral("Add Files to the list"), QString(),
                                   QStringLiteral("Show Aboutbox"), QString()};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), texts[i]);
            QCOMPARE(buttons[i]->toolTip(), hints[i]);
            QCOMPARE(buttons[i]->size(), QSize(71, 84));
            QCOMPARE(buttons[i]->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QVERIFY(!buttons[i]->icon().pixmap(48).isNull());
        }
        // Left to right: Add Files, the 8-pixel separator, then the rest.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.addFilesButton->x() < form.feedbackButton->x());
        QVERIFY(form.feedbackButton->x() - (form.addFilesButton->x() + 71) >= 8);
        QVERIFY(form.feedbackButton->x() < form.aboutButton->x());
        QVERIFY(form.aboutButton->x() < form.helpButton->x());
    }

    void menus()
    {
        MainWindow form;
        const QList<QAction *> top = form.menuBar()->actions();
        QCOMPARE(top.size(), 3);
        QCOMPARE(top[0]->text(), QStringLiteral("&File"));
        QCOMPARE(top[1]->text(), QStringLiteral("&Settings"));
        QCOMPARE(top[2]->text(), QStringLiteral("&Help"));
        QCOMPARE(captions(form.fileMenu),
                 (QStringList{QStringLiteral("Add Files..."), QStringLiteral("Add Folder..."),
                              QStringLiteral("Open Destination Folder"), QStringLiteral("-"),
                              QStringLiteral("Exit")}));
        QCOMPARE(captions(form.settingsMenu),
                 (QStringList{QStringLiteral("Encoder"), QStringLiteral("Simultaneous Conversions"),
                              QStringLiteral("Show Errors")}));
        QCOMPARE(captions(form.encoderMenu),
                 (QStringList{QStringLiteral("Mpeg4"), QStringLiteral("OpenH264")}));
        QCOMPARE(captions(form.helpMenu),
                 (QStringList{QStringLiteral("Online Help"), QStringLiteral("-"),
                              QStringLiteral("Update Notifications"), QStringLiteral("-"),
                              QStringLiteral("Send Feedback..."), QStringLiteral("About...")}));
        QVERIFY(form.openH264Action->isChecked());
        QVERIFY(!form.mpeg4Action->isChecked());
        QVERIFY(form.showErrorsAction->isChecked());
        QVERIFY(form.updateNotificationsAction->isChecked());
        QVERIFY(!form.updateNotificationsAction->isEnabled());
        QVERIFY(!form.updateNotificationsAction->isVisible());
        QVERIFY(!form.updateNotificationsSeparator->isVisible());
        QCOMPARE(form.onlineHelpAction->shortcut(), QKeySequence(Qt::Key_F1));
        for (QAction *pictured :
             {form.exitAction, form.onlineHelpAction, form.sendFeedbackAction, form.aboutAction})
            QVERIFY(!pictured->icon().pixmap(16).isNull());
        QCOMPARE(captions(form.jobMenu),
                 (QStringList{QStringLiteral("Open"), QStringLiteral("Show in File Manager"),
                              QStringLiteral("Show Log…"), QStringLiteral("-"),
                              QStringLiteral("Add Folder..."), QStringLiteral("Remove from List"),
                              QStringLiteral("Select All"), QStringLiteral("Clear List")}));
        QCOMPARE(form.jobMenu->defaultAction(), form.openAction);
    }

    void encoderRadioItems()
    {
        MainWindow form;
        form.mpeg4Action->trigger();
        form.mpeg4Action->trigger();
        QVERIFY(form.mpeg4Action->isChecked());
        QVERIFY(!form.openH264Action->isChecked());
        form.openH264Action->trigger();
        QVERIFY(form.openH264Action->isChecked());
        QVERIFY(!form.mpeg4Action->isChecked());
        form.showErrorsAction->trigger();
        QVERIFY(!form.showErrorsAction->isChecked());
        form.showErrorsAction->trigger();
        QVERIFY(form.showErrorsAction->isChecked());
    }

    void regions()
    {
        MainWindow form;
        QCOMPARE(form.jobView->columnCount(), 2);
        QCOMPARE(form.jobView->headerItem()->text(0), QStringLiteral("Video File"));
        QCOMPARE(form.jobView->headerItem()->text(1), QStringLiteral("Status"));
        QCOMPARE(form.jobView->columnWidth(1), 80);
        QCOMPARE(form.jobView->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(form.runPanel->width(), 238);
        QStringList profiles;
        for (int i = 0; i < form.profileCombo->count(); ++i)
            profiles << form.profileCombo->itemText(i);
        QCOMPARE(profiles.join(u' '),
                 QStringLiteral("MP4 WEBM MKV FLV MOV AVI MPEG WMV GIF TS M3U8 WAV MP3"));
        QCOMPARE(form.profileCombo->currentText(), QStringLiteral("MP4"));
        QCOMPARE(form.convertButton->text(), QStringLiteral("Convert"));
        QCOMPARE(form.convertButton->font().pixelSize(), 19);
        QCOMPARE(form.browseDestinationButton->toolTip(),
                 QStringLiteral("Change Destination Folder"));
        QStringList tabs;
        for (int i = 0; i < form.filterTabs->count(); ++i)
            tabs << form.filterTabs->tabText(i);
        QCOMPARE(tabs,
                 (QStringList{QStringLiteral("Resize"), QStringLiteral("Rotate"),
                              QStringLiteral("Crop"), QStringLiteral("Add Padding"),
                              QStringLiteral("Overlay Image"), QStringLiteral("Add Text"),
                              QStringLiteral("Fade Effect"), QStringLiteral("Color Balance")}));
        QCOMPARE(form.filterTabs->currentIndex(), 0);
        QCOMPARE(form.filterTabs->height(), 176);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.logView->isVisible());
        QVERIFY(form.statusBarWidget->isVisible());
        QVERIFY(form.statusText->text().isEmpty());
    }

    void statusBarLowestAfterResize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design size") << QSize(597, 530);
        QTest::newRow("larger") << QSize(1100, 820);
        QTest::newRow("narrow") << QSize(640, 600);
    }
    void statusBarLowestAfterResize()
    {
        QFETCH(QSize, size);
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(size);
        QTRY_COMPARE(form.size(), size);
        QTRY_COMPARE(form.statusBarWidget->geometry().bottom(), form.height() - 1);
        const int tabsBottom =
            form.filterTabs->mapTo(&form, QPoint(0, form.filterTabs->height())).y();
        QVERIFY(tabsBottom <= form.statusBarWidget->geometry().top());
    }

    void onlineHelpEverywhereTheSame()
    {
        UrlCatcher catcher;
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.onlineHelpAction->trigger();
        form.helpButton->click();
        QTest::keyClick(form.jobView, Qt::Key_F1);
        QCOMPARE(catcher.opened.size(), 3);
        for (const QUrl &url : catcher.opened)
            QCOMPARE(url, QUrl(QStringLiteral("http://") + Site::host() +
                               QStringLiteral("/help/ambrell/")));
    }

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
        std::unique_ptr<QMessageBox> box(createMessageBoxWithCaptions(
            QStringLiteral("Text"), MessageKind::Warning,
            {MessageButton::Cancel, MessageButton::Ok}, QStringLiteral("Caption"), captions));
        QCOMPARE(box->windowTitle(), QStringLiteral("Caption"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->button(QMessageBox::Ok)->text(), okText);
        QCOMPARE(box->button(QMessageBox::Cancel)->text(), cancelText);
        QCOMPARE(box->button(QMessageBox::Ok)->property("modalResult").toInt(), int(OkResult));
    }
};

QTEST_MAIN(TestAppForm)
#include "tst_appform.moc"
