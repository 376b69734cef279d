#pragma once
// The drive information dialog: used space, free space and capacity of the drive the
// drive list chose last, with a gauge, and two tools for that drive (the disk checker
// and the defragmenter), started through their Linux counterparts. A tool without an
// installed counterpart is disabled, its hint saying so.

#include "DriveInfoFields.h"
#include "MaintenancePrograms.h"

#include "WindowTexts.h"

#include <QDialog>

#include <functional>

class GradientGauge;
class QGroupBox;
class QLabel;
class QPushButton;

class TfrmDriveInfo : public QDialog
{
    Q_OBJECT
public:
    // Starts a program; true when it started.
    using ProgramStarter = std::function<bool(const kx::platform::ProgramStart &)>;

    explicit TfrmDriveInfo(QWidget *parent = nullptr,
                           kx::platform::MaintenancePrograms programs = kx::platform::MaintenancePrograms::fromEnvironment());

    // Filled by the drive list whenever its selection settles on one drive.
    void setFields(const kx::scan::DriveInfoFields &fields);
    const kx::scan::DriveInfoFields &fields() const { return m_fields; }

    // Replaces the detached start of the tools (tests watch what would start).
    void setProgramStarter(ProgramStarter starter) { m_starter = std::move(starter); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::dialogs::WindowTexts m_texts;
    // Handlers
    void SpeedButton1Click();     // SpeedButton1 ("OK")
    void RxSpeedButton1Click();   // RxSpeedButton1 ("Run Scandisk")
    void RxSpeedButton2Click();   // RxSpeedButton2 ("Defrag Now")

    void buildFigures();
    void buildTools();
    void updateTools();
    void runTool(const QString &windowsName);

    kx::platform::MaintenancePrograms m_programs;
    kx::scan::DriveInfoFields m_fields;
    ProgramStarter m_starter;

    QLabel *uSpace = nullptr;
    QLabel *fSpace = nullptr;
    QLabel *capa = nullptr;
    GradientGauge *pie_prog = nullptr;
    QLabel *Label5 = nullptr;
    QGroupBox *grp1 = nullptr;
    QPushButton *RxSpeedButton1 = nullptr;
    QPushButton *RxSpeedButton2 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QLabel *lblVersion = nullptr;
};
