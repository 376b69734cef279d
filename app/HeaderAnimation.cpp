/*
 * Maps an indicator kind to its frames and hands them to one FrameAnimation stepping every 50 ms,
 * whose frameChanged is passed on unchanged as this object's own signal. play() builds the frames
 * before touching anything, so an unknown kind leaves the running animation and the stored kind as
 * they were.
 */
#include "HeaderAnimation.h"

#include "HeaderPicture.h"
#include "IndicatorAnimation.h"
#include "IndicatorFrames.h"

#include <chrono>

namespace kx::app {

namespace {

using namespace std::chrono_literals;

// Idle gives a list of one frame, which FrameAnimation shows still; an unknown kind gives an empty
// list, which play() refuses.
QList<QPixmap> framesOf(int kind)
{
    switch (kind) {
    case indicator::Idle:
        return {idleIndicatorFrame()};
    case indicator::Searching:
        return searchingIndicatorFrames();
    case indicator::Archiving:
        return archivingIndicatorFrames();
    default:
        return {};
    }
}

} // namespace

HeaderAnimation::HeaderAnimation(QObject *parent) : QObject(parent), m_animation(50ms)
{
    connect(&m_animation, &FrameAnimation::frameChanged, this, &HeaderAnimation::frameChanged);
}

bool HeaderAnimation::play(int kind)
{
    QList<QPixmap> frames = framesOf(kind);
    if (frames.isEmpty())
        return false;
    m_animation.setFrames(std::move(frames));
    m_kind = kind;
    m_animation.start();
    return true;
}

} // namespace kx::app
