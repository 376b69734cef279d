#pragma once
// The information window of the about box.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class TfrmInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmInfo"));
    }
};
