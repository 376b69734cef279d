#pragma once
// The Registry tab of the Options dialog: "Backup Keys / Values", the folder that
// holds the backup files (txtRegBackDir with its folder button) and the deep scan.
// The boxes mirror Backup and DeepScan at once; the folder is taken after the folder button and when the dialog
// closes, with a trailing "\".

#include "FolderPicker.h"
#include "Options.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

class RegistryOptionsTab : public QWidget
{
    Q_OBJECT
public:
    explicit RegistryOptionsTab(kx::settings::Options &options, QWidget *parent = nullptr);

    // The picker of SpeedButton1; without one the button only takes the box's text.
    void setFolderPicker(kx::settings::FolderPicker picker) { m_folderPicker = std::move(picker); }

    // BackupDir := the box's text with a trailing "\" ("/" for a host path); an empty
    // box stays empty, as a lone "\" would name the root of whatever drive is current.
    void storeBackupDir();

protected:
    // A click on the deep scan box's caption clicks the box.
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void applyTexts();
    void showValues();

    // Handlers: chkRegBackup, chkRegDeepScan, SpeedButton1.
    void chkRegBackupClick();
    void chkRegDeepScanClick();
    void SpeedButton1Click();

private:
    kx::settings::Options &m_options;
    kx::settings::FolderPicker m_folderPicker;
    QLabel *lblRegistry = nullptr;
    QCheckBox *chkRegBackup = nullptr;
    QLabel *lblRegBack = nullptr;
    QLineEdit *txtRegBackDir = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QCheckBox *chkRegDeepScan = nullptr;
    QLabel *lblRegDeepScan = nullptr; // the box's caption, wrapped: it is long
};
