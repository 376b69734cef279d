#pragma once
// The about box: the version on the program's picture, and buttons for the credits,
// the page on reporting bugs and the system information.

#include "WindowTexts.h"

#include <QDialog>

class QLabel;
class QToolButton;
class TfrmCredits;
class TfrmInfo;

class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    static constexpr int HelpContext = 112;

    explicit TfrmAbout(QWidget *parent = nullptr);

    // The windows its buttons show, made after it (sysInfo may be null).
    void attachCompanions(TfrmCredits &credits, TfrmInfo &info, QDialog *sysInfo);
    // The caption, the full version in the top left corner, and the captions of the
    // "Bugs && Stuff" and "Credits" buttons; set before each showing.
    void prepare(const QString &caption, const QString &version, const QString &bugsCaption,
                 const QString &creditsCaption);

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::dialogs::WindowTexts m_texts;
    // Handlers
    void SpeedButton1Click(); // SpeedButton1 ("OK")
    void SpeedButton2Click(); // SpeedButton2 ("Credits")
    void SpeedButton3Click(); // SpeedButton3 ("Bugs && Stuff")
    void SpeedButton5Click(); // SpeedButton5 ("Systeminfo")

    void buildButtons();

    TfrmCredits *m_credits = nullptr;
    TfrmInfo *m_info = nullptr;
    QDialog *m_sysInfo = nullptr;

    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label25 = nullptr;
    QLabel *Label3 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
};
