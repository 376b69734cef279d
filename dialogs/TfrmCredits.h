#pragma once
// The credits window of the about box: the product team's roles scroll up through a
// black frame, from just below it, again and again while the window is shown.

#include "CreditsScroll.h"

#include "WindowTexts.h"

#include <QDialog>

class QFrame;
class QLabel;
class QTimer;
class QToolButton;

class TfrmCredits : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ScrollMs = 50;

    explicit TfrmCredits(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    kx::dialogs::WindowTexts m_texts;
    // Handlers
    void FormActivate();
    void Timer0Timer();         // Timer0
    void SpeedButton1Click();   // SpeedButton1 ("Close")

    void buildList();

    QLabel *Label1 = nullptr;
    QFrame *Panel2 = nullptr;
    QFrame *memo = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QTimer *Timer0 = nullptr;
    kx::dialogs::CreditsScroll m_scroll;
};
