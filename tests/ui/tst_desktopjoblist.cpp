/*
 * Tests the main window's job list and what surrounds it, driving the real window through Qt Test.
 * Tests reach widgets by object name through part and panelControl, fill the list with fake paths,
 * and open the row menu as a right click would. They also measure painted pixels and widget
 * geometry with the helpers in the anonymous namespace. Any dialog a step opens is answered by a
 * handler registered with onNextModal before that step, and UrlCatcher collects the URLs the
 * window asks to open so tests can compare them. Tests that convert need ffmpeg and skip without
 * it.
 */
#include "convert/run/batchrun.h"
#include "convert/run/rememberedoptions.h"
#include "core/identity.h"
#include "foldertree.h"
#include "localservice.h"
#include "mediafixtures.h"
#include "modalwatcher.h"
#include "online/helpers.h"
#include "online/settingsstore.h"
#include "panelcontrols.h"
#include "ui/folderscanfeed.h"
#include "ui/openaddress.h"
#include "ui/optionspanel.h"
#include "urlcatcher.h"
#include "windowrows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <cmath>
#include <csignal>
#include <unistd.h>

using WindowRows::addToSelection;
using WindowRows::clickRow;
using WindowRows::jobView;
using WindowRows::listed;
using WindowRows::rowCount;

namespace {

// Adds count rows named /v/clip0.mp4 up to /v/clip{count-1}.mp4; the files do not exist, so addJob
// lists a path without checking it on disk, and rows that fail in a run are not an issue here
// because these tests never convert them.
void fill(MainWindow &form, int count)
{
    for (int i = 0; i < count; ++i)
        form.addJob(QStringLiteral("/v/clip%1.mp4").arg(i));
}

// The row menu as a right click opens it; closed again after `look`.
template <typename Look> void withRowMenu(MainWindow &form, Look look)
{
    // The signal is emitted by hand, as a right click at (5, 5) in the view would emit it; the
    // menu may appear only after events run, hence the QTRY wait, and waiting for it to close
    // keeps the next call or check from finding it still open.
    QMenu *menu = part<QMenu>(form, "jobMenu");
    QTreeView *view = jobView(form);
    emit view->customContextMenuRequested(QPoint(5, 5));
    QTRY_VERIFY(menu->isVisible());
    look(*menu);
    menu->close();
    QTRY_VERIFY(!menu->isVisible());
}

// Key clicks and focus checks need the window both exposed and active; QVERIFY in this helper
// records a failure and returns only from the helper, not from the calling test.
void showActive(QWidget &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Linearises each 0–255 channel (values at or below 0.03928 of full scale are divided by 12.92,
// the rest raised to 2.4) and weights red, green and blue 0.2126, 0.7152 and 0.0722; white gives
// 1.0 and black 0.0.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// Lighter over darker, each plus 0.05, so the order of the arguments does not matter; identical
// colours give 1.0 and white on black gives 1.05 / 0.05 = 21.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `area` have: the row's background.
QRgb dominant(const QImage &image, const QRect &area)
{
    // Counts every colour in the inclusive rectangle; only a strictly larger count replaces the
    // best, so between equal counts the one QHash iterates first wins, and an empty area returns
    // 0.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            best = it.key(), most = it.value();
    return best;
}

// The pixel of `area` that stands out most from `background`: the text.
QRgb mostDistinct(const QImage &image, const QRect &area, QRgb background)
{
    // Starting at a ratio of 1.0 with the background itself means a uniform area returns the
    // background; a strict comparison keeps the first pixel of the highest ratio.
    QRgb best = background;
    double most = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const double c = contrast(image.pixel(x, y), background); c > most)
                best = image.pixel(x, y), most = c;
    return best;
}

// `w` lies wholly inside every widget above it up to the window, so none of
// it is cut off.
bool wholeInWindow(const QWidget *w)
{
    // Puts w's rectangle into window coordinates, then checks it against each ancestor's rectangle
    // mapped the same way; a window is its own origin, so it sits at (0, 0). A widget clipped by
    // any one ancestor fails.
    QRect rect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect parentRect(p->isWindow() ? QPoint(0, 0) : p->mapTo(w->window(), QPoint(0, 0)),
                               p->size());
        if (!parentRect.contains(rect))
            return false;
    }
    return true;
}

// Each test passes its own temporary folder, so every test's store starts empty or holds just what
// that test wrote.
QString storeFile(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("settings.ini"));
}

// The shared_ptr takes the pointer atFile returns and deletes the store once its last holder lets
// it go.
std::shared_ptr<SettingsStore> storeAt(const QString &file)
{
    return std::shared_ptr<SettingsStore>(SettingsStore::atFile(file));
}

} // namespace

