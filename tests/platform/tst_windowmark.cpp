#include "platform/windowmark.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The mark tells a launcher, without the bus, whether a window may run.
class TestWindowMark : public QObject
{
    Q_OBJECT
    QTemporaryDir m_runtime;
    const std::string m_id = "org.example.MarkTest";

private slots:
    void init() { qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8()); }

    void heldWhileItsHolderLives()
    {
        // Never made: no window has run.
        QVERIFY(!Platform::WindowMark::mayBeHeld(m_id));
        {
            Platform::WindowMark mark(m_id);
            QVERIFY(mark.isHeld());
            QVERIFY(Platform::WindowMark::mayBeHeld(m_id));
            // A second window beside the first holds none.
            Platform::WindowMark second(m_id);
            QVERIFY(!second.isHeld());
            QVERIFY(Platform::WindowMark::mayBeHeld(m_id));
        }
        // Left behind, unheld.
        QVERIFY(QFileInfo::exists(QString::fromStdString(Platform::WindowMark::path(m_id))));
        QVERIFY(!Platform::WindowMark::mayBeHeld(m_id));
    }

    // Whatever the program starts must not keep the mark once the program
    // is gone: the lock goes with the last descriptor, and none is inherited.
    void notKeptByAChild()
    {
        auto *mark = new Platform::WindowMark(m_id);
        QVERIFY(mark->isHeld());
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        delete mark;
        QVERIFY(!Platform::WindowMark::mayBeHeld(m_id));
        child.kill();
        child.waitForFinished();
    }

    // Where it cannot be told, the bus is asked.
    void unknownMeansAsk_data()
    {
        QTest::addColumn<QByteArray>("runtime");
        QTest::newRow("no runtime folder") << QByteArray();
        QTest::newRow("a relative one") << QByteArray("run/user");
    }
    void unknownMeansAsk()
    {
        QFETCH(QByteArray, runtime);
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime);
        QVERIFY(Platform::WindowMark::path(m_id).empty());
        QVERIFY(Platform::WindowMark::mayBeHeld(m_id));
        QVERIFY(!Platform::WindowMark(m_id).isHeld());
    }
};

QTEST_GUILESS_MAIN(TestWindowMark)
#include "tst_windowmark.moc"
