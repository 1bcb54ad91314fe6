// Keeping a long job list: for COUNT entries (default 100,000) in the model,
// the snapshot the window takes on its own thread (goal: well inside a frame,
// 16 ms), then, off that thread, the encoding and the atomic write, and the
// read back as the next start does it. Medians of five rounds.
// Usage: bench_jobliststore [COUNT]
#include "convert/jobs/joblistmodel.h"
#include "convert/jobs/jobliststore.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qsizetype count = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("joblist.json"));
    JobListModel model;
    QStringList paths;
    for (qsizetype i = 0; i < count; ++i)
        paths << QStringLiteral("/home/someone/Videos/Holidays 2026/day %1/clip_%2.mp4")
                     .arg(i / 500)
                     .arg(i, 6, 10, QLatin1Char('0'));
    model.addPaths(paths, QStringLiteral("/home/someone/Videos/Holidays 2026"));
    for (qsizetype row = 0; row < count; row += 3)
        model.setState(model.jobs().idAt(row), JobState::Ok);

    QList<double> snapshot, encode, write, read;
    qsizetype bytes = 0;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        const SavedJobList list = jobListSnapshot(model, {}, QStringLiteral("bench"));
        snapshot << msSince(timer);
        timer.restart();
        const QByteArray encoded = encodeJobList(list);
        encode << msSince(timer);
        bytes = encoded.size();
        timer.restart();
        if (Platform::replaceWholeFile(path, encoded) != 0)
            return 1;
        write << msSince(timer);
        timer.restart();
        const DecodedJobList back = readJobListFile(path);
        read << msSince(timer);
        if (!back.list || qsizetype(back.list->jobs.size()) != count)
            return 1;
    }
    std::printf("%lld entries, %.1f MB: snapshot %.1f ms (UI thread); encode %.1f ms, "
                "write %.1f ms (writer thread); read back %.1f ms\n",
                static_cast<long long>(count), double(bytes) / 1e6, median(snapshot),
                median(encode), median(write), median(read));
    return 0;
}
