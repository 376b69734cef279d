#pragma once
// The file properties dialog.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class TfrmFileProperties : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmFileProperties(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmFileProperties"));
    }
};
