// A translation reaches the window's captions through the program's own
// loader, and lupdate finds the captions under their contexts.
#include "core/translations.h"
#include "ui/mainactions.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

class TestTranslations : public QObject
{
    Q_OBJECT

    static QString menuTitle(const QMainWindow &window, const char *name)
    {
        // Looks the menu up by object name; an empty title stands for a missing menu.
        const auto *menu = window.findChild<QMenu *>(QLatin1String(name));
        return menu ? menu->title() : QString();
    }

    static void removeTranslators()
    {
        // Each translator owned by the application is uninstalled before it is deleted. The loop
        // runs over a copied list, so deleting while iterating is allowed.
        const auto translators = qApp->findChildren<QTranslator *>();
        for (QTranslator *translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

private slots:
    void captionsFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("convert");
        // Only the "eo" row has a translation file among the fixtures, so only it expects install
        // to report true and the captions to change.
        QTest::newRow("translated") << "eo" << true << "&Dosiero" << "&Konverti";
        // No ambrell_de.qm in the folder: Qt's own German at most, captions stay.
        QTest::newRow("untranslated") << "de_DE" << false << "&File" << "&Convert";
        QTest::newRow("English") << "en_US" << false << "&File" << "&Convert";
    }

    void captionsFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, found);
        QFETCH(QString, fileMenu);
        QFETCH(QString, convert);
        // The fixture's folder last: the loader goes on past folders without one.
        removeTranslators(); // an earlier row that failed left its own
        // The first folder does not exist; the loader must carry on and find the file in the
        // second.
        const QStringList folders{QStringLiteral("/nonexistent"),
                                  QStringLiteral(FIXTURE_QM_DIR)};
        QCOMPARE(Translations::install(*qApp, QLocale(locale), folders), found);
        QMainWindow window;
        // The actions are built after install, so their tr() captions come from whichever
        // translator is now active.
        const MainActions actions = buildMainActions(window);
        QCOMPARE(menuTitle(window, "fileMenu"), fileMenu);
        QCOMPARE(actions.convert->text(), convert);
        // Removed again so the next row starts with no translator installed.
        removeTranslators();
    }

    void lupdateFindsTheCaptions_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        // The .ts file is XML, so the ampersand of "&File" appears escaped.
        QTest::newRow("menu") << "MainActions" << "&amp;File";
        QTest::newRow("window") << "MainWindow" << "A conversion is running. Stop it and quit?";
        QTest::newRow("filter label") << "FilterFields" << "Width:";
        QTest::newRow("error") << "EncoderExit" << "The encoder was ended abnormally.";
    }

    void lupdateFindsTheCaptions()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        // Static, so lupdate runs once for the first row and later rows reuse the result. If a
        // check fails before ts is filled, it stays empty and the next row runs lupdate again.
        static QString ts;
        if (ts.isEmpty()) {
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            const QString file = dir.filePath(QStringLiteral("all.ts"));
            QProcess lupdate;
            // Run from the project's source folder with the folders listed below as input, writing
            // one combined .ts file.
            lupdate.setWorkingDirectory(QStringLiteral(PROJECT_SOURCE_DIR));
            lupdate.start(QStringLiteral(LUPDATE_BIN),
                          {QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("platform"),
                           QStringLiteral("core"), QStringLiteral("convert"),
                           QStringLiteral("online"), QStringLiteral("ui"), QStringLiteral("app"),
                           QStringLiteral("-ts"), file});
            QVERIFY(lupdate.waitForFinished(60000));
            // lupdate's error output is kept so the checks below can look for context warnings in
            // it.
            QCOMPARE(lupdate.exitCode(), 0);
            // A tr() outside a class, or in a class lupdate cannot see,
            // would file its text under no or the wrong context.
            const QString complaints = QString::fromLocal8Bit(lupdate.readAllStandardError());
            QVERIFY2(!complaints.contains(QLatin1String("without context")) &&
                         !complaints.contains(QLatin1String("unknown namespace/class")),
                     qPrintable(complaints));
            QFile out(file);
            QVERIFY(out.open(QIODevice::ReadOnly));
            ts = QString::fromUtf8(out.readAll());
        }
        // The '<' after the name rules out a context whose name only begins with the one sought.
        // The source is then looked for only up to that context's closing tag.
        const qsizetype at = ts.indexOf(QStringLiteral("<name>") + context + u'<');
        QVERIFY2(at >= 0, qPrintable(context));
        const qsizetype end = ts.indexOf(QStringLiteral("</context>"), at);
        QVERIFY2(ts.mid(at, end - at).contains(QStringLiteral("<source>") + source + u'<'),
                 qPrintable(source));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
