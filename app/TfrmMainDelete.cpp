// The main window's Delete command and its delete-method combo: the delete engine
// removes the selected entries' files, then the counters and the command state follow.
// The deletion of "-autodel" runs without a user: its messages go to standard error.

#include "TfrmMain.h"

#include "DeleteEngine.h"
#include "DeleteMethod.h"
#include "DeleteOptionsGroup.h"
#include "SettingsStore.h"
#include "TFileListView.h"
#include "TfrmControlPanel.h"
#include "UnattendedMessages.h"
#include "UiTextTable.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace {

constexpr int IdleAnimation = 1;
constexpr int ArchiveAnimation = 3;

// The running total the size counter shows ("1234 KB"); 0 when it shows none.
qint64 shownKB(const QLabel *sizeCounter)
{
    const QString text = sizeCounter->text();
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    return text.left(digits).toLongLong();
}

DeleteOptionsGroup *deleteOptionsOf(TfrmControlPanel *controlPanel)
{
    return controlPanel ? controlPanel->findChild<DeleteOptionsGroup *>() : nullptr;
}

} // namespace

void TfrmMain::btnDelete2Click()
{
    const kx::deletion::DeleteFeedback feedback{
        [this](const QString &text) { setStatusText(1, text); },
        [this](bool archiving) { SetAVI(archiving ? ArchiveAnimation : IdleAnimation); }};
    kx::deletion::DeleteEngine engine(*FileListView1, m_settings.options(), feedback);
    engine.setDialogParent(this);
    const kx::deletion::UnattendedMessages unattended(m_state.AutoDelete);
    const kx::deletion::DeleteOutcome outcome = engine.run();
    m_state.DeletionLeftFiles = !outcome.keptFiles.isEmpty();
    if (!outcome.archivedFiles.isEmpty()) {
        sel_files->clear();
        sel_files->addItems(outcome.archivedFiles);
    }
    if (outcome.recount)
        showCountersAfterDeletion(outcome.removedKB);
}

void TfrmMain::showCountersAfterDeletion(qint64 removedKB)
{
    const qint64 foundKB = std::max<qint64>(0, shownKB(s_lbl_size) - removedKB);
    const int left = FileListView1->count();
    s_lbl_found->setText(QString::number(left) + u' ' + uiText(UiTextKey::lng_lbl_files));
    s_lbl_size->setText(QString::number(left == 0 ? 0 : foundKB) + QStringLiteral(" KB"));
    if (left > 0)
        return;
    btnDelete->setEnabled(false);
    btnSelectAll->setEnabled(false);
    for (QAction *entry : {mnu_Delete, mnu_SelectAll, Printfoundfiles1})
        entry->setEnabled(false);
}

void TfrmMain::del_comboChange(int index)
{
    if (DeleteOptionsGroup *deleteOptions = deleteOptionsOf(m_controlPanel)) {
        deleteOptions->chooseDeleteMethod(index);
        return;
    }
    kx::deletion::setDeleteMethod(m_settings.options(), static_cast<kx::deletion::DeleteMethod>(index));
}

// The Options dialog's delete buttons and del_combo show the same method.
void TfrmMain::connectDeleteOptions()
{
    DeleteOptionsGroup *deleteOptions = deleteOptionsOf(m_controlPanel);
    if (!deleteOptions)
        return;
    connect(deleteOptions, &DeleteOptionsGroup::deleteMethodShown, this, [this](int index) {
        const QSignalBlocker blocker(del_combo);
        del_combo->setCurrentIndex(index);
    });
}
