#pragma once

#include <QtGlobal>

#include <functional>

// Remembers the last drop-down menu and when it closed, so that the click
// that closes an open menu does not open it again at once.
class DropDownMemory
{
public:
    using TickCount = std::function<quint32()>;
    explicit DropDownMemory(TickCount ticks = {});

    // False (and forgets) when this button and menu closed under 100 ms ago.
    bool shouldShow(const void *button, const void *menu);
    void remember(const void *button, const void *menu);

    // The program's one memory.
    static DropDownMemory &instance();

private:
    TickCount m_ticks;
    const void *m_button = nullptr;
    const void *m_menu = nullptr;
    quint32 m_closedAt = 0;
};
