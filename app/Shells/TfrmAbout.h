#pragma once
// The about box.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmAbout"));
    }
};
