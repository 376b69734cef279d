#pragma once
// The delete-method part of the Options dialog's Files tab: the group " Delete using "
// with "Recycle bin", "Traditional delete" and "Zip Archive", the ZIP backup folder
// (txtZIPdir with its folder button) and "Delete files when zipped". Each control
// mirrors its option value and a change takes effect at once; the ZIP controls are
// enabled only while the ZIP backup is the method.
//
// The buttons are one view of DeleteMethodState (the main window's del_combo is the
// other): a click chooses the method there, and the buttons follow methodChosen.

#include "DeleteMethodState.h"
#include "FolderPicker.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

class DeleteOptionsGroup : public QWidget
{
    Q_OBJECT
public:
    using FolderPicker = kx::settings::FolderPicker;

    // Shows the method of deleteMethod, whose options must be options.
    DeleteOptionsGroup(kx::settings::Options &options, kx::settings::DeleteMethodState &deleteMethod,
                       QWidget *parent = nullptr);
    // With a delete-method state of its own over options.
    explicit DeleteOptionsGroup(kx::settings::Options &options, QWidget *parent = nullptr);

    // The folder picker of SpeedButton6; without one the button only takes the box's text.
    void setFolderPicker(FolderPicker picker) { m_folderPicker = std::move(picker); }

    // Item 0, 1 or 2 of the main window's combo: chooses the Recycle Bin, the plain
    // delete or the ZIP backup, as a click on that button does.
    void chooseDeleteMethod(int index);

public slots:
    // Texts from the UI text table.
    void applyTexts();
    // Controls from the option values; no option value changes.
    void showValues();

    void btnUseRecycleBinClick();
    void btnTraditionalDeleteClick();
    void btnUseZIPClick();
    void btnMoveToZIPClick();
    void txtZIPdirDblClick();
    void SpeedButton6Click();


private:
    void buildMethodGroup();
    void buildZipControls();
    void showMethod(kx::settings::DeleteMethod method);
    void enableZipControls();
    QRadioButton *methodButton(kx::settings::DeleteMethod method) const;

    kx::settings::Options &m_options;
    kx::settings::DeleteMethodState &m_deleteMethod;
    FolderPicker m_folderPicker;

    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *btnUseRecycleBin = nullptr;
    QRadioButton *btnTraditionalDelete = nullptr;
    QRadioButton *btnUseZIP = nullptr;
    QLabel *Label21 = nullptr;
    QLineEdit *txtZIPdir = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QCheckBox *btnMoveToZIP = nullptr;
};
