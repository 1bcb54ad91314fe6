// The longest event-loop stall of the main window while the encoders stream
// their output, during a real conversion of JOBS copies of the clip, JOBS encoders at once (default
// 1). Goal: at most 50 ms with one, 16 ms with two.
// Usage: bench_eventloop CLIP [DEST] [JOBS]
#include "convert/run/batchrun.h"
#include "core/identity.h"
#include "platform/programpaths.h"
#include "stallprobe.h"
#include "ui/folderscanfeed.h"
#include "ui/joblistcontrol.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_eventloop CLIP [DEST]\n");
        return 2;
    }
    const int jobs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    MainWindow form(loadIdentity(Platform::programFile()));
    form.show();
    form.findChild<QLineEdit *>(QStringLiteral("destinationEdit"))
        ->setText(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath());
    form.addJob(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir copies;
    for (int i = 2; i <= jobs; ++i) {
        const QString copy = copies.filePath(QStringLiteral("copy%1.mp4").arg(i));
        QFile::copy(QString::fromLocal8Bit(argv[1]), copy);
        form.addJob(copy);
    }
    if (QAction *item = form.findChild<QActionGroup *>(QStringLiteral("simultaneousGroup"))
                            ->actions()
                            .value(jobs - 1))
        item->setChecked(true); // not trigger(): the user's remembered choice stays

    StallProbe probe;
    qint64 chunks = 0;
    QObject::connect(&form.batchRun(), &BatchRun::logAppended, [&] { ++chunks; });
    QObject::connect(&form.batchRun(), &BatchRun::runFinished, [&] {
        probe.stop();
        QStringList statuses;
        const JobListControl &list = form.jobList();
        for (auto entry = list.jobs().nextAfter(0); entry; entry = list.jobs().nextAfter(entry->id))
            statuses << jobStateWord(list.state(entry->id));
        std::printf(
            "%d at once, status %s, %lld output chunks, %lld ticks, longest stall %.1f ms\n", jobs,
            qPrintable(statuses.join(u',')), chunks, probe.ticks(), probe.worstMs());
        QApplication::quit();
    });
    QTimer::singleShot(200, [&] {
        form.findChild<QPushButton *>(QStringLiteral("convertButton"))
            ->click(); // its own start is not an encoder's stall
        probe.start();
    });
    return QApplication::exec();
}
