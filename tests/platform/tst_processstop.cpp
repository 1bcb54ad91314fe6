// Stopping a child: one that ends when asked goes at once, one that ignores
// the request is killed after the grace; both ways of waiting end it, and
// whatever the child started ends with it.
#include "platform/processlauncher.h"
#include "platform/systemlauncher.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using Platform::LaunchedProcess;

class TestProcessStop : public QObject
{
    Q_OBJECT
private slots:
    void stopEndsTheChild_data()
    {
        QTest::addColumn<bool>("ignoresTerminate");
        QTest::addColumn<bool>("waitUntilEnded");
        QTest::newRow("ends when asked, returns at once") << false << false;
        QTest::newRow("ends when asked, waited for") << false << true;
        QTest::newRow("ignores the request, returns at once") << true << false;
        QTest::newRow("ignores the request, waited for") << true << true;
    }
    void stopEndsTheChild()
    {
        QFETCH(bool, ignoresTerminate);
        QFETCH(bool, waitUntilEnded);
        // A shell that starts a child of its own, so the whole group must end;
        // "ready" once the request to end can no longer reach it unignored.
        const QString script =
            QStringLiteral("%1 sleep 60 & echo $! ; echo ready ; wait")
                .arg(ignoresTerminate ? QStringLiteral("trap '' TERM;") : QString());
        LaunchedProcess *process = Platform::systemLauncher().launch(
            QStringLiteral("sh"), {QStringLiteral("-c"), script}, {}, this);
        QSignalSpy finished(process, &LaunchedProcess::finished);
        QByteArray output;
        connect(process, &LaunchedProcess::outputReady, this,
                [&] { output += process->readOutput(); });
        QTRY_VERIFY(output.contains("ready\n"));
        const pid_t grandchild = pid_t(output.left(output.indexOf('\n')).toLongLong());
        QVERIFY(grandchild > 1);

        process->stop(waitUntilEnded ? LaunchedProcess::StopWait::UntilEnded
                                     : LaunchedProcess::StopWait::Return);
        if (waitUntilEnded)
            QCOMPARE(finished.size(), 1);
        else
            QVERIFY(finished.wait(int(Platform::kStopGrace.count()) * 4));
        QCOMPARE(process->exitStatus(), LaunchedProcess::ExitStatus::Crashed);
        // The shell's own child went with it (reaped by init, or a zombie for a moment).
        QTRY_VERIFY(::kill(grandchild, 0) != 0 || processIsZombie(grandchild));
        delete process;
    }

private:
    static bool processIsZombie(pid_t pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        return close > 0 && text.mid(close + 2, 1) == "Z";
    }
};

QTEST_GUILESS_MAIN(TestProcessStop)
#include "tst_processstop.moc"
