/*
 * Carries out the main window's commands on the found-files list. Delete runs its steps in a fixed
 * order: the whole-group question may deselect rows, a plain delete is confirmed, then a
 * DeleteEngine runs. The engine's status and archiving callbacks become this object's signals. Its
 * outcome updates MainState, the ZIP-backup list and the counters. The delete-method combo follows
 * DeleteMethodState both ways: a combo choice goes to the state, and the state's methodChosen sets
 * the combo back. Selection changes send the selected count to MainCommands and put the first
 * selected caption in the list's tooltip.
 */
#include "FileCommandsController.h"

#include "CounterLabels.h"
#include "DeleteEngine.h"
#include "DeleteMethodState.h"
#include "IndicatorAnimation.h"
#include "MainCommands.h"
#include "MainState.h"
#include "MessageBoxes.h"
#include "SaveZipDialog.h"
#include "TFileListView.h"
#include "UiTextTable.h"
#include "UnattendedMessages.h"
#include "WholeGroupQuestion.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

using kx::settings::DeleteMethod;
using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace kx::app {

FileCommandsController::FileCommandsController(const Widgets &widgets, MainState &state, settings::Options &options,
                                               settings::DeleteMethodState &deleteMethod, MainCommands &commands,
                                               QObject *parent)
    : QObject(parent),
      m_widgets(widgets),
      m_state(state),
      m_options(options),
      m_deleteMethod(deleteMethod),
      m_commands(commands)
{
    // The combo is kept in step with a method chosen anywhere, not only from the combo itself.
    connect(&m_deleteMethod, &settings::DeleteMethodState::methodChosen, this, &FileCommandsController::showMethod);
}

void FileCommandsController::selectAll()
{
    m_widgets.FileListView1->selectAll();
    // The new selected count is passed to the commands straight after selecting.
    m_commands.setSelectedFiles(m_widgets.FileListView1->selectedCount());
}

void FileCommandsController::deleteSelected()
{
    TFileListView &list = *m_widgets.FileListView1;
    const std::optional<QSet<quint32>> everyCopyGroups = askAboutWholeGroups();
    // The checks short-circuit: the permanent-deletion question is asked only when the group
    // question has left something selected.
    if (!everyCopyGroups || !confirmPermanentDeletion())
        return;
    // Status panel 1 shows the engine's texts. Archiving switches the indicator to Archiving, and
    // its end switches it back to Idle.
    const deletion::DeleteFeedback feedback{
        [this](const QString &text) { emit statusTextChanged(1, text); },
        [this](bool archiving) { emit animationChanged(archiving ? indicator::Archiving : indicator::Idle); },
        uiText(UiTextKey::lng_lbl_prepdelete), uiText(UiTextKey::lng_lbl_delete)};
    deletion::DeleteEngine engine(*list.model(), *list.selectionModel(), m_options, feedback);
    engine.setArchiveNameAsker([this](const QString &hostFolder, const QString &proposedName) {
        return deletion::SaveZipDialog::ask(hostFolder, proposedName, m_widgets.dialogParent);
    });
    engine.setEveryCopyGroups(*everyCopyGroups);
    engine.setUnattended(m_state.AutoDelete);
    // This object lives until the method returns, so it spans the whole of engine.run(), with
    // AutoDelete as its flag.
    const deletion::UnattendedMessages unattended(m_state.AutoDelete);
    const deletion::DeleteOutcome outcome = engine.run();
    // True when the run kept any of the selected files.
    m_state.DeletionLeftFiles = !outcome.keptFiles.isEmpty();
    // The backup list is replaced only when this run archived files; otherwise the previous
    // backup's list stays shown.
    if (!outcome.archivedFiles.isEmpty()) {
        m_widgets.sel_files->clear();
        m_widgets.sel_files->addItems(outcome.archivedFiles);
    }
    if (outcome.recount)
        showCountersAfterDeletion(outcome.removedKB);
}

// Duplicates: a group that the selection would leave without a copy is asked about; the
// files of a group answered No are deselected. The groups confirmed, or nothing when
// nothing is left to delete.
std::optional<QSet<quint32>> FileCommandsController::askAboutWholeGroups()
{
    TFileListView &list = *m_widgets.FileListView1;
    const deletion::WholeGroupQuestion::Answers answers =
        deletion::WholeGroupQuestion::ask(*list.model(), list.selectedRows());
    // Rows answered No are deselected before the selection is counted, so a selection made up only
    // of such groups ends the delete.
    for (const int row : answers.rowsToKeep)
        list.setRowSelected(row, false);
    if (list.selectedCount() == 0)
        return std::nullopt;
    return answers.everyCopyGroups;
}

// A plain delete cannot be undone: the user confirms it first, unless nobody is there
// to ask ("-autodel").
bool FileCommandsController::confirmPermanentDeletion()
{
    // Only a plain delete in an attended run asks. Other methods and "-autodel" go ahead without a
    // question.
    if (m_state.AutoDelete || settings::deleteMethodOf(m_options) != DeleteMethod::Plain)
        return true;
    const scan::SelectionSummary selected = m_widgets.FileListView1->selectionSummary();
    // The question text gets two numbers: first the selected count, then the selected size in KB.
    const QString text = uiText(UiTextKey::lng_del_permanent)
                             .arg(QString::number(selected.count), QString::number(selected.kilobytes()));
    // No is the default button, so pressing Enter does not delete.
    return platform::MessageBoxes::question(QStringLiteral("Kestrix 99"), text,
                                            platform::DialogButton::Yes | platform::DialogButton::No,
                                            platform::DialogButton::No)
        == platform::DialogButton::Yes;
}

// The duplicate finder counts the duplicates left in its own way.
void FileCommandsController::showCountersAfterDeletion(qint64 removedKB)
{
    const int left = m_widgets.FileListView1->count();
    // In Dup mode the counting is left to whoever handles duplicatesRemoved.
    if (m_state.ScanMode == ScanMode::Dup) {
        emit duplicatesRemoved();
    } else {
        // Other modes subtract the removed KB and clamp at 0: 100 KB found with 120 KB removed
        // shows 0. An emptied list always shows 0 KB.
        const qint64 foundKB = std::max<qint64>(0, m_widgets.counters->counters().foundKB - removedKB);
        m_widgets.counters->showFound(left, left == 0 ? 0 : foundKB, uiText(UiTextKey::lng_lbl_files));
    }
    // Select All and Print are withdrawn only once the list is empty.
    if (left > 0)
        return;
    m_commands.offerSelectAll(false);
    m_commands.offerPrint(false);
}

void FileCommandsController::chooseDeleteMethod(int index)
{
    m_deleteMethod.chooseItem(index);
}

void FileCommandsController::showMethod(DeleteMethod method)
{
    // The blocker stops setCurrentIndex from emitting currentIndexChanged. The index is the enum's
    // value, so the combo's items must follow the DeleteMethod order.
    const QSignalBlocker blocker(m_widgets.del_combo);
    m_widgets.del_combo->setCurrentIndex(int(method));
}

// An emptied list (a new scan, a mode switch) has no selection to sum up.
void FileCommandsController::selectionChanged()
{
    TFileListView &list = *m_widgets.FileListView1;
    // An empty list writes no status text but still passes its selected count on.
    if (list.count() > 0)
        emit statusTextChanged(1, list.selectionSummaryText(uiText(UiTextKey::lng_lbl_selectedfiles)));
    followSelection();
}

void FileCommandsController::followSelection()
{
    TFileListView &list = *m_widgets.FileListView1;
    m_commands.setSelectedFiles(list.selectedCount());
    // The list's tooltip shows the caption of the first selected entry.
    list.setToolTip(list.firstSelectedCaption());
}

} // namespace kx::app
