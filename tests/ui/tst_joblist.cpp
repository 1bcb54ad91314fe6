/*
 * Checks the job list of the main window: how paths are added by addJob, by drops, from the
 * command line and through the add-files dialog, and how duplicates and missing files are handled.
 * Test files are real files made by touch in a temporary folder. Drops and command-line folders
 * are scanned in the background, so the tests wait on folderScan or retry the listing. Opened URLs
 * are collected by a UrlCatcher. Message and file dialogs are answered by the handlers that
 * onNextModal installs.
 */
#include "modalwatcher.h"
#include "testwindow.h"
#include "ui/folderscanfeed.h"
#include "urlcatcher.h"
#include "windowrows.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using WindowRows::clickRow;
using WindowRows::listed;
using WindowRows::rowCount;
using WindowRows::status;

namespace {
// Creates any missing parent folders, then writes a one-byte file and returns its full path.
QString touch(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return path;
}
} // namespace

class TestJobList : public QObject
{
    Q_OBJECT
private slots:
    void duplicatesAreExactText()
    {
        // Duplicates are found by exact text, so paths that differ only in case both stay in the
        // list.
        MainWindow form(programIdentity());
        form.addJob(QStringLiteral("/videos/Clip.mp4"));
        form.addJob(QStringLiteral("/videos/Clip.mp4"));
        form.addJob(QStringLiteral("/videos/clip.mp4"));
        QCOMPARE(listed(form), (QStringList{QStringLiteral("/videos/Clip.mp4"),
                                            QStringLiteral("/videos/clip.mp4")}));
        QCOMPARE(status(form, 0), QString());
        // A removed path can come back.
        clickRow(form, 0);
        // Removing a row also frees its path, so adding it again lists it once more.
        part<QAction>(form, "removeAction")->trigger();
        form.addJob(QStringLiteral("/videos/Clip.mp4"));
        QCOMPARE(listed(form).size(), 2);
    }

