// The window program started where no window can be shown.
#include <QProcess>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void withoutDisplaySaysWhatToDo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no files") << QStringList{};
        QTest::newRow("a file") << QStringList{QStringLiteral("/tmp/clip.mp4")};
    }

    void withoutDisplaySaysWhatToDo()
    {
        QFETCH(QStringList, arguments);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Dropping all three leaves Qt no platform set by hand and no X11 or Wayland display to
        // find, as on a text console.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(AMBRELL_BIN), arguments);
        // A start that hangs waiting for a display fails here after 20 s instead of blocking the
        // suite.
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        // Exactly one line ending: the message is a single line and nothing else reached standard
        // error.
        QCOMPARE(error.count(u'\n'), 1);
        QVERIFY2(error.contains(QLatin1String("graphical session")), qPrintable(error));
        QVERIFY2(error.contains(QLatin1String("ambrell-cli")), qPrintable(error));
    }
};

// A core application is enough here: only the started program needs a display.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
