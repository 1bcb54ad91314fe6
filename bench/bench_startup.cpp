// Times, side by side in one run, `ffmpeg -version` from exec to its exit,
// the window from exec to its top-level window mapped on the X server, a
// second start with a file from exec to its exit (the hand-over to the
// running window), and the idle window's memory. Needs DISPLAY (Xvfb) and a
// session bus; bench/startup.sh sets up both. Prints medians.
//   bench_startup AMBRELL FILE [ROUNDS]
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t launch(const std::vector<std::string> &argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

// exec to exit, in ms; negative when it failed or ran past 30 s (then
// it is ended: a start that opened a window of its own).
double timeToExit(const std::vector<std::string> &argv)
{
    const auto start = Clock::now();
    const pid_t pid = launch(argv);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (msSince(start) > 30000) {
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
            return -msSince(start);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double ms = msSince(start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -ms;
}

// exec to the first top-level window mapped, in ms, or -1 after 30 s.
double timeToMap(xcb_connection_t *x, const std::string &program, pid_t &pid)
{
    while (xcb_generic_event_t *old = xcb_poll_for_event(x))
        free(old);
    const auto start = Clock::now();
    pid = launch({program});
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (msSince(start) < 30000) {
        poll(&fd, 1, 50);
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const bool mapped =
                (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            free(event);
            if (mapped)
                return msSince(start);
        }
    }
    return -1;
}

// "Rss:" and "Pss:" of /proc/PID/smaps_rollup, in MB.
std::pair<double, double> memoryOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    double value = 0, rss = 0, pss = 0;
    std::string unit;
    while (in >> key) {
        if (key == "Rss:" || key == "Pss:") {
            in >> value >> unit;
            (key == "Rss:" ? rss : pss) = value / 1024;
        } else {
            std::getline(in, unit);
        }
    }
    return {rss, pss};
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void print(const char *what, const std::vector<double> &v, const char *unit)
{
    std::printf("%-34s median %8.1f %s  (", what, median(v), unit);
    for (size_t i = 0; i < v.size(); ++i)
        std::printf("%s%.1f", i ? " " : "", v[i]);
    std::printf(")\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s AMBRELL FILE [ROUNDS]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const std::string file = argv[2];
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 7;
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X server at DISPLAY\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<double> ffmpeg, window, handOver, rss, pss;
    // Round 0 warms the caches and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        const double f = timeToExit({"ffmpeg", "-version"});
        pid_t pid = 0;
        const double w = timeToMap(x, program, pid);
        // Idle: the deferred start-up work done, nothing shown changing.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const auto [r, p] = memoryOf(pid);
        // Without a window up, a second start would open its own.
        const double h = w < 0 ? -1 : timeToExit({program, file});
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        if (w < 0 || h < 0 || f < 0)
            std::fprintf(stderr, "round %d: a start failed (%.1f %.1f %.1f)\n", round, f, w, h);
        if (round == 0 || w < 0 || h < 0 || f < 0)
            continue;
        ffmpeg.push_back(f);
        window.push_back(w);
        handOver.push_back(h);
        rss.push_back(r);
        pss.push_back(p);
    }
    print("ffmpeg -version, exec to exit", ffmpeg, "ms");
    print("window, exec to mapped", window, "ms");
    print("second start with a file, to exit", handOver, "ms");
    print("idle window RSS", rss, "MB");
    print("idle window PSS", pss, "MB");
    std::printf("window / ffmpeg %.2f, hand-over / ffmpeg %.2f\n", median(window) / median(ffmpeg),
                median(handOver) / median(ffmpeg));
    xcb_disconnect(x);
    return 0;
}
