#pragma once
// A check box of the Options dialog: named, with its help context, added at the end of
// its parent's layout, and its click handled by owner.

#include <QCheckBox>
#include <QLayout>
#include <QString>

namespace kx::settings {

template <typename Owner>
QCheckBox *addOptionBox(Owner *owner, QWidget *parent, const char *name, const QString &caption, int helpContext,
                        void (Owner::*handler)())
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setProperty("helpContext", helpContext);
    parent->layout()->addWidget(box);
    QObject::connect(box, &QCheckBox::clicked, owner, handler);
    return box;
}

} // namespace kx::settings
