#pragma once
// Puts a CommandState on the main window's command buttons and their menu twins, the
// mode buttons and the drive list: the one place where they are enabled or disabled.

#include "CommandState.h"

#include <array>

class QAction;
class QToolButton;
class QWidget;

namespace kx::app {

class CommandStateView
{
public:
    struct Controls
    {
        QToolButton *btnFind = nullptr;
        QToolButton *btnSearch = nullptr;
        QToolButton *btnSelectAll = nullptr;
        QAction *mnu_SelectAll = nullptr;
        QToolButton *btnDelete = nullptr;
        QAction *mnu_Delete = nullptr;
        QAction *mnu_Prop = nullptr;
        QAction *Printfoundfiles1 = nullptr;
        QAction *Options1 = nullptr; // tools menu
        QAction *Options2 = nullptr; // tray menu
        std::array<QToolButton *, 3> modeButtons{}; // RxSpeedButton2 .. 4
        QWidget *DiskListView1 = nullptr;
        QAction *Diskinformation1 = nullptr; // the drive list's menu
        QToolButton *RxSpeedButton5 = nullptr; // registry Start
        QToolButton *RxSpeedButton6 = nullptr; // registry Stop
        QToolButton *RxSpeedButton7 = nullptr; // registry Clean
        QAction *mnu_RegRestore = nullptr;     // registry Restore..., tools menu
    };

    explicit CommandStateView(const Controls &controls) : m_controls(controls) {}

    void apply(const CommandState &state) const;

private:
    Controls m_controls;
};

} // namespace kx::app
