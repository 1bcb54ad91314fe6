#include "platform/terminalkeys.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace Platform {

namespace {

// The mode to put back at exit, whichever way the program leaves.
struct termios savedAtExit = {};
int fdAtExit = -1;

void restoreAtExit()
{
    if (fdAtExit >= 0)
        ::tcsetattr(fdAtExit, TCSANOW, &savedAtExit);
}

// A program in the background must not touch the terminal's mode (that
// stops it) nor read from it. A terminal that is not the program's own has
// no foreground: it is always held.
bool holdsTerminal(int fd)
{
    const pid_t foreground = ::tcgetpgrp(fd);
    return foreground < 0 || foreground == ::getpgrp();
}

} // namespace

TerminalKeys::TerminalKeys(int fd, QObject *parent) : QObject(parent), m_fd(fd)
{
    m_terminal = ::isatty(fd) == 1 && ::tcgetattr(fd, &m_saved) == 0;
    if (!m_terminal)
        return;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminalKeys::readKeys);
    static bool registered = false;
    if (!std::exchange(registered, true))
        std::atexit(restoreAtExit);
    take();
}

TerminalKeys::~TerminalKeys()
{
    release();
}

void TerminalKeys::take()
{
    if (!m_terminal || m_active || !holdsTerminal(m_fd))
        return;
    struct termios keys = m_saved;
    keys.c_lflag &= ~tcflag_t(ICANON | ECHO);
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    if (::tcsetattr(m_fd, TCSANOW, &keys) != 0)
        return;
    savedAtExit = m_saved;
    fdAtExit = m_fd;
    m_active = true;
    m_notifier->setEnabled(true);
}

void TerminalKeys::release()
{
    if (!m_active)
        return;
    m_active = false;
    m_notifier->setEnabled(false);
    fdAtExit = -1;
    if (holdsTerminal(m_fd))
        ::tcsetattr(m_fd, TCSANOW, &m_saved);
}

void TerminalKeys::readKeys()
{
    char keys[32];
    const ssize_t count = ::read(m_fd, keys, sizeof keys);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (count <= 0) {
        // The terminal is gone: nothing more to read.
        release();
        return;
    }
    for (ssize_t i = 0; i < count; ++i)
        emit keyPressed(keys[i]);
}

} // namespace Platform
