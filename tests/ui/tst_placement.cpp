// Where the small windows land on a desktop of two screens, the primary one
// starting at x = 1280 (offscreen screens arranged by a config file).
#include "core/identity.h"
#include "ui/about.h"
#include "ui/feedback.h"
#include "ui/newversion.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

class TestPlacement : public QObject
{
    Q_OBJECT

    static QScreen *screenAt(int x)
    {
        for (QScreen *screen : QGuiApplication::screens())
            if (screen->geometry().x() == x)
                return screen;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        appIdentity = {QStringLiteral("NORVELT"), QStringLiteral("Ambrell"),
                       QStringLiteral("NORVELT - Ambrell"), QStringLiteral("2.5")};
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(1280, 0, 1920, 1080));
    }

    void noticeOnThePrimaryScreen()
    {
        UpdateNotice notice({QStringLiteral("Ambrell"), QStringLiteral("2.6"), QString(), true,
                             QStringLiteral("www.site.test")});
        QTRY_VERIFY(notice.isVisible());
        QTRY_COMPARE(notice.geometry(), QRect(1280 + 1920 - 320 - 5, 5, 320, 68));
    }

    // Centred on the screen the main window is on, not over the main window.
    void dialogsCentredOnTheScreen()
    {
        QWidget main;
        main.setGeometry(3200 + 20, 30, 300, 200);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.screen(), screenAt(3200));
        AboutDialog about(&main);
        FeedbackDialog feedback(&main);
        about.show();
        feedback.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(QTest::qWaitForWindowExposed(&feedback));
        QCOMPARE(about.pos(), QPoint(3200 + (1280 - 446) / 2, (800 - 374) / 2));
        QCOMPARE(feedback.pos(), QPoint(3200 + (1280 - 525) / 2, (800 - 326) / 2));
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "main", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
        {"name": "side", "x": 3200, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    QApplication app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
