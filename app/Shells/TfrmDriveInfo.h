#pragma once
// The drive information dialog.
// A named window that keeps the fields of the drive chosen last; its controls and
// behaviour come with its own component.

#include "DriveInfoFields.h"

#include <QDialog>

class TfrmDriveInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDriveInfo(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmDriveInfo"));
    }

    // Filled by the drive list whenever its selection settles on one drive.
    void setFields(const kx::scan::DriveInfoFields &fields)
    {
        m_fields = fields;
        setWindowTitle(fields.caption);
    }
    const kx::scan::DriveInfoFields &fields() const { return m_fields; }

private:
    kx::scan::DriveInfoFields m_fields;
};
