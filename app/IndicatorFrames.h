#pragma once
// The frames of the program's animations, drawn in code: the header's scan indicator
// while searching (6 frames) and while archiving to a ZIP backup (16 frames), 48 x 48 on
// black like the idle frame, and the tray icon, still and animated (6 icons, 32 x 32).

#include <QList>
#include <QPixmap>

namespace kx::app {

// The magnifying glass circling over the disk platter, one step per frame.
QList<QPixmap> searchingIndicatorFrames();
// A file dropping into a box whose zip closes, one step per frame.
QList<QPixmap> archivingIndicatorFrames();

// The tray icon: the platter with the glass resting on it, on a clear background.
QPixmap trayStillIcon();
// The tray icon while a scan runs: the glass circling, as in the header.
QList<QPixmap> trayAnimationIcons();

} // namespace kx::app
