#pragma once
// A double-click on a widget that has no signal for it (a line edit), as a signal, so
// that it is connected to its handler like any other command.

#include <QObject>

class QWidget;

namespace kx::settings {

class DoubleClickSignal : public QObject
{
    Q_OBJECT
public:
    // Watches widget and lives as long as it does.
    explicit DoubleClickSignal(QWidget *widget);

signals:
    void doubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kx::settings
