#pragma once
// The error report window.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class TfrmRuntimeError : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRuntimeError(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmRuntimeError"));
    }
};
