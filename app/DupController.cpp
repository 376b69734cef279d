/*
 * Runs the main window's duplicate-file mode. createSearch() connects a DuplicateWindowHost to the
 * mode's widgets and builds the DuplicateSearch on the list view's model. That search must exist
 * before searchOrStop() or offerSavedLists() is called, since neither checks for it, while
 * stopSearch(), saveLists() and countListedDuplicates() do check. Entering the mode clears the
 * list, switches it to grouped display and starts a one-second single-shot timer that offers to
 * reload the saved skip and duplicate lists, from the files named by setListFolder(). The texts
 * for the search are read again with texts() on every call.
 */
#include "DupController.h"

#include "CounterLabels.h"
#include "DuplicateOptions.h"
#include "DuplicateSearch.h"
#include "DuplicateTexts.h"
#include "DuplicateWindowHost.h"
#include "FileListModel.h"
#include "IndicatorAnimation.h"
#include "MainCommands.h"
#include "MessageBoxes.h"
#include "Options.h"
#include "SavedDuplicateList.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "UiTextTable.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>

using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace kx::app {

DupController::DupController(const Widgets &widgets, settings::Options &options, MainCommands &commands,
                             QObject *parent)
    : ModeController(parent), m_widgets(widgets), m_options(options), m_commands(commands)
{
    // Parented to the controller, so the timer is freed with it.
    m_offerTimer = new QTimer(this);
    m_offerTimer->setObjectName(QStringLiteral("Timer2"));
    m_offerTimer->setSingleShot(true);
    // Fires one second after enter() starts it, so the offer is made outside enter() itself.
    m_offerTimer->setInterval(1000);
    connect(m_offerTimer, &QTimer::timeout, this, &DupController::offerSavedLists);
}

// The search goes before the host it reports to.
DupController::~DupController()
{
    // The search is parented to this object, so otherwise it would be deleted only in the QObject
    // base destructor, after m_host has already been destroyed as a member.
    delete m_duplicates;
}

void DupController::createSearch()
{
    DuplicateWindowHost::Widgets widgets;
    widgets.counters = m_widgets.counters;
    widgets.progress = m_widgets.Progress_bar;
    widgets.searchButton = m_widgets.btnSearch;
    widgets.fileMask = m_widgets.edtFileMask;
    widgets.rootDir = m_widgets.edtRootDir;
    widgets.skipFolder = m_widgets.edtSkipFolder;
    widgets.list = m_widgets.FileListView1;
    DuplicateWindowHost::Actions actions;
    actions.setStatusText = [this](int panel, const QString &text) { emit statusTextChanged(panel, text); };
    actions.animate = [this](bool searching) {
        // The phase drives CommandState, so list commands and mode switches are disabled while the
        // search runs.
        m_commands.setPhase(searching ? Phase::Searching : Phase::Idle);
        emit animationChanged(searching ? indicator::Searching : indicator::Idle);
        emit trayAnimationChanged(searching);
    };
    actions.searchEndedSound = [this] {
        if (m_options.PlaySounds)
            emit soundRequested(QStringLiteral("Reminder.wav"));
    };
    m_host = std::make_unique<DuplicateWindowHost>(widgets, std::move(actions));
    // Created after the host, which it reports to, and working directly on the list view's model.
    m_duplicates = new duplicates::DuplicateSearch(*m_host, *m_widgets.FileListView1->model(), this);
}

duplicates::DuplicateTexts DupController::texts()
{
    duplicates::DuplicateTexts texts;
    texts.searching = uiText(UiTextKey::lng_dup_searching);
    texts.collectingFiles = uiText(UiTextKey::lng_dup_scanfold);
    texts.readingMasterDrive = uiText(UiTextKey::lng_dup_scanmaster);
    texts.matchingMasterDrive = uiText(UiTextKey::lng_dup_scanfilter);
    texts.preparingComparison = uiText(UiTextKey::lng_dup_comparing3);
    texts.savedListLoaded = uiText(UiTextKey::lng_dup_readfromfile);
    texts.skipping = uiText(UiTextKey::lng_dup_skipping);
    texts.comparingEqualSizes = uiText(UiTextKey::lng_dup_comparing2);
    texts.comparingCount = uiText(UiTextKey::lng_dup_comparing);
    texts.comparingName = uiText(UiTextKey::lng_dup_comparing4);
    texts.noDuplicatesFound = uiText(UiTextKey::lng_dup_scancomplete);
    texts.scanInterrupted = uiText(UiTextKey::lng_dup_scaninterrupt);
    texts.comparisonInterrupted = uiText(UiTextKey::lng_dup_compareinterrupt);
    texts.duplicatesFound = uiText(UiTextKey::lng_dup_dupfound);
    texts.sizeLabel = uiText(UiTextKey::lng_dup_bytes);
    texts.filesLabel = uiText(UiTextKey::lng_lbl_files);
    texts.rootAlreadyIncluded = uiText(UiTextKey::lng_dup_included);
    texts.rootRemoved = uiText(UiTextKey::lng_dup_included2);
    texts.savedOn = uiText(UiTextKey::lng_dup_str03);
    texts.loadingEmptiesList = uiText(UiTextKey::lng_dup_str05);
    texts.andReadsItBack = uiText(UiTextKey::lng_dup_str06);
    texts.loadNowQuestion = uiText(UiTextKey::lng_dup_str07);
    return texts;
}

void DupController::setListFolder(const QString &folder)
{
    // The folder is joined without a separator, so it must end in one: "/home/u/sys/" gives
    // "/home/u/sys/Saved.kdl".
    m_savedListFile = folder + QStringLiteral("Saved.kdl");
    m_skipListFile = folder + QStringLiteral("Skip.kdl");
    m_newListFile = folder + QStringLiteral("New.kdl");
}

void DupController::enter()
{
    m_widgets.counters->reset();
    m_widgets.FileListView1->clear();
    m_widgets.FileListView1->model()->setShowsGroups(true);
    m_commands.offerSelectAll(false);
    m_widgets.dup_panel->show();
    m_offerTimer->start();
}

void DupController::leave()
{
    m_widgets.FileListView1->model()->setShowsGroups(false);
    m_widgets.dup_panel->hide();
}

void DupController::searchOrStop()
{
    // The same button starts a search and stops a running one.
    if (m_duplicates->isBusy()) {
        m_duplicates->stop();
        return;
    }
    m_widgets.FileListView1->setToolTip(QString());
    const platform::DriveTable &listed = m_widgets.DiskListView1->driveTable();
    // When the drive list view has no drives, the drive table is taken from the environment
    // instead.
    m_duplicates->setDriveTable(listed.drives().isEmpty() ? platform::DriveTable::fromEnvironment() : listed);
    duplicates::DupFields fields;
    fields.find = m_widgets.edtFileMask->text();
    fields.in = m_widgets.edtRootDir->text();
    fields.skip = m_widgets.edtSkipFolder->text();
    m_duplicates->scanOrStop(fields, m_widgets.DiskListView1->GetSelectedDrives(),
                             duplicates::DuplicateOptions::from(m_options), texts());
}

void DupController::stopSearch()
{
    if (m_duplicates && m_duplicates->isBusy())
        m_duplicates->stop();
}

void DupController::rootDirChanged(const QString &text)
{
    // An emptied root field is set back to "\", the root folders.
    if (text.isEmpty())
        m_widgets.edtRootDir->setText(QStringLiteral("\\"));
}

// Only regular files are offered: a FIFO or device of that name is no list.
bool DupController::offerList(const QString &listFile, UiTextKey firstLine)
{
    using duplicates::SavedDuplicateList;
    const std::optional<QDateTime> time = SavedDuplicateList::listFileTime(listFile);
    // The && skips the question when no time is returned, that is, when there is no regular list
    // file to offer.
    return time
        && platform::MessageBoxes::question(SavedDuplicateList::offerTitle(),
                                            SavedDuplicateList::offerText(uiText(firstLine), *time, texts()))
        == platform::DialogButton::Yes;
}

void DupController::offerSavedLists()
{
    using duplicates::SavedDuplicateList;
    // Stopping also covers a direct call while the timer is still pending, so the offer is not
    // made twice.
    m_offerTimer->stop();

    // The skip list is offered first and the saved list second; each has its own question, and
    // accepting either one empties the list view.
    if (offerList(m_skipListFile, UiTextKey::lng_dup_str01)) {
        m_widgets.FileListView1->clear();
        SortedStringList &skipFiles = m_duplicates->collector().skipFileList();
        skipFiles.clear();
        // If the file cannot be read, the skip list stays empty after the clear.
        if (const std::optional<QStringList> lines = SavedDuplicateList::readLines(m_skipListFile))
            skipFiles.addAll(*lines);
    }

    if (offerList(m_savedListFile, UiTextKey::lng_dup_str02)) {
        m_widgets.FileListView1->clear();
        if (const std::optional<QStringList> lines = SavedDuplicateList::readLines(m_savedListFile)) {
            // A wait cursor is shown while the saved lines are loaded into the list and removed
            // once loading is done.
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_duplicates->loadSavedLines(*lines, texts());
            QGuiApplication::restoreOverrideCursor();
        }
    }

    // The drive list is refreshed and the first status panel cleared whatever the user answered.
    m_widgets.DiskListView1->RefreshDrives();
    emit statusTextChanged(0, QString());
}

void DupController::saveLists()
{
    using duplicates::SavedDuplicateList;
    // Can be called before createSearch(), and then there is nothing to save.
    if (!m_duplicates)
        return;
    // The sys folder is the user's own here: it is made when first needed.
    QDir().mkpath(QFileInfo(m_savedListFile).path());
    // Only the saved and new lists are written here; the skip list file is left as it is.
    SavedDuplicateList::writeLines(m_savedListFile, m_duplicates->savedLines());
    SavedDuplicateList::writeLines(m_newListFile, m_duplicates->newLines());
}

void DupController::countListedDuplicates()
{
    if (m_duplicates)
        m_duplicates->comparer().countListed(texts());
}

} // namespace kx::app
