#pragma once
// The Options dialog.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class TfrmControlPanel : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmControlPanel(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmControlPanel"));
    }
};
