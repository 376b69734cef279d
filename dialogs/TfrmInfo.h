#pragma once
// The information window of the about box: the page on reporting bugs, with the
// address of the bug-report web page as a link.

#include "WindowTexts.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TUrlLbl;

class TfrmInfo : public QDialog
{
    Q_OBJECT
public:
    static const QString BugReportAddress;

    explicit TfrmInfo(QWidget *parent = nullptr);

    // Makes the bug page the one shown.
    void showBugPage();

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::dialogs::WindowTexts m_texts;
    // Handlers
    void btnOkClick(); // btnOk

    void buildBugPage();

    QFrame *panel_bug = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *Label19 = nullptr;
    QLabel *Label20 = nullptr;
    TUrlLbl *UrlLbl1 = nullptr;
    QPushButton *btnOk = nullptr;
};
