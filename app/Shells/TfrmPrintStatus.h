#pragma once
// The small "Printing.." window shown while found files are printed.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class TfrmPrintStatus : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPrintStatus(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmPrintStatus"));
    }
};
