// The main window's junk-file scan: Scan and Stop, the report header, the command
// state around the search, and the counters it shows.

#include "TfrmMain.h"

#include "DateTimeText.h"
#include "FolderMask.h"
#include "JunkScanStatus.h"
#include "JunkSearch.h"
#include "SettingsStore.h"
#include "TDiskListView.h"
#include "TFileListView.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// First line of the report text that writeReportHeader puts in Memo1.
const QString ReportTitle = QStringLiteral("Kestrix 99 - Junk-file scan report");
// Number of '*' characters in the rule that closes the report header.
constexpr int ReportRuleLength = 71;

} // namespace

// The Scan button doubles as Stop: during a scan it only raises StopRequested, which the status
// object watches, and returns.
void TfrmMain::btnFind2Click()
{
    if (m_state.JunkScanRunning) {
        m_state.StopRequested = true;
        return;
    }
    runJunkSearch();
}

void TfrmMain::runJunkSearch()
{
    // An empty folder mask falls back to "\", the root of each selected drive.
    if (edtDirectory->text().isEmpty())
        edtDirectory->setText(QStringLiteral("\\"));
    writeReportHeader();
    m_state.JunkScanRunning = true;
    btnDelete->setVisible(true);
    btnSelectAll->setVisible(true);
    enterScanningState();
    FileListView1->clear();
    FileListView1->setToolTip(QString());

    // The three counter labels receive the status text by panel index through setStatusText.
    kx::app::JunkScanStatus status({s_lbl_size, s_lbl_found, s_lbl_scdirs},
                                   [this](int panel, const QString &text) { setStatusText(panel, text); },
                                   m_state.StopRequested);
    // Before the drive list is filled (a scan from "-autoscan"), the drives of the
    // environment still name the files of "-delete=".
    const kx::platform::DriveTable drives = DiskListView1->driveTable().drives().isEmpty()
        ? kx::platform::DriveTable::fromEnvironment()
        : DiskListView1->driveTable();
    kx::scan::JunkSearch search(*FileListView1, drives, status);
    // Shared by the normal path and the failure path, so the running flag is cleared and the final
    // counters are shown either way.
    const auto endScan = [&] {
        m_state.JunkScanRunning = false;
        status.show();
    };
    try {
        resetCounters();
        // Files already listed in DeleteFileList go into the list before the drives are searched.
        for (qsizetype n = 0; n < m_state.DeleteFileList.count(); ++n)
            search.AddFoundFile(m_state.DeleteFileList.at(n));
        FileListView1->sortPass();

        // Cleared here, right before searching, so a stop request left over from an earlier run
        // cannot end this one at once.
        m_state.StopRequested = false;
        // The normalized mask is written back, so the field shows the mask that was actually
        // searched.
        edtDirectory->setText(kx::scan::normalizeFolderMask(edtDirectory->text()));
        search.setRules(junkSearchRules());
        search.searchDrives(selectedDriveLetters(), edtDirectory->text(), activeMaskList().toStringList());
    } catch (...) {
        // The error handler takes over; the window is left idle, not scanning.
        endScan();
        // On failure the idle state depends on whether the list has any entries at all; the normal
        // path below asks the search for its own found count.
        leaveScanningState(FileListView1->count() > 0);
        // Rethrown after cleanup, so the error still reaches the application's error handler.
        throw;
    }
    endScan();
    if (m_settings.options().PlaySounds)
        sndPlay(QStringLiteral("Reminder.wav"));
    leaveScanningState(search.FoundFileCount() != 0);
    Printfoundfiles1->setEnabled(FileListView1->count() > 0);
}

void TfrmMain::writeReportHeader()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Builds three lines: the title, "Found files, when searching on..:" with the short date, ", "
    // and the short time appended directly, and a rule of 71 asterisks.
    Memo1->setPlainText(ReportTitle + u'\n' + QStringLiteral("Found files, when searching on..:")
                        + kx::formatShortDate(now.date()) + QStringLiteral(", ") + kx::formatShortTime(now.time())
                        + u'\n' + QString(ReportRuleLength, u'*'));
}

kx::scan::JunkSearchRules TfrmMain::junkSearchRules() const
{
    const kx::settings::Options &options = m_settings.options();
    kx::scan::JunkSearchRules rules;
    // The three ignore options are folded into one attribute mask that the search checks files
    // against.
    rules.IgnoreAttributeMask = kx::scan::JunkSearchRules::attributeMask(
        options.IgnoreReadOnlyFiles, options.IgnoreHiddenFiles, options.IgnoreSystemFiles);
    rules.IgnoreZeroLengthFiles = options.IgnoreZeroLengthFiles;
    // A pointer into m_state rather than a copy, so it stays valid only while the window lives.
    rules.IgnoreFileList = &m_state.IgnoreFileList;
    return rules;
}