    void dropping_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("added");
        // The extension check ignores case, and the listed path keeps the case it was given in.
        QTest::newRow("case of extension kept")
            << QStringList{QStringLiteral("CLIP.MP4"), QStringLiteral("movie.M3U8")}
            << QStringList{QStringLiteral("CLIP.MP4"), QStringLiteral("movie.M3U8")};
        QTest::newRow("phone type taken, other types skipped, order kept")
            << QStringList{QStringLiteral("b.webm"), QStringLiteral("clip.3gp"),
                           QStringLiteral("a.mkv"), QStringLiteral("notes.txt"),
                           QStringLiteral("c.flv")}
            << QStringList{QStringLiteral("b.webm"), QStringLiteral("clip.3gp"),
                           QStringLiteral("a.mkv"), QStringLiteral("c.flv")};
        // Only the file name's own extension counts: a dot in a folder name does not make clip a
        // video.
        QTest::newRow("no dot, dot in folder only")
            << QStringList{QStringLiteral("noext"), QStringLiteral("my.videos/clip")}
            << QStringList{};
        // folder.mp4 is a folder, so it is scanned and its inner file takes the folder's place in
        // drop order.
        QTest::newRow("folder holding videos, in drop order")
            << QStringList{QStringLiteral("z.mkv"), QStringLiteral("folder.mp4/"),
                           QStringLiteral("a.mp4")}
            << QStringList{QStringLiteral("z.mkv"), QStringLiteral("folder.mp4/inner.mp4"),
                           QStringLiteral("a.mp4")};
        QTest::newRow("dropped twice")
            << QStringList{QStringLiteral("x.ts"), QStringLiteral("x.ts")}
            << QStringList{QStringLiteral("x.ts")};
    }
    void dropping()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, added);
        QTemporaryDir dir;
        // Made for every row so the folder row has something to find; the other rows never list
        // it.
        touch(dir, QStringLiteral("folder.mp4/inner.mp4"));
        QList<QUrl> urls;
        for (const QString &name : names) {
            // A name ending in / means the folder itself, so no file is written for it.
            const QString path =
                name.endsWith(u'/') ? dir.filePath(name.chopped(1)) : touch(dir, name);
            urls << QUrl::fromLocalFile(path);
        }
        // A remote URL is added to every row, and no expected list contains it.
        urls << QUrl(QStringLiteral("https://example.com/remote.mp4"));
        MainWindow form(programIdentity());
        form.dropFiles(urls);
        // The folder scan runs in the background, so the listing is compared only once it has
        // stopped.
        QTRY_VERIFY(!form.folderScan().isScanning());
        QStringList expected;
        for (const QString &name : added)
            expected << dir.filePath(name);
        QCOMPARE(listed(form), expected);
    }

    void commandLineFilesAddedAsADrop()
    {
        QTemporaryDir dir;
        const QString relative = touch(dir, QStringLiteral("a.mp4"));
        const QString absolute = touch(dir, QStringLiteral("sub/b.MKV"));
        const QString asUrl = touch(dir, QStringLiteral("c d.webm"));
        touch(dir, QStringLiteral("notes.txt"));
        const QString before = QDir::currentPath();
        // The working folder is changed so that the bare name a.mp4 resolves into the temporary
        // folder.
        QVERIFY(QDir::setCurrent(dir.path()));
        MainWindow form(programIdentity());
        form.addCommandLineFiles({QStringLiteral("a.mp4"), absolute, QStringLiteral("notes.txt"),
                                  QUrl::fromLocalFile(asUrl).toString(), QStringLiteral("sub"),
                                  QStringLiteral("a.mp4")});
        // Restored straight after the call, so relative names must already be resolved by then.
        QDir::setCurrent(before);
        // The folder is scanned as a dropped one is; its file is listed already.
        QTRY_COMPARE(listed(form), (QStringList{relative, absolute, asUrl}));
    }

    void missingCommandLineFilesWarnOnce()
    {
        QTemporaryDir dir;
        const QString present = touch(dir, QStringLiteral("a.mp4"));
        const QString gone = dir.filePath(QStringLiteral("gone.mp4"));
        // This path's folder does not exist, and it is passed as a file URL.
        const QString goneToo = dir.filePath(QStringLiteral("no such folder/b.mkv"));
        MainWindow form(programIdentity());
        form.show();
        QStringList texts;
        onNextModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Warning"));
            texts << box->text();
            box->accept();
        });
        // Not waited for: the window goes on starting while the box is up.
        form.addCommandLineFiles({gone, present, QUrl::fromLocalFile(goneToo).toString()});
        QTRY_COMPARE(texts.size(), 1);
        QCOMPARE(texts.first(),
                 QStringLiteral("File not found!\n\n") + gone + u'\n' + goneToo);
        QTRY_COMPARE(listed(form), QStringList{present});
        // After a short wait no box is left open, so the warning was raised only once.
        QTest::qWait(50);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void selectAllThenRemoveEmptiesTheList()
    {
        MainWindow form(programIdentity());
        for (int i = 0; i < 1000; ++i)
            form.addJob(QStringLiteral("/v/clip%1.mp4").arg(i));
        part<QAction>(form, "selectAllAction")->trigger();
        // All 1000 rows are selected before removal, so a single remove clears the whole list.
        QCOMPARE(form.jobList().selectedPaths().size(), 1000);
        part<QAction>(form, "removeAction")->trigger();
        QCOMPARE(rowCount(form), 0);
        QCOMPARE(form.jobList().jobs().size(), 0);
        // The index forgot them too: every path can come back.
        form.addJob(QStringLiteral("/v/clip0.mp4"));
        QCOMPARE(listed(form), QStringList{QStringLiteral("/v/clip0.mp4")});
    }

    void commandsOnEmptyListDoNothing()
    {
        UrlCatcher catcher;
        MainWindow form(programIdentity());
        // None of these actions may fail or show anything when no row exists.
        for (QAction *a :
             {part<QAction>(form, "openAction"), part<QAction>(form, "revealAction"),
              part<QAction>(form, "removeAction"), part<QAction>(form, "selectAllAction")})
            a->trigger();
        // Row 5 does not exist; the double-click must open nothing.
        doubleClickJob(form, 5);
        QVERIFY(catcher.opened.isEmpty());
        QCOMPARE(rowCount(form), 0);
    }

    void addFilesDialog()
    {
        QTemporaryDir dir;
        const QString a = touch(dir, QStringLiteral("a.mp4"));
        const QString notes = touch(dir, QStringLiteral("notes.txt"));
        MainWindow form(programIdentity());
        QStringList filters;
        QFileDialog::FileMode mode = QFileDialog::Directory;
        onNextModal([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            filters = d->nameFilters();
            mode = d->fileMode();
            // "All Files" lets any file in; no type test is made here.
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("\"%1\" \"%2\"").arg(a, notes));
            static_cast<QDialog *>(d)->done(QDialog::Accepted);
        });
        part<QAction>(form, "addFilesAction")->trigger(); // the menu item clicks the tool button
        // The dialog takes several existing files and offers the video types first, then All
        // Files.
        QCOMPARE(mode, QFileDialog::ExistingFiles);
        QCOMPARE(filters,
                 (QStringList{QStringLiteral("Video Files (*.mp4 *.webm *.mkv *.avi *.mpg *.mpeg "
                                             "*.mov *.wmv *.flv *.gif *.ts *.m3u8 *.m4v *.3gp "
                                             "*.mts *.m2ts *.vob *.ogv)"),
                              QStringLiteral("All Files (*)")}));
        QCOMPARE(listed(form), (QStringList{a, notes}));
    }

    void openExistingAndMissing()
    {
        UrlCatcher catcher;
        QTemporaryDir dir;
        const QString present = touch(dir, QStringLiteral("here.mp4"));
        const QString missing = dir.filePath(QStringLiteral("gone.mp4"));
        MainWindow form(programIdentity());
        form.addJob(present);
        form.addJob(missing);

        clickRow(form, 0);
        // A double-click opens an existing file through its file URL.
        doubleClickJob(form, 0);
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(present)});

        QString text, caption;
        QStringList buttons;
        onNextModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            text = box->text();
            caption = box->windowTitle();
            for (auto *b : box->buttons())
                buttons << b->text();
            box->accept();
        });
        clickRow(form, 1);
        // Opening a missing file only warns, with a single OK button. Nothing is opened and the
        // row stays in the list.
        part<QAction>(form, "openAction")->trigger();
        QCOMPARE(caption, QStringLiteral("Warning"));
        QCOMPARE(text, QStringLiteral("File not found!\n\n") + missing);
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(rowCount(form), 2);
    }
};

QTEST_MAIN(TestJobList)
#include "tst_joblist.moc"
