/*
 * Queues logs so that while one box is open, nested calls only add to the queue, which the
 * outermost call then shows in order.
 */
#include "convert/run/errorboxqueue.h"

void ErrorBoxQueue::show(const QString &log, const Show &showBox)
{
    m_waiting << log;
    if (m_showing)
        return;
    m_showing = true;
    while (!m_waiting.isEmpty())
        showBox(m_waiting.takeFirst());
    m_showing = false;
}
