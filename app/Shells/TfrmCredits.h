#pragma once
// The credits window of the about box.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class TfrmCredits : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCredits(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmCredits"));
    }
};
