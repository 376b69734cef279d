#pragma once
// Finds a window's control by its object name; a missing control ends the test run
// with its name, since every later step would only fail less clearly.

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace kx::test {

template <typename Control>
Control *namedControl(const QObject &window, const QString &name)
{
    auto *found = window.findChild<Control *>(name);
    if (!found)
        qFatal("%s has no control %s", window.metaObject()->className(), qPrintable(name));
    return found;
}

} // namespace kx::test
