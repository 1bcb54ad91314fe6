// The job list under a great many entries, each round on a new window:
// adding COUNT paths one by one, as the Add Files dialog does (goal: 1 s for
// a million), the process's peak memory meanwhile, paths included (goal:
// 400 MB for a million), and Select All then Remove (goal: 0.5 s), also with
// the first entry left out of the selection, which cannot just empty the list.
// Medians of five rounds.
// Usage: bench_joblist [COUNT]
#include "convert/run/batchrun.h"
#include "core/identity.h"
#include "platform/processmemory.h"
#include "platform/programpaths.h"
#include "ui/folderscanfeed.h"
#include "ui/joblistcontrol.h"
#include "ui/mainwindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>

#include <algorithm>
#include <cstdio>

namespace {

// Makes the peak start again from what the process holds now.
void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double addAll(MainWindow &form, const QStringList &paths)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : paths)
        form.addJob(path);
    form.addJob(paths.first()); // a duplicate at the end
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

double removeSelected(MainWindow &form, bool keepFirst)
{
    auto *view = form.findChild<QAbstractItemView *>(QStringLiteral("jobView"));
    QElapsedTimer timer;
    timer.start();
    form.findChild<QAction *>(QStringLiteral("selectAllAction"))->trigger();
    if (keepFirst)
        view->selectionModel()->select(view->model()->index(0, 0),
                                       QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    form.findChild<QAction *>(QStringLiteral("removeAction"))->trigger();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QStringList paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/home/user/Videos/holiday %1/clip-%2.mp4").arg(i / 100).arg(i);
    const qint64 pathsKiB = Platform::ownMemoryKiB("VmRSS:");
    QList<double> adds, peaks, removes, removesButFirst;
    for (int round = 0; round < 5; ++round) {
        resetPeak();
        MainWindow form(loadIdentity(Platform::programFile()));
        form.show();
        QApplication::processEvents();
        adds << addAll(form, paths);
        peaks << Platform::ownMemoryKiB("VmHWM:") / 1024.0;
        if (form.jobList().count() != count)
            return 1;
        removes << removeSelected(form, false);
        if (form.jobList().count() != 0)
            return 1;
        addAll(form, paths);
        removesButFirst << removeSelected(form, true);
        if (form.jobList().count() != 1)
            return 1;
        std::printf("round %d: add %.0f ms, peak %.0f MB, remove all %.0f ms, all but the first "
                    "%.0f ms\n",
                    round + 1, adds.constLast(), peaks.constLast(), removes.constLast(),
                    removesButFirst.constLast());
    }
    std::printf("%d paths (%.0f MB of them before any window): median add %.0f ms, peak %.0f MB "
                "(first round %.0f MB), select all and remove %.0f ms, all but the first %.0f ms\n",
                count, pathsKiB / 1024.0, median(adds), median(peaks), peaks.constFirst(),
                median(removes), median(removesButFirst));
    return 0;
}
