#pragma once

#include <QObject>

#include <termios.h>

class QSocketNotifier;

namespace Platform {

// Single keys typed on a terminal (standard input by default), read as they
// are pressed, without Enter and without echo, while the program is in the
// terminal's foreground. Ctrl-C and Ctrl-Z still raise their signals. The
// terminal's own mode comes back on release(), on destruction and at exit,
// so that no path out of the program leaves the shell without echo.
class TerminalKeys : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminalKeys)
public:
    explicit TerminalKeys(int fd = 0, QObject *parent = nullptr);
    ~TerminalKeys() override;

    // Whether keys are read: the file is a terminal and the program holds it.
    bool isActive() const { return m_active; }
    // Gives the terminal back as it was (before the program stops).
    void release();
    // Reads keys again, when the program holds the terminal (after it goes on).
    void take();

signals:
    void keyPressed(char key);

private:
    void readKeys();

    const int m_fd;
    bool m_terminal = false;
    bool m_active = false;
    struct termios m_saved = {};
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace Platform
