#pragma once
// The registry deletion log window.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class TfrmLog : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLog(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmLog"));
    }
};
