#pragma once
// The directory picker.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class TfrmDir : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDir(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmDir"));
    }
};
