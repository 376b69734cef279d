#pragma once
// Controls placed at fixed bounds, as the main window's regions place theirs: each
// gets its objectName, its design text and its bounds in the parent. Menu entries get
// their objectName and design text.

#include <QRect>
#include <QString>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;

namespace kx::app {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &bounds);
// A counter: "0", right-aligned.
QLabel *makeCounter(QWidget *parent, const char *name, const QRect &bounds);
// Text beside the icon.
QToolButton *makeButton(QWidget *parent, const char *name, const QString &text, const QRect &bounds);
QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &text, const QRect &bounds);
// A raised panel; its bounds come from the layout it goes into.
QFrame *makePanel(QWidget *parent, const char *name);
QAction *addMenuEntry(QMenu *menu, const QString &name, const QString &caption);

} // namespace kx::app
