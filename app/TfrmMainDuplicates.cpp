// The main window's duplicate finder: the Dup panel's Scan/Stop and In box, the offer
// of the saved lists on entering the Dup mode, and saving the list when the window is
// destroyed in the Dup mode.

#include "TfrmMain.h"

#include "DuplicateOptions.h"
#include "DuplicateSearch.h"
#include "DuplicateWindowHost.h"
#include "MessageBoxes.h"
#include "SavedDuplicateList.h"
#include "SettingsStore.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "UiTextTable.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

using kx::settings::UiTextKey;
using kx::settings::uiText;

void TfrmMain::createDuplicateWorkLists()
{
    // The host hands the search its labels, progress bar, input boxes and list, plus the callbacks
    // below.
    kx::app::DuplicateWindowHost::Widgets widgets;
    widgets.size = s_lbl_size;
    widgets.found = s_lbl_found;
    widgets.scannedFolders = s_lbl_scdirs;
    widgets.progress = Progress_bar;
    widgets.searchButton = btnSearch;
    widgets.fileMask = edtFileMask;
    widgets.rootDir = edtRootDir;
    widgets.skipFolder = edtSkipFolder;
    widgets.list = FileListView1;
    kx::app::DuplicateWindowHost::Actions actions;
    actions.setStatusText = [this](int panel, const QString &text) { setStatusText(panel, text); };
    // Animation kind 2 plays while searching and kind 1 when idle; the tray icon's animation
    // follows the same flag.
    actions.animate = [this](bool searching) {
        SetAVI(searching ? 2 : 1);
        setTrayAnimated(searching);
    };
    // The end-of-search sound plays only when PlaySounds is set.
    actions.searchEndedSound = [this] {
        if (m_settings.options().PlaySounds)
            sndPlay(QStringLiteral("Reminder.wav"));
    };
    m_duplicateHost = std::make_shared<kx::app::DuplicateWindowHost>(widgets, std::move(actions));
    // The search works directly on the found-files list's model.
    m_duplicates = new kx::duplicates::DuplicateSearch(*m_duplicateHost, *FileListView1->model(), this);

    connect(btnSearch, &QToolButton::clicked, this, &TfrmMain::btnSearchClick);
    connect(edtRootDir, &QLineEdit::textChanged, this, &TfrmMain::edtRootDirChange);
}

void TfrmMain::btnSearchClick()
{
    // The same button toggles: while a search is busy, a click stops it and starts nothing.
    if (m_duplicates->isBusy()) {
        m_duplicates->stop();
        return;
    }
    FileListView1->setToolTip(QString());
    const kx::platform::DriveTable &listed = DiskListView1->driveTable();
    // When the drive list holds no drives, the drive table is taken from the environment.
    m_duplicates->setDriveTable(listed.drives().isEmpty() ? kx::platform::DriveTable::fromEnvironment() : listed);
    kx::duplicates::DupFields fields;
    fields.find = edtFileMask->text();
    fields.in = edtRootDir->text();
    fields.skip = edtSkipFolder->text();
    m_duplicates->btnSearchClick(fields, selectedDriveLetters(),
                                 kx::duplicates::DuplicateOptions::from(m_settings.options()));
}

void TfrmMain::edtRootDirChange(const QString &text)
{
    // An empty In box becomes "\\". The setText fires textChanged again, but with non-empty text,
    // so the handler stops there.
    if (text.isEmpty())
        edtRootDir->setText(QStringLiteral("\\"));
}

void TfrmMain::Timer2Timer()
{
    using kx::duplicates::SavedDuplicateList;
    using kx::platform::DialogButton;
    // The timer is stopped first so the offers run only once.
    Timer2->stop();

    // Only regular files are offered: a FIFO or device of that name is no list.
    const std::optional<QDateTime> skipTime = SavedDuplicateList::listFileTime(m_skipListFile);
    // The skip list is offered first and the saved list second. Each is offered only when
    // listFileTime returns a time, and each Yes clears the found-files list.
    if (skipTime
        && kx::platform::MessageBoxes::question(SavedDuplicateList::offerTitle(),
                                                SavedDuplicateList::offerText(uiText(UiTextKey::lng_dup_str01),
                                                                              *skipTime))
            == DialogButton::Yes) {
        FileListView1->clear();
        kx::SortedStringList &skipFiles = m_duplicates->collector().skipFileList();
        // The skip list is emptied even when reading the file then fails.
        skipFiles.clear();
        if (const std::optional<QStringList> lines = SavedDuplicateList::readLines(m_skipListFile))
            skipFiles.addAll(*lines);
    }

    const std::optional<QDateTime> savedTime = SavedDuplicateList::listFileTime(m_savedListFile);
    if (savedTime
        && kx::platform::MessageBoxes::question(SavedDuplicateList::offerTitle(),
                                                SavedDuplicateList::offerText(uiText(UiTextKey::lng_dup_str02),
                                                                              *savedTime))
            == DialogButton::Yes) {
        FileListView1->clear();
        if (const std::optional<QStringList> lines = SavedDuplicateList::readLines(m_savedListFile)) {
            // A wait cursor stays up while the saved lines are loaded into the list.
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_duplicates->loadSavedLines(*lines);
            QGuiApplication::restoreOverrideCursor();
        }
    }

    // Whatever was chosen, the drives are refreshed and status panel 0 is cleared.
    DiskListView1->RefreshDrives();
    setStatusText(0, QString());
}

void TfrmMain::saveDuplicateLists()
{
    using kx::duplicates::SavedDuplicateList;
    // Nothing is written when the duplicate search was never created.
    if (!m_duplicates)
        return;
    // The sys folder is the user's own here: it is made when first needed.
    QDir().mkpath(QFileInfo(m_savedListFile).path());
    // The saved lines and the new lines go to two separate files.
    SavedDuplicateList::writeLines(m_savedListFile, m_duplicates->savedLines());
    SavedDuplicateList::writeLines(m_newListFile, m_duplicates->newLines());
}
