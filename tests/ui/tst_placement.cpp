// Where the small windows land on a desktop of two screens, the primary one
// starting at x = 1280 (offscreen screens arranged by a config file).
#include "core/identity.h"
#include "ui/aboutdialog.h"
#include "ui/feedbackdialog.h"
#include "ui/updatenotice.h"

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

    const AppIdentity m_identity{QStringLiteral("NORVELT"), QStringLiteral("Ambrell"),
                                 QStringLiteral("NORVELT - Ambrell"), QStringLiteral("2.5")};

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(1280, 0, 1920, 1080));
    }

    void noticeOnThePrimaryScreen()
    {
        UpdateNotice notice({QStringLiteral("Ambrell"), QStringLiteral("2.6"), QString(), true,
                             QStringLiteral("www.site.test")});
        QTRY_VERIFY(notice.isVisible());
        QTRY_COMPARE(notice.size(), notice.maximumSize()); // slid in
        // In the primary screen's top-right corner, as far from the top
        // as from the right edge.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect at = notice.geometry();
        QVERIFY(area.contains(at));
        QCOMPARE(area.right() - at.right(), at.top() - area.top());
        QVERIFY(at.top() - area.top() < 20);
    }

    // Centred on the screen the main window is on, not over the main window.
    void dialogsCentredOnTheScreen()
    {
        QWidget main;
        main.setGeometry(3200 + 20, 30, 300, 200);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.screen(), screenAt(3200));
        AboutDialog about(m_identity, &main);
        FeedbackDialog feedback(m_identity, &main);
        about.show();
        feedback.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(QTest::qWaitForWindowExposed(&feedback));
        const QRect side = screenAt(3200)->availableGeometry();
        for (const QWidget *dialog :
             {static_cast<QWidget *>(&about), static_cast<QWidget *>(&feedback)})
            QCOMPARE(dialog->pos(),
                     side.topLeft() + QPoint((side.width() - dialog->width()) / 2,
                                             (side.height() - dialog->height()) / 2));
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
