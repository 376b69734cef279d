#pragma once
// The directory picker "Select directory..": a TDirTree of every drive with "&OK" and
// "Cancel". One instance lives as long as the program, so the tree keeps its nodes and
// its selection from one use to the next.

#include "WindowTexts.h"

#include <QDialog>

#include <optional>

class QToolButton;
class TDirTree;

class TfrmDir : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDir(QWidget *parent = nullptr);

    TDirTree *tree() const { return DirTree1; }

    // Opens the picker at folder (a DOS folder; empty for no selection) and gives the
    // chosen folder as the disk spells it, with a trailing "\"; nothing when cancelled
    // or when OK was pressed with no folder selected.
    std::optional<QString> pick(const QString &folder);

public slots:
    // Handlers: RxSpeedButton1 (OK), RxSpeedButton2 (Cancel).
    void RxSpeedButton1Click();
    void RxSpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::dialogs::WindowTexts m_texts;
    TDirTree *DirTree1 = nullptr;
    QToolButton *RxSpeedButton1 = nullptr;
    QToolButton *RxSpeedButton2 = nullptr;
};
