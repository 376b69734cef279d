#pragma once
// The General tab of the Options dialog: the header picture under "Toolbar:" (the
// standard background or another picture file, with the picture dialog OpenPic) and
// the language list under "Default Language:", filled from the languages folder.
//
// The tab changes ToolIntUse, ToolExtPic and DefLanguage; the main window follows
// headerPictureChanged and languageChosen.

#include "Options.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QToolButton;

class GeneralOptionsTab : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralOptionsTab(kx::settings::Options &options, QWidget *parent = nullptr);

    // The folder whose *.nkl files the language list offers (host path); the
    // program's languages folder until set.
    void setLanguagesFolder(const QString &folder) { m_languagesFolder = folder; }
    // FormActivate: the language list afresh from the languages folder, sorted by name,
    // with the language in use as the current entry. Choosing nothing.
    void fillLanguageList();
    // The dialog's CheckToolbar: the tick and the header picture from ToolIntUse and
    // ToolExtPic; a picture that cannot be loaded brings the standard one back and says
    // so in the box.
    void CheckToolbar();
    // Flat scroll bars of the language list.
    void setFlatScrollBars(bool flat);

public slots:
    void applyTexts();
    void showValues();

    // Handlers: tback_int, tback_other, txtTback (double-click), SpeedButton5, lang_list.
    void tback_intClick();
    void tback_otherClick();
    void txtTbackDblClick();
    void SpeedButton5Click();
    void lang_listChange(QListWidgetItem *current);

signals:
    // The header shows picture; a null picture means the standard one.
    void headerPictureChanged(const QPixmap &picture);
    // DefLanguage became file (host path); its texts are to be loaded at once.
    void languageChosen(const QString &file);


private:
    void buildToolbarControls();
    void buildLanguageControls();
    void enablePictureControls();
    void useStandardPicture();
    // OpenPic: the chosen picture file, or an empty text when cancelled.
    QString askForPicture() const;

    kx::settings::Options &m_options;
    QString m_languagesFolder;
    bool LanguageListReady = false;

    QLabel *Label19 = nullptr;
    QRadioButton *tback_int = nullptr;
    QRadioButton *tback_other = nullptr;
    QLabel *Label20 = nullptr;
    QLineEdit *txtTback = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QLabel *Label1 = nullptr;
    QListWidget *lang_list = nullptr;
    QLabel *Label9 = nullptr;
};