class TestDesktopJobList : public QObject
{
    Q_OBJECT
private slots:
    // The same selection check runs once with keyboard focus in the list and once with focus in
    // the destination box.
    void selectedRowIsReadable_data()
    {
        QTest::addColumn<bool>("listFocused");
        QTest::newRow("focus in the list") << true;
        QTest::newRow("focus elsewhere") << false;
    }
    // Row 0's background is the plain colour and row 1's is the selection; the text is the pixel
    // of row 1 that differs most from it. The selection must stand apart from the plain rows, and
    // the text must stand apart from the selection.
    void selectedRowIsReadable()
    {
        QFETCH(bool, listFocused);
        MainWindow form(programIdentity());
        fill(form, 3);
        showActive(form);
        // Row 1 is selected first, and only then does focus move to where the data row asks.
        clickRow(form, 1);
        (listFocused ? static_cast<QWidget *>(part<QTreeView>(form, "jobView"))
                     : part<QLineEdit>(form, "destinationEdit"))
            ->setFocus();
        // Focus changes arrive through events, so the check is retried until it holds.
        QTRY_VERIFY(part<QTreeView>(form, "jobView")->hasFocus() == listFocused);
        const QImage image = part<QTreeView>(form, "jobView")->viewport()->grab().toImage();
        // Trimming two pixels off the right and bottom keeps the grid lines out of the colour
        // counts.
        const auto rowRect = [&](int row) {
            // The file cell, short of the grid lines.
            return jobView(form)
                ->visualRect(jobView(form)->model()->index(row, 0))
                .adjusted(0, 0, -2, -2);
        };
        const QRgb plain = dominant(image, rowRect(0));
        const QRgb selected = dominant(image, rowRect(1));
        const QRgb text = mostDistinct(image, rowRect(1), selected);
        QVERIFY2(contrast(plain, selected) > 1.5,
                 qPrintable(QStringLiteral("selection %1 on background %2")
                                .arg(QColor(selected).name(), QColor(plain).name())));
        // The contrast of the common styles' own selection (Fusion: white on
        // #308cc6 is 3.6); the fault this guards against measured about 1.1.
        QVERIFY2(contrast(text, selected) >= 3.0,
                 qPrintable(QStringLiteral("text %1 on selection %2")
                                .arg(QColor(text).name(), QColor(selected).name())));
    }

    // With clip0 to clip7 listed and rows 1, 3, 4 and 7 removed, clip0, clip2, clip5 and clip6
    // must be left, still in their first order.
    void removeKeepsTheRestInOrder()
    {
        MainWindow form(programIdentity());
        fill(form, 8);
        for (int row : {1, 3, 4, 7})
            addToSelection(form, row);
        part<QAction>(form, "removeAction")->trigger();
        QCOMPARE(listed(form),
                 (QStringList{QStringLiteral("/v/clip0.mp4"), QStringLiteral("/v/clip2.mp4"),
                              QStringLiteral("/v/clip5.mp4"), QStringLiteral("/v/clip6.mp4")}));
        // The entry that moved into the first gap is current, ready for the
        // next Delete.
        QCOMPARE(jobView(form)->currentIndex().data().toString(), QStringLiteral("/v/clip2.mp4"));
        // The job list behind the view shrinks as well, not only the rows shown.
        QCOMPARE(form.jobList().jobs().size(), 4);
        // clip2 is still listed, so adding it again is refused; clip3 was removed, so the
        // duplicate check no longer holds it back.
        QVERIFY(!form.jobList().add(QStringLiteral("/v/clip2.mp4")));
        QVERIFY(form.jobList().add(QStringLiteral("/v/clip3.mp4")));
    }

    void clearListStopsAScan()
    {
        QTemporaryDir dir;
        // Puts 3000 files into 30 folders, d0 to d29, 100 each (i / 100 picks the folder), so a
        // scan is under way when the list is cleared.
        for (int i = 0; i < 3000; ++i)
            Fixtures::touchFile(dir.filePath(QStringLiteral("d%1/c%2.mp4").arg(i / 100).arg(i)));
        MainWindow form(programIdentity());
        fill(form, 5);
        QSignalSpy finished(&form.folderScan(), &FolderScanFeed::finished);
        form.addPaths({dir.path()});
        // Clear is triggered straight after addPaths starts the scan, while it is still running.
        part<QAction>(form, "clearListAction")->trigger();
        // Clearing ends the scan, and finished must still be emitted.
        QVERIFY(finished.wait(10000));
        QCOMPARE(rowCount(form), 0);
        QCOMPARE(form.jobList().jobs().size(), 0);
        // After a short wait the list must still be empty, so no results left over from the
        // stopped scan are added late.
        QTest::qWait(50);
        QCOMPARE(rowCount(form), 0);
    }

