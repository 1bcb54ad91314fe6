/*
 * Turns POSIX signals into calls on the Qt event loop using a self-pipe. Each signal handler
 * writes one byte to a non-blocking pipe. A QSocketNotifier on the read end then drains the pipe
 * and calls the stored handler outside signal context. onInterrupt and onPauseSignals each keep
 * their own pipe in file-level state, which is why each is installed only once. Their notifiers
 * are parented to the QCoreApplication, so one must exist first. The other functions are plain
 * queries on standard error and the SIGPIPE setting.
 */
#include "platform/terminal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Platform {

namespace {
// Written by signalHandler and drained by the notifier that onInterrupt creates; both ends stay -1
// until pipe2 succeeds.
int wakePipe[2] = {-1, -1};

// Kept apart from wakePipe so that a stop or continue is never read as an interrupt.
int pausePipe[2] = {-1, -1};

// The byte's value is ignored; only its arrival wakes the loop. If the pipe is full the write just
// fails, and one unread byte is already enough to fire the notifier.
void signalHandler(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here.
    [[maybe_unused]] auto written = ::write(wakePipe[1], &byte, 1);
}

void pauseSignalHandler(int signal)
{
    // 'T' marks a stop request and 'C' a continue, so the reader can tell which signal came last.
    const char byte = signal == SIGTSTP ? 'T' : 'C';
    [[maybe_unused]] auto written = ::write(pausePipe[1], &byte, 1);
}
} // namespace

bool stderrIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

int stderrColumns()
{
    struct winsize size = {};
    // Fails when standard error is not a terminal, for example when it is redirected to a file,
    // which gives 0.
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col;
}

void ignoreBrokenPipe()
{
    ::signal(SIGPIPE, SIG_IGN);
}

void onInterrupt(std::function<void()> handler)
{
    // If this fails nothing is installed, so the three signals keep their default actions.
    if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier =
        new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [handler = std::move(handler)] {
                         char buffer[16];
                         // Drains every pending byte so that signals arriving together cause a
                         // single handler call and leave no stale byte to fire the notifier again.
                         while (::read(wakePipe[0], buffer, sizeof buffer) > 0) {
                         }
                         handler();
                     });
    struct sigaction action = {};
    action.sa_handler = signalHandler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // A closed terminal must stop the run as cleanly as Ctrl-C.
    ::sigaction(SIGHUP, &action, nullptr);
}

void onPauseSignals(std::function<void(bool paused)> handler)
{
    if (::pipe2(pausePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier =
        new QSocketNotifier(pausePipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [handler = std::move(handler)] {
                         char buffer[16];
                         qsizetype count = 0;
                         char last = 0;
                         // Only the last byte counts: the bytes "TC" read together end in 'C', so
                         // the handler gets false and no stop follows.
                         while ((count = ::read(pausePipe[0], buffer, sizeof buffer)) > 0)
                             last = buffer[count - 1];
                         // A wake-up with nothing read calls nothing.
                         if (last == 0)
                             return;
                         // Catching SIGTSTP replaces its default stop, so after handler(true) the
                         // process stops itself with SIGSTOP, which cannot be caught. The later
                         // SIGCONT then arrives through this same pipe as 'C'.
                         const bool pause = last == 'T';
                         handler(pause);
                         // The shell waits for the stop to give the terminal back.
                         if (pause)
                             ::kill(::getpid(), SIGSTOP);
                     });
    struct sigaction action = {};
    action.sa_handler = pauseSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTSTP, &action, nullptr);
    ::sigaction(SIGCONT, &action, nullptr);
}

} // namespace Platform
