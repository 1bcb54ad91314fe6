#include "modalwatcher.h"
#include "ui/appform.h"
#include "urlcatcher.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {
QStringList listed(const TAppForm &form)
{
    QStringList out;
    for (int i = 0; i < form.ListView1->topLevelItemCount(); ++i)
        out << form.ListView1->topLevelItem(i)->text(0);
    return out;
}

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
        TAppForm form;
        form.Ekle(QStringLiteral("/videos/Clip.mp4"), QStringLiteral("File"));
        form.Ekle(QStringLiteral("/videos/Clip.mp4"), QStringLiteral("File"));
        form.Ekle(QStringLiteral("/videos/clip.mp4"), QStringLiteral("File"));
        QCOMPARE(listed(form), (QStringList{QStringLiteral("/videos/Clip.mp4"),
                                            QStringLiteral("/videos/clip.mp4")}));
        QCOMPARE(form.ListView1->topLevelItem(0)->text(1), QString());
        // A removed path can come back.
        form.ListView1->setCurrentItem(form.ListView1->topLevelItem(0));
        form.RemovefromList1->trigger();
        form.Ekle(QStringLiteral("/videos/Clip.mp4"), QStringLiteral("File"));
        QCOMPARE(listed(form).size(), 2);
    }

    void dropping_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("case of extension kept")
            << QStringList{QStringLiteral("CLIP.MP4"), QStringLiteral("movie.M3U8")}
            << QStringList{QStringLiteral("CLIP.MP4"), QStringLiteral("movie.M3U8")};
        QTest::newRow("other types skipped, order kept")
            << QStringList{QStringLiteral("b.webm"), QStringLiteral("clip.3gp"),
                           QStringLiteral("a.mkv"), QStringLiteral("notes.txt"),
                           QStringLiteral("c.flv")}
            << QStringList{QStringLiteral("b.webm"), QStringLiteral("a.mkv"),
                           QStringLiteral("c.flv")};
        QTest::newRow("no dot, dot in folder only")
            << QStringList{QStringLiteral("noext"), QStringLiteral("my.videos/clip")}
            << QStringList{};
        QTest::newRow("folder holding videos")
            << QStringList{QStringLiteral("folder.mp4/")} << QStringList{};
        QTest::newRow("dropped twice")
            << QStringList{QStringLiteral("x.ts"), QStringLiteral("x.ts")}
            << QStringList{QStringLiteral("x.ts")};
    }
    void dropping()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, added);
        QTemporaryDir dir;
        touch(dir, QStringLiteral("folder.mp4/inner.mp4"));
        QList<QUrl> urls;
        for (const QString &name : names) {
            const QString path =
                name.endsWith(u'/') ? dir.filePath(name.chopped(1)) : touch(dir, name);
            urls << QUrl::fromLocalFile(path);
        }
        urls << QUrl(QStringLiteral("https://example.com/remote.mp4"));
        TAppForm form;
        form.DropFiles(urls);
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
        QVERIFY(QDir::setCurrent(dir.path()));
        TAppForm form;
        form.DropCommandLineFiles({QStringLiteral("a.mp4"), absolute, QStringLiteral("notes.txt"),
                                   QUrl::fromLocalFile(asUrl).toString(), QStringLiteral("sub"),
                                   QStringLiteral("a.mp4")});
        QDir::setCurrent(before);
        QCOMPARE(listed(form), (QStringList{relative, absolute, asUrl}));
    }

    void selectAllThenRemoveTakesTheBottomEntry()
    {
        TAppForm form;
        for (const char *p : {"/a.mp4", "/b.mp4", "/c.mp4"})
            form.Ekle(QLatin1String(p), QStringLiteral("File"));
        form.SelectAll1->trigger();
        form.RemovefromList1->trigger();
        QCOMPARE(listed(form), (QStringList{QStringLiteral("/a.mp4"), QStringLiteral("/b.mp4")}));
    }

    void commandsOnEmptyListDoNothing()
    {
        UrlCatcher catcher;
        TAppForm form;
        for (QAction *a : {form.Open1, form.ShowinExplorer1, form.RemovefromList1, form.SelectAll1})
            a->trigger();
        form.ListView1DblClick();
        QVERIFY(catcher.opened.isEmpty());
        QCOMPARE(form.ListView1->topLevelItemCount(), 0);
    }

    void addFilesDialog()
    {
        QTemporaryDir dir;
        const QString a = touch(dir, QStringLiteral("a.mp4"));
        const QString notes = touch(dir, QStringLiteral("notes.txt"));
        TAppForm form;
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
        form.AddFile1->trigger(); // the menu item clicks the tool button
        QCOMPARE(mode, QFileDialog::ExistingFiles);
        QCOMPARE(filters,
                 (QStringList{QStringLiteral("Video Files (*.mp4 *.webm *.mkv *.avi *.mpg *.mpeg "
                                             "*.mov *.wmv *.flv *.gif *.ts *.m3u8)"),
                              QStringLiteral("All Files (*)")}));
        QCOMPARE(listed(form), (QStringList{a, notes}));
    }

    void openExistingAndMissing()
    {
        UrlCatcher catcher;
        QTemporaryDir dir;
        const QString present = touch(dir, QStringLiteral("here.mp4"));
        const QString missing = dir.filePath(QStringLiteral("gone.mp4"));
        TAppForm form;
        form.Ekle(present, QStringLiteral("File"));
        form.Ekle(missing, QStringLiteral("File"));

        form.ListView1->setCurrentItem(form.ListView1->topLevelItem(0));
        form.ListView1DblClick();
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
        form.ListView1->setCurrentItem(form.ListView1->topLevelItem(1));
        form.Open1->trigger();
        QCOMPARE(caption, QStringLiteral("Warning"));
        QCOMPARE(text, QStringLiteral("File not found!\n\n") + missing);
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(form.ListView1->topLevelItemCount(), 2);
    }
};

QTEST_MAIN(TestJobList)
#include "tst_joblist.moc"
