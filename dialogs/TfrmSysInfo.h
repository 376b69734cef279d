#pragma once
// The system information dialog: the operating system, memory, processor and display
// facts, filled once when the dialog is made and never refreshed.

#include "WindowTexts.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TSysInfoComp;

namespace kx::platform {
class Registry;
}

class TfrmSysInfo : public QDialog
{
    Q_OBJECT
public:
    // Reads the registry the cleaner works on and this machine's records.
    explicit TfrmSysInfo(QWidget *parent = nullptr);
    // Reads the given registry and records (tests and the bench).
    TfrmSysInfo(kx::platform::Registry &registry, const TSysInfoComp &info, QWidget *parent = nullptr);

    // Every shown fact by the caption of its line ("OS", "Version", "Product ID", ...).
    QList<QPair<QString, QString>> facts() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::dialogs::WindowTexts m_texts;
    // Handlers
    void btnExitClick(); // btnExit

    void build();
    void FormCreate(kx::platform::Registry &registry, const TSysInfoComp &info);
    QWidget *groupHeading(kx::settings::UiTextKey key);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label15 = nullptr;
    QPushButton *btnExit = nullptr;
};
