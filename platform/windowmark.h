#pragma once

#include <string>

namespace Platform {

// A file in the user's runtime folder that the holder of the application's
// bus name keeps locked for as long as it holds the name. A later start that
// finds it unheld knows, without the bus or the toolkit's libraries, that no
// window is there to take its files. Plain C++: the launcher has no Qt.
class WindowMark
{
public:
    // Takes the mark of `appId`; holds nothing when there is no runtime
    // folder or another process holds it.
    explicit WindowMark(const std::string &appId);
    ~WindowMark();
    WindowMark(const WindowMark &) = delete;
    WindowMark &operator=(const WindowMark &) = delete;

    bool isHeld() const { return m_fd >= 0; }

    // False only when no process holds the mark of `appId`; true when one
    // does, or when it cannot be told (then the bus is to be asked).
    static bool mayBeHeld(const std::string &appId);
    // $XDG_RUNTIME_DIR/<appId>.window; empty without an absolute runtime folder.
    static std::string path(const std::string &appId);

private:
    int m_fd = -1;
};

} // namespace Platform
