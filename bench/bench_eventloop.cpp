// The longest event-loop stall of the main window while the encoders stream
// their output: a 1 ms timer records the largest gap between its ticks during
// a real conversion of JOBS copies of the clip, JOBS encoders at once (default
// 1). Goal: at most 50 ms with one, 16 ms with two.
// Usage: bench_eventloop CLIP [DEST] [JOBS]
#include "ui/appform.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_eventloop CLIP [DEST]\n");
        return 2;
    }
    const int jobs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    TAppForm form;
    form.show();
    form.Edit1->setText(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath());
    form.Ekle(QString::fromLocal8Bit(argv[1]), QStringLiteral("File"));
    QTemporaryDir copies;
    for (int i = 2; i <= jobs; ++i) {
        const QString copy = copies.filePath(QStringLiteral("copy%1.mp4").arg(i));
        QFile::copy(QString::fromLocal8Bit(argv[1]), copy);
        form.Ekle(copy, QStringLiteral("File"));
    }
    if (QAction *item = form.SimultaneousGroup->actions().value(jobs - 1))
        item->setChecked(true); // not trigger(): the user's remembered choice stays

    QElapsedTimer clock;
    qint64 last = 0, worst = 0, ticks = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (ticks++ > 0)
            worst = std::max(worst, now - last);
        last = now;
    });
    qint64 chunks = 0;
    QObject::connect(&form.batchRun(), &BatchRun::logAppended, [&] { ++chunks; });
    QObject::connect(&form.batchRun(), &BatchRun::runFinished, [&] {
        probe.stop();
        QStringList statuses;
        for (int i = 0; i < form.ListView1->topLevelItemCount(); ++i)
            statuses << form.ListView1->topLevelItem(i)->text(1);
        std::printf(
            "%d at once, status %s, %lld output chunks, %lld ticks, longest stall %.1f ms\n", jobs,
            qPrintable(statuses.join(u',')), chunks, ticks, worst / 1e6);
        QApplication::quit();
    });
    QTimer::singleShot(200, [&] {
        clock.start();
        probe.start();
        form.Button1->click();
    });
    return QApplication::exec();
}
