// Adding a folder of 100,000 small files to the main window: the time until
// the last entry is listed, and the longest event-loop stall meanwhile, as
// wall time and as the UI thread's own CPU time. Five rounds, each on a new
// window; medians. Goals: stall at most 16 ms, total at most 3 s.
// Usage: bench_folderscan [FOLDER [COUNT]]; the folder is filled on first use.
#include "convert/run/batchrun.h"
#include "core/identity.h"
#include "platform/programpaths.h"
#include "stallprobe.h"
#include "ui/folderscanfeed.h"
#include "ui/joblistcontrol.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

// Spread over subfolders as a camera or phone dump is, with a few files of
// other types between them.
bool fill(const QString &root, int count)
{
    const QString done = root + QStringLiteral("/.filled-%1").arg(count);
    if (QFile::exists(done))
        return true;
    for (int i = 0; i < count; ++i) {
        const QString folder = root + QStringLiteral("/DCIM-%1").arg(i / 5000);
        if (i % 5000 == 0 && !QDir().mkpath(folder))
            return false;
        QFile file(folder + QStringLiteral("/clip %1.mp4").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write("x", 1) != 1)
            return false;
        if (i % 1000 == 0) {
            QFile other(folder + QStringLiteral("/thumb %1.jpg").arg(i));
            other.open(QIODevice::WriteOnly);
        }
    }
    QFile marker(done);
    return marker.open(QIODevice::WriteOnly);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir::tempPath() + QStringLiteral("/ambrell-bench-folder");
    const int count = argc > 2 ? std::atoi(argv[2]) : 100000;
    if (!fill(root, count)) {
        std::fprintf(stderr, "cannot fill %s\n", qPrintable(root));
        return 2;
    }

    QList<double> totals, stalls, cpuStalls;
    for (int round = 0; round < 5; ++round) {
        MainWindow form(loadIdentity(Platform::programFile()));
        form.show();
        QApplication::processEvents();

        StallProbe probe;
        double lastEntry = -1;
        QEventLoop loop;
        QObject::connect(&form.folderScan(), &FolderScanFeed::finished, [&] {
            lastEntry = probe.elapsedMs();
            loop.quit();
        });
        probe.start();
        form.addPaths({root});
        loop.exec();
        probe.stop();
        if (form.jobList().count() != count) {
            std::fprintf(stderr, "listed %d of %d\n", form.jobList().count(), count);
            return 1;
        }
        totals << lastEntry;
        stalls << probe.worstMs();
        cpuStalls << probe.worstCpuMs();
        std::printf("round %d: last entry after %.0f ms, longest stall %.1f ms ending at %.0f ms "
                    "(UI thread CPU %.1f ms)\n",
                    round + 1, totals.constLast(), stalls.constLast(), probe.worstAtMs(),
                    cpuStalls.constLast());
    }
    std::printf("%d files: median time to last entry %.0f ms, median longest stall %.1f ms "
                "(UI thread CPU %.1f ms)\n",
                count, median(totals), median(stalls), median(cpuStalls));
    return 0;
}
