#pragma once
// The program's own pictures for the header strip of the main window, drawn in code:
// the standard background picture and the still frame of the scan indicator.

#include <QPixmap>
#include <QSize>

namespace kx::app {

// The standard header picture: a pale blue gradient with a fine pattern and the
// program's name at the right.
QPixmap standardHeaderPicture(QSize size);

// The scan indicator's idle frame: 48 x 48 on a black background.
QPixmap idleIndicatorFrame();

} // namespace kx::app
