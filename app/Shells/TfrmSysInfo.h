#pragma once
// The system information dialog.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class TfrmSysInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSysInfo(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmSysInfo"));
    }
};
