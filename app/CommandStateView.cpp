/*
 * Copies each flag of a CommandState onto the main window's controls, giving a button and its menu
 * twin the same enabled state. Every pointer in Controls is dereferenced, so all of them must be
 * set before apply() is called.
 */
#include "CommandStateView.h"

#include <QAction>
#include <QToolButton>

namespace kx::app {

void CommandStateView::apply(const CommandState &state) const
{
    const Controls &c = m_controls;
    c.btnFind->setEnabled(state.scan);
    c.btnSearch->setEnabled(state.duplicateScan);
    c.btnSelectAll->setEnabled(state.selectAll);
    c.mnu_SelectAll->setEnabled(state.selectAll);
    c.btnDelete->setEnabled(state.deleteFiles);
    c.mnu_Delete->setEnabled(state.deleteFiles);
    c.mnu_Prop->setEnabled(state.properties);
    c.Printfoundfiles1->setEnabled(state.print);
    c.Options1->setEnabled(state.options);
    c.Options2->setEnabled(state.options);
    for (QToolButton *modeButton : c.modeButtons)
        modeButton->setEnabled(state.modeButtons);
    c.DiskListView1->setEnabled(state.driveList);
    c.Diskinformation1->setEnabled(state.diskInformation);
    c.RxSpeedButton5->setEnabled(state.registryStart);
    c.RxSpeedButton6->setEnabled(state.registryStop);
    c.RxSpeedButton7->setEnabled(state.registryClean);
    c.mnu_RegRestore->setEnabled(state.registryRestore);
    // Only the buttons are hidden by mode: the Select All and Delete menu actions stay visible and
    // are only enabled or disabled.
    c.btnFind->setVisible(state.showScan);
    c.btnSearch->setVisible(state.showDuplicateScan);
    c.btnSelectAll->setVisible(state.showFileCommands);
    c.btnDelete->setVisible(state.showFileCommands);
    // The registry Restore action is hidden and shown together with the three registry buttons.
    for (QToolButton *button : {c.RxSpeedButton5, c.RxSpeedButton6, c.RxSpeedButton7})
        button->setVisible(state.showRegistryCommands);
    c.mnu_RegRestore->setVisible(state.showRegistryCommands);
}

} // namespace kx::app
