// How long Stop takes in the window, from the user's "Yes" (BatchRun::stop,
// which the question calls) to every encoder gone and the run finished. Real
// ffmpeg encoding real clips, two at once. Goal: at most 0.5 s.
// Usage: bench_stop [ROUNDS]   (default 5)
#include "convert/run/batchrun.h"
#include "core/identity.h"
#include "platform/programpaths.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// The simultaneous-jobs action at index kEncoders - 1 is checked, so that kEncoders clips encode
// at once.
constexpr int kEncoders = 2;

bool makeClip(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc2=size=1280x720:rate=25:duration=60"),
                  QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=duration=60"), QStringLiteral("-c:v"),
                  QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                  path});
    // False when ffmpeg cannot start, runs longer than 120 s, or exits nonzero.
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0;
}

// Children of this process still there, reaped or not.
int childProcesses()
{
    int count = 0;
    const QString self = QString::number(::getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name inside the parentheses may hold spaces, so the split starts after the
        // last ')'. Field 0 is then the state and field 1 the parent pid. Entries in /proc with no
        // stat file fail to open and are skipped.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        count += fields.size() > 1 && QString::fromLatin1(fields[1]) == self;
    }
    return count;
}

// A nested event loop keeps timers and signals running while it waits, which a sleep would block.
void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A non-number gives atoi 0, and std::max raises it to 1, as it does for "-3".
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir work;
    QStringList clips;
    for (int i = 0; i < kEncoders; ++i) {
        clips << work.filePath(QStringLiteral("clip %1.mp4").arg(i));
        if (!makeClip(clips.last())) {
            std::fprintf(stderr, "cannot make the clips (is ffmpeg installed?)\n");
            return 2;
        }
    }
    QList<double> times;
    for (int round = 0; round < rounds; ++round) {
        // A fresh window each round, so nothing from an earlier run carries over.
        MainWindow form(loadIdentity(Platform::programFile()));
        form.show();
        form.findChild<QLineEdit *>(QStringLiteral("destinationEdit"))
            ->setText(work.filePath(QStringLiteral("out")));
        form.findChild<QActionGroup *>(QStringLiteral("simultaneousGroup"))
            ->actions()
            .value(kEncoders - 1)
            ->setChecked(true);
        for (const QString &clip : std::as_const(clips))
            form.addJob(clip);
        form.findChild<QPushButton *>(QStringLiteral("convertButton"))->click();
        // Both encoders well into their work.
        waitMs(3000);
        const int running = childProcesses();
        QEventLoop loop;
        // Connected before stop(). If the run has already finished by the time stop() returns,
        // exec() is skipped, since it would otherwise wait for a signal that never comes.
        QObject::connect(&form.batchRun(), &BatchRun::runFinished, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        form.batchRun().stop();
        if (form.batchRun().isRunning())
            loop.exec();
        // Polls every 5 ms until no children remain, including zombies, and this time is counted.
        while (childProcesses() > 0)
            waitMs(5);
        times << clock.nsecsElapsed() / 1e6;
        std::printf("round %d: %d encoders running, all gone after %.0f ms\n", round + 1, running,
                    times.last());
    }
    std::sort(times.begin(), times.end());
    // For an even count this takes the upper middle: with 4 rounds, index 2.
    std::printf("median %.0f ms, worst %.0f ms\n", times.at(times.size() / 2), times.last());
    return 0;
}
