// What the Quick check costs per entry: judging the largest log a run keeps
// (BoundedLog's 256 KB tail, here of a long encode's statistics lines and its
// closing summary), without any encoder running, so the machine's load does
// not blur it. Prints the median time of one judgement.
//   build/bench/bench_quickcheck [ROUNDS]
#include "convert/encoder/boundedlog.h"
#include "convert/checks/quickcheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    QString log = QStringLiteral(
        "Input #0, matroska,webm, from 'file:/in/clip.mkv':\n  Duration: 00:10:00.00, start: "
        "0.000000, bitrate: 112 kb/s\n  Stream #0:0: Video: h264, yuv420p, 320x180, 5 fps\n"
        "  Stream #0:1: Audio: aac (LC), 44100 Hz, mono, fltp\nOutput #0, mp4, to "
        "'file:/out/.clip.mp4.part':\n  Stream #0:0: Video: h264 (avc1 / 0x31637661), yuv420p, "
        "320x180, q=2-31, 5 fps, 10240 tbn\n  Stream #0:1: Audio: aac (LC), 44100 Hz, mono\n");
    int frame = 0;
    while (log.size() < BoundedLog::kDefaultLimit) {
        frame += 3;
        log += QStringLiteral("frame=%1 fps=0.0 q=28.0 size=     256kB time=00:%2:%3.00 "
                              "bitrate= 227.5kbits/s speed=4.53x    \r")
                   .arg(frame, 5)
                   .arg(frame / 300 % 60, 2, 10, QLatin1Char('0'))
                   .arg(frame / 5 % 60, 2, 10, QLatin1Char('0'));
    }
    log += QStringLiteral("frame= 3000 fps=0.0 q=-1.0 Lsize=  4096kB time=00:09:59.80 "
                          "bitrate= 227.5kbits/s speed=4.5x    \nvideo:4000kB audio:90kB\n");
    std::vector<double> times;
    bool ok = true;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        ok = judgeQuickCheck(log, 600.0, 599.8).ok && ok;
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("Quick check of a %lld-character log: median %.3f ms over %d rounds (%s)\n",
                static_cast<long long>(log.size()), times[times.size() / 2], rounds,
                ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}
