#pragma once
// The drive information dialog.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class TfrmDriveInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDriveInfo(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmDriveInfo"));
    }
};
