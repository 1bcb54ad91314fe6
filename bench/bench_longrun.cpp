// A real run of the main window over long lists, with an encoder that does
// nothing (a shell script that writes one byte), so what is measured is the
// window's own cost per entry: status, counts, estimate, logs. Goal: the
// time per entry stays flat from a short list to a long one.
// Usage: bench_longrun [JOBS [COUNT ...]]   (default: 2 encoders, 500 and 5000 entries)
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
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

bool installFakeEncoder(const QString &folder)
{
    QFile script(folder + QStringLiteral("/ffmpeg"));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\nfor last; do :; done\ncase $last in file:*) printf x > "
                 "\"${last#file:}\";; esac\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    const QByteArray path = folder.toLocal8Bit() + ':' + qgetenv("PATH");
    return setenv("PATH", path.constData(), 1) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int jobs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2;
    QList<int> counts;
    for (int i = 2; i < argc; ++i)
        counts << std::atoi(argv[i]);
    if (counts.isEmpty())
        counts = {500, 5000};
    QTemporaryDir work;
    if (!installFakeEncoder(work.path())) {
        std::fprintf(stderr, "cannot install the fake encoder\n");
        return 2;
    }
    for (const int count : std::as_const(counts)) {
        MainWindow form(loadIdentity(Platform::programFile()));
        form.show();
        form.findChild<QLineEdit *>(QStringLiteral("destinationEdit"))
            ->setText(work.filePath(QStringLiteral("out%1").arg(count)));
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << work.filePath(QStringLiteral("clip %1.mp4").arg(i));
        for (const QString &path : std::as_const(paths))
            form.addJob(path);
        if (QAction *item = form.findChild<QActionGroup *>(QStringLiteral("simultaneousGroup"))
                                ->actions()
                                .value(jobs - 1))
            item->setChecked(true);

        StallProbe probe;
        QEventLoop loop;
        QObject::connect(&form.batchRun(), &BatchRun::runFinished, &loop, &QEventLoop::quit);
        probe.start();
        form.findChild<QPushButton *>(QStringLiteral("convertButton"))->click();
        loop.exec();
        probe.stop();
        const double seconds = probe.elapsedMs() / 1e3;
        int ok = 0;
        const JobListControl &list = form.jobList();
        for (auto entry = list.jobs().nextAfter(0); entry; entry = list.jobs().nextAfter(entry->id))
            ok += list.state(entry->id) == JobState::Ok;
        std::printf("%d entries, %d at once: %.2f s, %.2f ms per entry, longest stall %.1f ms "
                    "(at %.2f s), %d OK\n",
                    count, jobs, seconds, seconds * 1000 / count, probe.worstMs(),
                    probe.worstAtMs() / 1e3, ok);
    }
    return 0;
}
