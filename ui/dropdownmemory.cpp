/*
 * Holds one button and menu pair with the tick at which it was remembered. shouldShow() compares
 * the next click against that pair and time, and a test can pass in its own tick source.
 */
#include "ui/dropdownmemory.h"

#include <QDeadlineTimer>

DropDownMemory::DropDownMemory(TickCount ticks) : m_ticks(std::move(ticks))
{
    // Without a given source, ticks come from the monotonic clock in milliseconds, cut to 32 bits.
    if (!m_ticks)
        m_ticks = [] { return quint32(QDeadlineTimer::current().deadline()); };
}

DropDownMemory &DropDownMemory::instance()
{
    static DropDownMemory memory;
    return memory;
}

bool DropDownMemory::shouldShow(const void *button, const void *menu)
{
    // Unsigned 32-bit difference: right across the tick counter's wrap.
    if (button == m_button && menu == m_menu && quint32(m_ticks() - m_closedAt) < 100) {
        // Forgetting here means only the one closing click is swallowed; the next click on the
        // button opens the menu.
        m_button = nullptr;
        m_menu = nullptr;
        return false;
    }
    return true;
}

void DropDownMemory::remember(const void *button, const void *menu)
{
    m_closedAt = m_ticks();
    m_button = button;
    m_menu = menu;
}
