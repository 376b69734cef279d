#pragma once
// The Duplicates tab of the Options dialog: the group " Require: " with "Same date &&
// time", "Same name" and "Require same size", and the group " Advanced: " with "Treat
// floppy as master", "Skip SYSBCKUP folder", "Skip Desktop.ini folders" and "Skip
// zero-length files". Each box mirrors its option value; a change takes effect at once.

#include "Options.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;

class DuplicatesOptionsTab : public QWidget
{
    Q_OBJECT
public:
    explicit DuplicatesOptionsTab(kx::settings::Options &options, QWidget *parent = nullptr);

public slots:
    // Captions from the UI text table (the boxes without a text key keep theirs).
    void applyTexts();
    // The boxes from the option values.
    void showValues();

    void chkCheckFileTimestampClick();
    void chkCheckFilenameClick();
    void chkCheckFilesizeClick();
    void chkFloppyIsMasterClick();
    void chkSkipSysbckupClick();
    void chkSkipDesktopFoldersClick();
    void chkSkipEmptyFilesClick();

private:
    QCheckBox *addBox(QGroupBox *group, const char *name, const QString &caption, const QString &hint,
                      void (DuplicatesOptionsTab::*handler)());

    kx::settings::Options &m_options;
    QLabel *Label22 = nullptr;
    QGroupBox *grpRequire = nullptr;
    QGroupBox *grpAdvanced = nullptr;
    QCheckBox *chkCheckFileTimestamp = nullptr;
    QCheckBox *chkCheckFilename = nullptr;
    QCheckBox *chkCheckFilesize = nullptr;
    QCheckBox *chkFloppyIsMaster = nullptr;
    QCheckBox *chkSkipSysbckup = nullptr;
    QCheckBox *chkSkipDesktopFolders = nullptr;
    QCheckBox *chkSkipEmptyFiles = nullptr;
};
