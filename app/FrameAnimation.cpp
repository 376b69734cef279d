/*
 * Cycles a list of pixmaps on a timer, emitting frameChanged for each frame shown. start shows
 * frame 0 at once, and advance wraps round to the first frame after the last.
 */
#include "FrameAnimation.h"

namespace kx::app {

FrameAnimation::FrameAnimation(std::chrono::milliseconds interval, QObject *parent) : QObject(parent)
{
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &FrameAnimation::advance);
}

void FrameAnimation::setFrames(QList<QPixmap> frames)
{
    // The timer is stopped before the frames are replaced, and the index goes back to 0.
    stop();
    m_frames = std::move(frames);
    m_index = 0;
}

void FrameAnimation::start()
{
    m_running = true;
    show(0);
    // One frame needs no timer: it would only show the same picture again.
    if (m_frames.size() > 1)
        m_timer.start();
}

void FrameAnimation::stop()
{
    m_running = false;
    m_timer.stop();
}

QPixmap FrameAnimation::currentFrame() const
{
    // With no frames this gives a null pixmap.
    return m_frames.isEmpty() ? QPixmap() : m_frames.at(m_index);
}

void FrameAnimation::advance()
{
    // With 3 frames and index 2, the next frame is (2 + 1) % 3 = 0.
    if (!m_frames.isEmpty())
        show((m_index + 1) % int(m_frames.size()));
}

void FrameAnimation::show(int index)
{
    if (m_frames.isEmpty())
        return;
    m_index = index;
    emit frameChanged(m_frames.at(index));
}

} // namespace kx::app