    // Adds a folder through the dialog: files already listed are skipped, the folder that cannot
    // be read is left out, and the scan label counts what was added.
    void addFolderScansTheTree()
    {
        QTemporaryDir dir;
        QStringList expected =
            Fixtures::underFolder(dir.path(), Fixtures::makeVideoTree(dir.path()));
        // With every permission removed from a/locked, a normal user cannot list it, so its file
        // is not expected.
        Fixtures::touchFile(dir.filePath(QStringLiteral("a/locked/secret.mp4")));
        QFile::setPermissions(dir.filePath(QStringLiteral("a/locked")), {});
        if (geteuid() == 0) // root reads it anyway; tst_folderscan covers it as another user
            expected.insert(7, dir.filePath(QStringLiteral("a/locked/secret.mp4")));
        const QString already = dir.filePath(QStringLiteral("clip10.mp4"));

        MainWindow form(programIdentity());
        form.addJob(already); // duplicates skipped as usual
        form.show();
        QSignalSpy finished(&form.folderScan(), &FolderScanFeed::finished);
        QString title;
        // The handler notes the title, points the file dialog at the temporary folder and accepts
        // it, as a user choosing that folder would.
        onNextModal([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            title = d->windowTitle();
            d->setDirectory(dir.path());
            static_cast<QDialog *>(d)->accept();
        });
        part<QAction>(form, "addFolderAction")->trigger();
        QCOMPARE(title, QStringLiteral("Add Folder"));
        // The label is shown as soon as the scan starts, before it finishes.
        QVERIFY(part<QLabel>(form, "scanLabel")->isVisible());
        QVERIFY(finished.wait(10000));
        // The row added before the scan stays first; the scan adds everything else it found but
        // not that file a second time, and the label's count leaves it out as well.
        expected.removeOne(already);
        QCOMPARE(listed(form), QStringList{already} + expected);
        QCOMPARE(part<QLabel>(form, "scanLabel")->text(),
                 QStringLiteral("%1 files added").arg(expected.size()));
        // Giving the owner back its rights lets QTemporaryDir delete a/locked when the test ends.
        QFile::setPermissions(dir.filePath(QStringLiteral("a/locked")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The dialog opens where it was left.
        QCOMPARE(form.currentOptions().addFolderFolder, dir.path());
    }

    // Each row gives the action's object name, its keys, whether focus sits in the destination
    // box, and whether the action must fire; Delete and Ctrl+A must not fire while a text box has
    // focus, while Ctrl+Return, F1 and F5 fire from there too.
    void shortcutsTriggerTheirActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("focusInText");
        QTest::addColumn<bool>("fires");
        const auto row = [](const char *name, const char *action, QKeySequence keys, bool inText,
                            bool fires) {
            QTest::newRow(name) << QString::fromLatin1(action) << keys << inText << fires;
        };
        row("Ctrl+O", "addFilesAction", QKeySequence(Qt::CTRL | Qt::Key_O), false, true);
        row("Ctrl+Shift+O", "addFolderAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
            false, true);
        row("Ctrl+Q", "exitAction", QKeySequence(Qt::CTRL | Qt::Key_Q), false, true);
        row("Delete", "removeAction", QKeySequence(Qt::Key_Delete), false, true);
        row("Delete in a text box", "removeAction", QKeySequence(Qt::Key_Delete), true, false);
        row("Ctrl+A", "selectAllAction", QKeySequence(Qt::CTRL | Qt::Key_A), false, true);
        row("Ctrl+A in a text box", "selectAllAction", QKeySequence(Qt::CTRL | Qt::Key_A), true,
            false);
        row("Ctrl+Return", "convertAction", QKeySequence(Qt::CTRL | Qt::Key_Return), true, true);
        row("Escape", "stopAction", QKeySequence(Qt::Key_Escape), false, true);
        row("F1", "onlineHelpAction", QKeySequence(Qt::Key_F1), true, true);
        row("F5", "previewAction", QKeySequence(Qt::Key_F5), true, true);
    }
    // Each data row's keys go to the job view or to the destination box, and the spy counts how
    // many times the action named in that row fires.
    void shortcutsTriggerTheirActions()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, focusInText);
        QFETCH(bool, fires);
        UrlCatcher catcher;
        MainWindow form(programIdentity());
        fill(form, 2);
        showActive(form);
        QWidget *target = focusInText
                              ? static_cast<QWidget *>(part<QLineEdit>(form, "destinationEdit"))
                              : part<QTreeView>(form, "jobView");
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        // Maps the data rows' object names to the window's actions so a spy can be attached to the
        // one a row names.
        const QHash<QString, QAction *> actions = {
            {QStringLiteral("addFilesAction"), part<QAction>(form, "addFilesAction")},
            {QStringLiteral("addFolderAction"), part<QAction>(form, "addFolderAction")},
            {QStringLiteral("exitAction"), part<QAction>(form, "exitAction")},
            {QStringLiteral("removeAction"), part<QAction>(form, "removeAction")},
            {QStringLiteral("selectAllAction"), part<QAction>(form, "selectAllAction")},
            {QStringLiteral("convertAction"), part<QAction>(form, "convertAction")},
            {QStringLiteral("stopAction"), part<QAction>(form, "stopAction")},
            {QStringLiteral("onlineHelpAction"), part<QAction>(form, "onlineHelpAction")},
            {QStringLiteral("previewAction"), part<QAction>(form, "previewAction")}};
        QSignalSpy triggered(actions.value(action), &QAction::triggered);
        bool dialogSeen = false;
        // The add actions open a modal file dialog; the handler rejects it so the key press
        // returns, and records that the dialog was seen.
        if (action.startsWith(QLatin1String("add")))
            onNextModal([&](QWidget *w) {
                dialogSeen = true;
                static_cast<QDialog *>(w)->reject();
            });
        QTest::keySequence(target, keys);
        QTRY_COMPARE(triggered.size(), fires ? 1 : 0);
        if (action.startsWith(QLatin1String("add")))
            QTRY_VERIFY(dialogSeen);
        // Exit must close the window, so afterwards it is no longer visible.
        if (action == QLatin1String("exitAction"))
            QVERIFY(!form.isVisible());
    }

    void menusOpenWithAlt()
    {
        MainWindow form(programIdentity());
        showActive(form);
        // Alt+F must open the File menu by its mnemonic.
        QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(part<QMenu>(form, "fileMenu")->isVisible());
        part<QMenu>(form, "fileMenu")->close();
        // Each menu's items have keys of their own.
        for (QMenu *menu : {part<QMenu>(form, "fileMenu"), part<QMenu>(form, "settingsMenu"),
                            part<QMenu>(form, "encoderMenu"), part<QMenu>(form, "helpMenu"),
                            part<QMenu>(form, "jobMenu")}) {
            QSet<QChar> keys;
            // Every item apart from separators needs an ampersand, and the letter after it,
            // compared in lower case, must not repeat within that menu; for example "Cop&y Streams
            // When Possible" takes y.
            for (const QAction *a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                const qsizetype amp = a->text().indexOf(u'&');
                QVERIFY2(amp >= 0, qPrintable(a->text()));
                const QChar key = a->text().at(amp + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(a->text()));
                keys.insert(key);
            }
        }
    }

    void escapeAsksThenStopsARun()
    {
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        QTemporaryDir work;
        MainWindow form(programIdentity());
        // The returned path is a file that is still empty before the run starts; once it has
        // contents the conversion is under way.
        const QString pid = sleepIntoFolder(form, work);
        form.addJob(work.filePath(QStringLiteral("in.mp4")));
        showActive(form);
        QSignalSpy done(&form.batchRun(), &BatchRun::runFinished);
        // Ctrl+Return in the list starts the run.
        QTest::keyClick(part<QTreeView>(form, "jobView"), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pid).size() > 0, 10000);

        // The first Escape is answered No, so the run must go on.
        onNextModal(
            [](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::No)->click(); });
        QTest::keyClick(part<QTreeView>(form, "jobView"), Qt::Key_Escape);
        QVERIFY(form.batchRun().isRunning());
        // The question box took activation away, so the window is made active again before the
        // second Escape.
        showActive(form); // the box took the activation with it
        QString question;
        // The second Escape is answered Yes; the question's text is kept to check after the run
        // ends.
        onNextModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(part<QTreeView>(form, "jobView"), Qt::Key_Escape);
        QVERIFY(done.wait(10000));
        QCOMPARE(question, QStringLiteral("Stop the conversion?"));
        // The stopped job is counted in the status text once the run has finished.
        QCOMPARE(part<QLabel>(form, "statusText")->text(), QStringLiteral("Stopped — 1 Stopped"));
    }

    void tabOrderFollowsTheWindow()
    {
        MainWindow form(programIdentity());
        showActive(form);
        part<QTreeView>(form, "jobView")->setFocus();
        // Starting from the job view, each Tab must move focus to the next widget in this list,
        // ending at the Resize checkbox on the filter tabs.
        const QList<QWidget *> chain = {part<QComboBox>(form, "presetCombo"),
                                        part<QToolButton>(form, "presetMenuButton"),
                                        part<QComboBox>(form, "profileCombo"),
                                        part<QComboBox>(form, "qualityCombo"),
                                        part<QPushButton>(form, "browseDestinationButton"),
                                        part<QLineEdit>(form, "destinationEdit"),
                                        part<QPushButton>(form, "convertButton"),
                                        part<QPushButton>(form, "previewButton"),
                                        part<QTabWidget>(form, "filterTabs")->tabBar(),
                                        panelControl<QCheckBox>(form, "resizeEnabled")};
        for (QWidget *next : chain) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), next);
        }
    }

    void minimumSizeKeepsEveryControlReachable()
    {
        MainWindow form(programIdentity());
        showActive(form);
        // Asking for a size of 200 by 200 leaves the window at its minimum size, which must be
        // more than 238 pixels wide and 300 high.
        form.resize(200, 200);
        QTRY_COMPARE(form.size(), form.minimumSize());
        QVERIFY(form.minimumWidth() > 238 && form.minimumHeight() > 300);
        QList<QWidget *> controls = {part<QTreeView>(form, "jobView"),
                                     part<QComboBox>(form, "profileCombo"),
                                     part<QComboBox>(form, "qualityCombo"),
                                     part<QPushButton>(form, "browseDestinationButton"),
                                     part<QLineEdit>(form, "destinationEdit"),
                                     part<QPushButton>(form, "convertButton"),
                                     part<QPushButton>(form, "previewButton"),
                                     part<QTabWidget>(form, "filterTabs"),
                                     form.statusBar()};
        // Only tool bar buttons that are shown are checked; buttons that do not fit are hidden
        // behind the extension button.
        for (QAction *a : part<QToolBar>(form, "toolBar")->actions())
            // What does not fit goes behind the tool bar's extension button.
            if (QWidget *w = part<QToolBar>(form, "toolBar")->widgetForAction(a); w && w->isVisible())
                controls << w;
        // The object name is printed with the failure, so the report shows which control was cut
        // off.
        for (QWidget *w : controls)
            QVERIFY2(wholeInWindow(w), qPrintable(w->objectName()));
        // The filters line gives way to the rest (the tabs' captions mark
        // the filters that are on), never shown cut.
        QLabel *line = part<QLabel>(form, "activeFiltersLabel");
        // At the minimum size the filters line may be hidden, but if it is shown it must be shown
        // whole.
        QVERIFY(!line->isVisible() || wholeInWindow(line));
        // Sixty pixels more height must bring the line back, and it must then fit whole.
        form.resize(form.width(), form.height() + 60);
        QTRY_VERIFY(line->isVisible());
        QVERIFY(wholeInWindow(line));
        // Each tab is made current before its page is measured, so its widgets are laid out in
        // place first.
        for (int i = 0; i < part<QTabWidget>(form, "filterTabs")->count(); ++i) {
            part<QTabWidget>(form, "filterTabs")->setCurrentIndex(i);
            for (QWidget *w :
                 part<QTabWidget>(form, "filterTabs")->widget(i)->findChildren<QWidget *>())
                QVERIFY2(wholeInWindow(w),
                         qPrintable(part<QTabWidget>(form, "filterTabs")->tabText(i) +
                                    QStringLiteral(": ") + w->metaObject()->className()));
        }
        // Tabs that do not fit are reached through the tab bar's arrows.
        QVERIFY(part<QTabWidget>(form, "filterTabs")->usesScrollButtons());
    }

    void enabledFilterMarksItsTab()
    {
        MainWindow form(programIdentity());
        const auto caption = [&](QWidget *sheet) {
            return part<QTabWidget>(form, "filterTabs")
                ->tabText(part<QTabWidget>(form, "filterTabs")->indexOf(sheet));
        };
        // Turning a filter on changes its tab's caption to the marked form from tabCaption, which
        // differs from the plain name.
        panelControl<QCheckBox>(form, "resizeEnabled")->click();
        QCOMPARE(caption(panelControl<QWidget>(form, "resizePage")),
                 OptionsPanel::tabCaption(QStringLiteral("Resize"), true));
        QVERIFY(caption(panelControl<QWidget>(form, "resizePage")) != QStringLiteral("Resize"));
        // Either half of the fade tab marks it.
        panelControl<QCheckBox>(form, "fadeOutEnabled")->click();
        QCOMPARE(caption(panelControl<QWidget>(form, "fadePage")),
                 OptionsPanel::tabCaption(QStringLiteral("Fade Effect"), true));
        // Turning Resize off again gives back its plain caption; Rotate was never changed, so its
        // caption stays plain.
        panelControl<QCheckBox>(form, "resizeEnabled")->click();
        QCOMPARE(caption(panelControl<QWidget>(form, "resizePage")), QStringLiteral("Resize"));
        QCOMPARE(caption(panelControl<QWidget>(form, "rotatePage")), QStringLiteral("Rotate"));
    }

    void openDestinationFolder()
    {
        UrlCatcher catcher;
        QTemporaryDir dir;
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(dir.path());
        // An existing destination is opened once, as a local file URL.
        part<QAction>(form, "openDestinationAction")->trigger();
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});

        QString text;
        // For a folder that does not exist, a message box names the missing path and nothing new
        // is opened, so the count stays at one.
        onNextModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            text = box->text();
            box->accept();
        });
        part<QLineEdit>(form, "destinationEdit")->setText(dir.filePath(QStringLiteral("gone")));
        part<QAction>(form, "openDestinationAction")->trigger();
        QCOMPARE(text,
                 QStringLiteral("Folder not found!\n\n") + dir.filePath(QStringLiteral("gone")));
        QCOMPARE(catcher.opened.size(), 1);
    }

    // No file manager on the bus (the tests' bus is not there): each folder
    // is opened once, whatever the number of its files.
    void revealOpensEachFolderOnce()
    {
        UrlCatcher catcher;
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(other));
        MainWindow form(programIdentity());
        // Three files sit in the temporary folder and one in other; revealing all of them opens
        // each folder once, in the order its first file appears.
        for (const char *name : {"a.mp4", "b.mp4", "other/c.mp4", "d.mp4"})
            form.addJob(dir.filePath(QString::fromUtf8(name)));
        part<QAction>(form, "selectAllAction")->trigger();
        part<QAction>(form, "revealAction")->trigger();
        QCOMPARE(catcher.opened,
                 (QList<QUrl>{QUrl::fromLocalFile(dir.path()), QUrl::fromLocalFile(other)}));
    }

    // Open Output and Show Output act on the row's converted file, and only
    // a row that has one offers them. No file manager on the bus: its
    // folder is opened.
    void outputActionsReachTheConvertedFile()
    {
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        UrlCatcher catcher;
        QTemporaryDir dest;
        const QString clip = Fixtures::sharedClip();
        MainWindow form(programIdentity());
        // Show Errors is turned off before the run, which fails one of the two rows.
        part<QAction>(form, "showErrorsAction")->setChecked(false);
        showActive(form);
        part<QLineEdit>(form, "destinationEdit")->setText(dest.path());
        form.addJob(clip);
        // This file does not exist, so its row fails in the run and has no output.
        form.addJob(dest.filePath(QStringLiteral("gone.mp4")));
        clickRow(form, 0);
        // Before the run only Open is enabled; neither output action is.
        withRowMenu(form, [&form](QMenu &) {
            QVERIFY(part<QAction>(form, "openAction")->isEnabled());
            QVERIFY(!part<QAction>(form, "openOutputAction")->isEnabled());
            QVERIFY(!part<QAction>(form, "revealOutputAction")->isEnabled());
        });
        QVERIFY(WindowRows::runToEnd(form));
        // The converted file is expected in the destination folder under the name clip.mp4.
        const QString output = dest.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(QFile::exists(output));
        clickRow(form, 1); // failed: no output
        withRowMenu(form, [&form](QMenu &) {
            QVERIFY(!part<QAction>(form, "openOutputAction")->isEnabled());
        });
        clickRow(form, 0);
        withRowMenu(form, [&form](QMenu &) {
            QVERIFY(part<QAction>(form, "openOutputAction")->isEnabled());
            QVERIFY(part<QAction>(form, "revealOutputAction")->isEnabled());
        });
        // Row 0 is still current, so Open Output opens the converted file and Show Output opens
        // its folder.
        part<QAction>(form, "openOutputAction")->trigger();
        part<QAction>(form, "revealOutputAction")->trigger();
        QCOMPARE(catcher.opened,
                 (QList<QUrl>{QUrl::fromLocalFile(output), QUrl::fromLocalFile(dest.path())}));
    }

    // The empty list's menu offers adding, not acting on rows; the items
    // are themselves again for the keys once it closes.
    void emptyListMenu()
    {
        MainWindow form(programIdentity());
        showActive(form);
        withRowMenu(form, [&form](QMenu &menu) {
            // Every action on rows is disabled while the menu is open on an empty list, and the
            // menu holds its own enabled Add Files item.
            for (const char *name : {"openAction", "openOutputAction", "revealAction",
                                     "revealOutputAction", "showLogAction", "removeAction"})
                QVERIFY2(!part<QAction>(form, name)->isEnabled(), name);
            QAction *add = part<QAction>(form, "addFilesItemAction");
            QVERIFY(menu.actions().contains(add));
            QVERIFY(add->isEnabled());
            QCOMPARE(add->text(), QStringLiteral("Add F&iles…"));
        });
        // Once the menu closes these actions are enabled again even though the list is still
        // empty, so their keys keep working.
        for (const char *name : {"openAction", "revealAction", "removeAction"})
            QVERIFY2(part<QAction>(form, name)->isEnabled(), name);
        QVERIFY(part<QAction>(form, "addFilesAction")->isEnabled());
        QVERIFY(part<QAction>(form, "selectAllAction")->isEnabled());
    }

    // No handler: no URL catcher, and no opener or browser on PATH.
    void openersWithoutAProgramShowThePath_data()
    {
        // Each name in shown is relative to the temporary folder, and an empty name stands for the
        // folder itself.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("destination")
            << "openDestinationAction" << QStringList{} << QStringList{QStringLiteral("")};
        QTest::newRow("open") << "openAction" << QStringList{QStringLiteral("a.mp4")}
                              << QStringList{QStringLiteral("a.mp4")};
        QTest::newRow("reveal, two folders")
            << "revealAction"
            << QStringList{QStringLiteral("a.mp4"), QStringLiteral("b.mp4"),
                           QStringLiteral("sub/c.mp4")}
            << QStringList{QStringLiteral(""), QStringLiteral("sub")};
    }
    // Opening by any of these actions with no program to do it must show one message box whose
    // label can be selected, so the path can be copied.
    void openersWithoutAProgramShowThePath()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, files);
        QFETCH(QStringList, shown);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
        // An empty name maps to the folder itself, any other name to a path inside it.
        const auto at = [&dir](const QString &name) {
            return name.isEmpty() ? dir.path() : dir.filePath(name);
        };
        MainWindow form(programIdentity());
        part<QLineEdit>(form, "destinationEdit")->setText(dir.path());
        // Real files are created so the openers reach the point of calling a program.
        for (const QString &file : files) {
            QFile made(at(file));
            QVERIFY(made.open(QIODevice::WriteOnly));
            form.addJob(at(file));
        }
        part<QAction>(form, "selectAllAction")->trigger();
        // PATH is pointed at an empty folder and BROWSER is unset so no opener can be found; PATH
        // is put back straight after the trigger.
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());
        qunsetenv("BROWSER");
        int boxes = 0;
        QString text;
        bool selectable = false;
        onNextModal([&](QWidget *w) {
            auto *message = qobject_cast<QMessageBox *>(w);
            ++boxes;
            text = message->text();
            const auto *label = message->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            selectable = label && (label->textInteractionFlags() & Qt::TextSelectableByMouse);
            message->accept();
        });
        part<QAction>(form, action.toLatin1().constData())->trigger();
        qputenv("PATH", path);
        QStringList expected;
        for (const QString &name : shown)
            expected << at(name);
        // Every path goes into a single box, one per line, in the order given in shown.
        QCOMPARE(boxes, 1);
        QCOMPARE(text, unopenedAddressText(expected.join(u'\n')));
        QVERIFY(selectable);
    }

    // Options set in one window must come back in a new window that reads the same settings file.
    void settingsSurviveARestart()
    {
        QTemporaryDir dir;
        QTemporaryDir somewhere;
        RememberedOptions before;
        {
            MainWindow form(programIdentity());
            // rememberIn reports false for a file that holds nothing yet, while the second window,
            // which finds saved settings, gets true.
            QVERIFY(!form.rememberIn(storeAt(storeFile(dir))));
            part<QComboBox>(form, "profileCombo")->setCurrentText(QStringLiteral("WEBM"));
            form.setDestinationFolder(somewhere.path());
            part<QAction>(form, "mpeg4Action")->trigger();
            part<QAction>(form, "showErrorsAction")->trigger();
            panelControl<QCheckBox>(form, "textEnabled")->click();
            panelControl<QLineEdit>(form, "textContent")
                ->setText(QStringLiteral("Holiday, 2024 \"best\""));
            panelControl<QSpinBox>(form, "textFontSize")->setValue(48);
            panelControl<QRadioButton>(form, "rotateMode_180")->setChecked(true);
            panelControl<QCheckBox>(form, "fadeInEnabled")->click();
            panelControl<QLineEdit>(form, "colorBalanceBlue")->clear();
            form.show();
            // Window size is one of the remembered options, so the test waits until the resize has
            // taken effect.
            form.resize(900, 650);
            QTRY_COMPARE(form.size(), QSize(900, 650));
            before = form.currentOptions();
            // The options are saved by the time this window has closed and gone out of scope,
            // before the second window reads the file.
            QVERIFY(form.close());
        }
        MainWindow again(programIdentity());
        QVERIFY(again.rememberIn(storeAt(storeFile(dir))));
        QCOMPARE(again.size(), QSize(900, 650));
        const RememberedOptions after = again.currentOptions();
        QCOMPARE(after.profile.name(), QStringLiteral("WEBM"));
        QCOMPARE(part<QLineEdit>(again, "destinationEdit")->text(), somewhere.path());
        QCOMPARE(again.currentOptions().chosenFolder, somewhere.path());
        QVERIFY(part<QAction>(again, "mpeg4Action")->isChecked());
        QVERIFY(!part<QAction>(again, "showErrorsAction")->isChecked());
        QVERIFY(panelControl<QCheckBox>(again, "textEnabled")->isChecked());
        QVERIFY(panelControl<QLineEdit>(again, "textContent")->isEnabled());
        QCOMPARE(panelControl<QLineEdit>(again, "textContent")->text(),
                 QStringLiteral("Holiday, 2024 \"best\""));
        QCOMPARE(panelControl<QSpinBox>(again, "textFontSize")->value(), 48);
        QVERIFY(panelControl<QRadioButton>(again, "rotateMode_180")->isChecked());
        // A field that was cleared comes back empty; it is not filled with a default.
        QCOMPARE(panelControl<QLineEdit>(again, "colorBalanceBlue")->text(), QString());
        // Tab 5's caption is marked because text was turned on before saving.
        QVERIFY(part<QTabWidget>(again, "filterTabs")->tabText(5) != QStringLiteral("Add Text"));
        // Beside the update check's values, not in their group.
        QSettings file(storeFile(dir), QSettings::IniFormat);
        // The settings file holds just the one group that OptionsMemory writes.
        QCOMPARE(file.childGroups(), QStringList{OptionsMemory::group()});
    }

    void corruptOrUnwritableSettingsGiveDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        // 4096 bytes made by a fixed formula, so the noise is the same on every run.
        QByteArray noise;
        for (int i = 0; i < 4096; ++i)
            noise.append(char((i * 7919 + 13) % 256));
        QTest::newRow("noise") << noise;
        QTest::newRow("garbled values")
            << QByteArray("[MainWindow]\nProfile=\"\nResizeWidth=-5\nResizeEnabled=maybe\n"
                          "WindowGeometry=%%%\nRotateMode=9\n[MainWindow\nEncoder=\x01\n");
        // Empty content stands for the case where the file cannot be written at all.
        QTest::newRow("cannot be written") << QByteArray();
    }
    void corruptOrUnwritableSettingsGiveDefaults()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QString path = storeFile(dir);
        if (content.isEmpty()) {
            // Its folder is a file: nothing can be created there.
            Fixtures::touchFile(dir.filePath(QStringLiteral("blocked")));
            path = dir.filePath(QStringLiteral("blocked/settings.ini"));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // The first window never reads a store, so it holds the defaults; the second reads the bad
        // file and must load nothing from it.
        MainWindow plain(programIdentity());
        MainWindow form(programIdentity());
        QVERIFY(!form.rememberIn(storeAt(path)));
        QHash<QString, QString> expected, got;
        RememberedOptions a = plain.currentOptions(), b = form.currentOptions();
        // Geometry is cleared on both sides, and all other options are compared as the name and
        // text pairs that save produces.
        a.windowGeometry = b.windowGeometry = {};
        OptionsMemory::save(a, [&](const QString &n, const QString &t) { expected.insert(n, t); });
        OptionsMemory::save(b, [&](const QString &n, const QString &t) { got.insert(n, t); });
        QCOMPARE(got, expected);
        // Changing an option and then closing makes the window try to save; closing must still
        // succeed when the file cannot be written.
        part<QComboBox>(form, "profileCombo")->setCurrentText(QStringLiteral("MKV"));
        QVERIFY(form.close()); // writing fails quietly, if it must
    }

    // The program itself keeps its options in the per-user file when it
    // ends; its update check's request shows that its window is up.
    void programRemembersInTheUserFile()
    {
        // The local service stands in for the site the program contacts; replying with a result of
        // 0 lets the update check complete.
        LocalService service;
        QVERIFY(service.start());
        service.reply(QStringLiteral("<result>0</result>"));
        QTemporaryDir config;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        // Both variables take effect only in the child process: the config folder is a fresh
        // temporary one, and the site address leads to the local service.
        env.insert(QStringLiteral("AMBRELL_SITE"), service.host());
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(AMBRELL_BIN), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(!service.requests().isEmpty(), 15000);
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        // The file sits under XDG_CONFIG_HOME and must hold the default MP4 profile and a window
        // geometry that is not empty.
        const QString file = config.path() + QStringLiteral("/ambrell/ambrell.conf");
        QSettings settings(file, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("MainWindow/Profile")).toString(),
                 QStringLiteral("MP4"));
        QVERIFY(!settings.value(QStringLiteral("MainWindow/WindowGeometry")).toString().isEmpty());
    }
};

QTEST_MAIN(TestDesktopJobList)
#include "tst_desktopjoblist.moc"
