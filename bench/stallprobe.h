#pragma once

// How long the event loop was held: a 1 ms timer records the largest gap
// between its ticks, as wall time and as the UI thread's own CPU time (which
// a busy shared machine does not inflate), and when the largest gap ended.
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>

class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_clock.start();
        m_last = 0;
        m_lastCpu = threadCpuNs();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }

    double elapsedMs() const { return m_clock.nsecsElapsed() / 1e6; }
    double worstMs() const { return m_worst / 1e6; }
    double worstCpuMs() const { return m_worstCpu / 1e6; }
    double worstAtMs() const { return m_worstAt / 1e6; }
    qint64 ticks() const { return m_ticks; }

private:
    static qint64 threadCpuNs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }

    void tick()
    {
        ++m_ticks;
        const qint64 now = m_clock.nsecsElapsed();
        if (now - m_last > m_worst) {
            m_worst = now - m_last;
            m_worstAt = now;
        }
        m_last = now;
        const qint64 cpu = threadCpuNs();
        m_worstCpu = std::max(m_worstCpu, cpu - m_lastCpu);
        m_lastCpu = cpu;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0, m_worst = 0, m_worstAt = 0, m_lastCpu = 0, m_worstCpu = 0, m_ticks = 0;
};
