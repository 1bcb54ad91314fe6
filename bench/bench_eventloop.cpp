// The longest event-loop stall of the main window while the encoder streams
// its output: a 1 ms timer records the largest gap between its ticks during
// a real conversion. Goal: at most 50 ms. Usage: bench_eventloop CLIP [DEST]
#include "ui/appform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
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
    TAppForm form;
    form.show();
    form.Edit1->setText(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath());
    form.Ekle(QString::fromLocal8Bit(argv[1]), QStringLiteral("File"));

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
        std::printf("status %s, %lld output chunks, %lld ticks, longest stall %.1f ms\n",
                    qPrintable(form.ListView1->topLevelItem(0)->text(1)), chunks, ticks,
                    worst / 1e6);
        QApplication::quit();
    });
    QTimer::singleShot(200, [&] {
        clock.start();
        probe.start();
        form.Button1->click();
    });
    return QApplication::exec();
}
