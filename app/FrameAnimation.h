#pragma once
// A list of frames shown one after another on a timer, from the first frame at each
// start; a list of one frame is shown still. The header's scan indicator and the tray
// icon each play one.

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QTimer>

#include <chrono>

namespace kx::app {

class FrameAnimation : public QObject
{
    Q_OBJECT
public:
    explicit FrameAnimation(std::chrono::milliseconds interval, QObject *parent = nullptr);

    // Stops the animation and takes new frames; the first is shown at the next start().
    void setFrames(QList<QPixmap> frames);
    int frameCount() const { return int(m_frames.size()); }

    // Shows the first frame and steps on every interval.
    void start();
    // Stops stepping; the frame shown stays.
    void stop();
    // True means the animation was started and not stopped since.
    bool isRunning() const { return m_running; }

    int currentIndex() const { return m_index; }
    QPixmap currentFrame() const;
    // Shows the next frame, the first after the last; the timer calls it.
    void advance();

signals:
    void frameChanged(const QPixmap &frame);

private:
    void show(int index);

    QTimer m_timer;
    QList<QPixmap> m_frames;
    int m_index = 0;
    bool m_running = false;
};

} // namespace kx::app
