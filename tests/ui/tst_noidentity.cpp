// The main window of a program file without a version block: this test
// program carries none.
#include "core/identity.h"
#include "testwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

class TestNoIdentity : public QObject
{
    Q_OBJECT
private slots:
    void creationStopsAtTheReaderAndTheWindowStillOpens()
    {
        MainWindow form(programIdentity());
        QCOMPARE(form.creationError(), QString::fromLocal8Bit(strerror(ENODATA)));
        QCOMPARE(form.windowTitle(), QString());
        QCOMPARE(part<QLineEdit>(form, "destinationEdit")->text(), QString());
        QVERIFY(form.acceptDrops()); // registered before the reader ran
    }

    // On a real X server the title bar's text stays empty: the toolkit
    // would put the program's name there.
    void captionEmptyOnX11()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
        QVERIFY2(!xvfb.isEmpty() && !xprop.isEmpty(), "Xvfb and xprop (packages xvfb, x11-utils)");
        QProcess server;
        server.start(xvfb,
                     {QStringLiteral("-displayfd"), QStringLiteral("1"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("800x600x24")});
        QProcess window;
        const auto stop = qScopeGuard([&] {
            window.kill();
            window.waitForFinished();
            server.kill();
            server.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 30000);
        const QString display = u':' + QString::fromLatin1(server.readLine().trimmed());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("AMBRELL_SHOW_WINDOW"), QStringLiteral("1"));
        window.setProcessEnvironment(env);
        window.start(QCoreApplication::applicationFilePath(), {});
        // The id is the one line of digits among the test log's lines.
        QString id;
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     while (id.isEmpty() && window.canReadLine()) {
                                         const QString line =
                                             QString::fromLatin1(window.readLine().trimmed());
                                         if (!line.isEmpty() && line.toULongLong() > 0)
                                             id = line;
                                     }
                                     return !id.isEmpty() || window.state() == QProcess::NotRunning;
                                 }()),
                                 60000);

        QVERIFY2(!id.isEmpty(), window.readAllStandardError().right(2000).constData());
        QProcess query;
        query.start(xprop, {QStringLiteral("-display"), display, QStringLiteral("-id"), id,
                            QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_NAME")});
        QVERIFY(query.waitForFinished(10000));
        const QString names = QString::fromUtf8(query.readAllStandardOutput());
        // xprop writes an empty text as nothing after the "=".
        QCOMPARE(names, QStringLiteral("WM_NAME(STRING) = \n_NET_WM_NAME(UTF8_STRING) = \n"));
    }
};

// Run by captionEmptyOnX11 in a second copy of this program: shows the
// window and prints its X window id.
int showWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    MainWindow form(programIdentity());
    form.show(); // the creation error's box comes later and stays open
    std::printf("%llu\n", static_cast<unsigned long long>(form.winId()));
    std::fflush(stdout);
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    return QApplication::exec();
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("AMBRELL_SHOW_WINDOW"))
        return showWindow(argc, argv);
    QApplication app(argc, argv);
    TestNoIdentity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_noidentity.moc"
