#pragma once
// The program's own pictures for the header strip of the main window, drawn in code:
// the standard background picture and the still frame of the scan indicator; and the
// user's own header picture, read from a file.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace kx::app {

// The standard header picture: a pale blue gradient with a fine pattern and the
// program's name at the right.
QPixmap standardHeaderPicture(QSize size);

// The scan indicator's idle frame: 48 x 48 on a black background.
QPixmap idleIndicatorFrame();

// The user's header picture: a JPEG, PNG or bitmap file, read in the format its
// extension names; a DOS path ("D:\Pictures\top.jpg") is looked up on its drive.
// A null pixmap when the file is missing, has another extension or does not hold a
// picture of that format.
QPixmap loadHeaderPicture(const QString &fileName);

} // namespace kx::app
