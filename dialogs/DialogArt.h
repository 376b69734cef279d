#pragma once
// The pictures of the small windows (error report, about box, splash, credits and
// information), drawn by the program itself.

#include <QPixmap>

namespace kx::dialogs::art {

// The product's 32 x 32 icon: a stylised disk with a sweep.
QPixmap productIcon();
// The error report's side strip (122 x 262): a deep blue gradient with a rule.
QPixmap feedbackSidePicture();
enum class Glyph { Ok, Credits, Bug, Computer };
// A 16 x 16 picture for the about box's buttons.
QPixmap glyph(Glyph kind);
// The background of the about box and the splash window (410 x 250).
QPixmap backgroundPicture();

} // namespace kx::dialogs::art
