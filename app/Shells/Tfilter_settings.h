#pragma once
// The filter settings dialog.
// An empty named window for now: its controls and behaviour come with its own component.

#include <QDialog>

class Tfilter_settings : public QDialog
{
    Q_OBJECT
public:
    explicit Tfilter_settings(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("filter_settings"));
    }
};
