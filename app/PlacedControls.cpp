/*
 * Small factories that create a widget owned by its parent, give it an object name and place it at
 * absolute coordinates without any layout.
 */
#include "PlacedControls.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace kx::app {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &bounds)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    return label;
}

QLabel *makeCounter(QWidget *parent, const char *name, const QRect &bounds)
{
    // Counters start at "0", right-aligned so their digits line up as values grow.
    QLabel *counter = makeLabel(parent, name, QStringLiteral("0"), bounds);
    counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return counter;
}

QToolButton *makeButton(QWidget *parent, const char *name, const QString &text, const QRect &bounds)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setGeometry(bounds);
    // Text beside the icon keeps the caption visible once an icon is set.
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &text, const QRect &bounds)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(bounds);
    return edit;
}

QFrame *makePanel(QWidget *parent, const char *name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

// Takes the name as a QString, unlike the widget makers' const char*; the menu owns the new
// action.
QAction *addMenuEntry(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace kx::app
