#pragma once
// The header's scan indicator: plays one of the three animations of
// kx::app::indicator (idle, searching, archiving) at one frame every 50 ms. Choosing a
// kind restarts the indicator at that animation's first frame.

#include "FrameAnimation.h"

#include <QObject>

namespace kx::app {

class HeaderAnimation : public QObject
{
    Q_OBJECT
public:
    explicit HeaderAnimation(QObject *parent = nullptr);

    // True means kind is one of the three kinds and now plays from its first frame;
    // any other value changes nothing.
    bool play(int kind);
    // The kind playing; 0 before the first play().
    int kind() const { return m_kind; }
    FrameAnimation &animation() { return m_animation; }

signals:
    void frameChanged(const QPixmap &frame);

private:
    FrameAnimation m_animation;
    int m_kind = 0;
};

} // namespace kx::app
