// Adding 100,000 paths to the job list, as a drop or the Add Files dialog
// would: median of five rounds, each on a new window. Goal: at most 1 s.
#include "convert/batchrun.h"
#include "core/identity.h"
#include "platform/programpaths.h"
#include "ui/folderscanfeed.h"
#include "ui/joblistcontrol.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    QStringList paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/home/user/Videos/holiday %1/clip-%2.mp4").arg(i / 100).arg(i);
    QList<double> ms;
    for (int round = 0; round < 5; ++round) {
        MainWindow form(loadIdentity(Platform::programFile()));
        form.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (const QString &path : std::as_const(paths))
            form.addJob(path);
        form.addJob(paths.first()); // a duplicate at the end
        QApplication::processEvents();
        ms << timer.nsecsElapsed() / 1e6;
        if (form.findChild<QTreeWidget *>(QStringLiteral("jobView"))->topLevelItemCount() != count)
            return 1;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("add %d paths: median %.1f ms (min %.1f, max %.1f)\n", count, ms[2], ms[0], ms[4]);
    return 0;
}
