// Where the small windows land on a desktop of two screens, the primary one
// starting at x = 1280 (offscreen screens arranged by a config file).
#include "core/identity.h"
#include "testwindow.h"
#include "ui/aboutdialog.h"
#include "ui/feedbackdialog.h"
#include "ui/updatenotice.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
const char *const kMinimumSwitch = "--print-minimum-height";
} // namespace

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

    // At 200 % on a 1920×1080 screen the main window's smallest height
    // leaves room for a panel (at most 960 of the 1080 device pixels).
    void mainWindowFitsAtScaleTwo()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kMinimumSwitch)});
        QVERIFY(child.waitForFinished(60000));
        const QList<QByteArray> read = child.readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[0], QByteArray("2"));    // the device pixel ratio
        QCOMPARE(read[1], QByteArray("1080")); // the screen's height in device pixels
        QVERIFY2(read[2].toInt() <= 960, read[2].constData());
    }
};

// The child: the main window's device pixel ratio, its screen's height and
// its minimum height, both in device pixels.
int printMinimumHeight(int argc, char **argv)
{
    QApplication app(argc, argv);
    MainWindow form(programIdentity());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    const qreal ratio = form.devicePixelRatioF();
    const int least = form.minimumSizeHint().expandedTo(form.minimumSize()).height();
    std::printf("%g %d %d\n", ratio, qRound(form.screen()->geometry().height() * ratio),
                qRound(least * ratio));
    return 0;
}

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
    if (argc > 1 && qstrcmp(argv[1], kMinimumSwitch) == 0)
        return printMinimumHeight(argc, argv);
    QApplication app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
