#pragma once
// Lets the window handle its events during a long piece of work on the main thread (a
// junk-file search, a duplicate search, a registry scan): at most once per interval,
// which is often enough for a click or a Stop to be answered at once and seldom enough
// that asking the system for events costs little when the work offers to handle them
// tens of thousands of times a second. The first offer after restart() always handles
// them, so a Stop or a close that was waiting when the work started takes effect at once.

#include <QCoreApplication>
#include <QElapsedTimer>

namespace kx::app {

class EventThrottle
{
public:
    static constexpr qint64 IntervalMs = 10;

    // The next offer handles the events.
    void restart() { m_sinceEvents.invalidate(); }
    // True means the events are due: first offer since restart(), or the interval is over.
    bool due() const { return !m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= IntervalMs; }
    // Handles the waiting events and starts the next interval.
    void handleEvents()
    {
        QCoreApplication::processEvents();
        m_sinceEvents.start();
    }
    // True means the events were due and have been handled.
    bool handleEventsWhenDue()
    {
        if (!due())
            return false;
        handleEvents();
        return true;
    }

private:
    QElapsedTimer m_sinceEvents;
};

} // namespace kx::app
