#pragma once
// The user's own header picture (ToolExtPic), read the same way at start-up and in the
// Options dialog: a picture is recognised by its content, whatever the file's
// extension says, so a picture accepted once is accepted at every start.

#include <QImage>
#include <QString>

namespace kx::settings {

// The picture in fileName, a host path or a DOS path ("D:\Pictures\top.jpg") looked up
// on its drive. A null image when nothing names a regular file there or the file holds
// no picture Qt can read.
QImage readHeaderPicture(const QString &fileName);

} // namespace kx::settings
