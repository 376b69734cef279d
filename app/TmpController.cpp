/*
 * Runs the Tmp mode's junk-file scan. scanOrStop either flags a running scan to stop or starts
 * runJunkSearch, which writes the report header, switches the window to its scanning looks, fills
 * the found-files list through scan::JunkSearch and then returns the window to idle. MainState,
 * Options, FilterState and MainCommands are held by reference, not owned, and must outlive the
 * controller. Status texts, sounds, the indicator and the tray animation go out as signals for the
 * window to show. m_state.StopRequested is both set by scanOrStop and handed to JunkScanStatus
 * during a search.
 */
#include "TmpController.h"

#include "ButtonGlyphs.h"
#include "CounterLabels.h"
#include "DateTimeText.h"
#include "FilterState.h"
#include "FolderMask.h"
#include "IndicatorAnimation.h"
#include "JunkScanStatus.h"
#include "JunkSearch.h"
#include "MainCommands.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "UiTextTable.h"
#include "WidgetHints.h"

#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace kx::app {

namespace {

const QString ReportTitle = QStringLiteral("Kestrix 99 - Junk-file scan report");
constexpr int ReportRuleLength = 71;

} // namespace

TmpController::TmpController(const Widgets &widgets, MainState &state, settings::Options &options,
                             settings::FilterState &filters, MainCommands &commands, QObject *parent)
    : ModeController(parent),
      m_widgets(widgets),
      m_state(state),
      m_options(options),
      m_filters(filters),
      m_commands(commands)
{
}

void TmpController::scanOrStop()
{
    if (m_commands.junkScanRunning()) {
        // Only the flag is set here; the running search has to notice it, and the next search
        // clears it again before searching the drives.
        m_state.StopRequested = true;
        return;
    }
    runJunkSearch();
}

void TmpController::enter()
{
    m_widgets.counters->reset();
    m_widgets.FileListView1->clear();
    // Nothing is listed to select: the list was just emptied.
    m_commands.offerSelectAll(false);
}

void TmpController::folderMaskChanged(const QString &text)
{
    if (text.isEmpty())
        m_widgets.edtDirectory->setText(QStringLiteral("\\"));
}

void TmpController::runJunkSearch()
{
    TFileListView &list = *m_widgets.FileListView1;
    QLineEdit &folderMask = *m_widgets.edtDirectory;
    if (folderMask.text().isEmpty())
        folderMask.setText(QStringLiteral("\\"));
    writeReportHeader();
    enterScanningState();
    list.clear();
    list.setToolTip(QString());

    JunkScanStatus status(*m_widgets.counters,
                          [this](int panel, const QString &text) { emit statusTextChanged(panel, text); },
                          m_state.StopRequested);
    // Before the drive list is filled (a scan from "-autoscan"), the drives of the
    // environment still name the files of "-delete=".
    const TDiskListView &driveList = *m_widgets.DiskListView1;
    const platform::DriveTable drives = driveList.driveTable().drives().isEmpty()
        ? platform::DriveTable::fromEnvironment()
        : driveList.driveTable();
    scan::JunkSearch search(*list.model(), drives, status);
    // status is captured by reference; both the normal path and the error path call this, so the
    // counts are shown whether the search finishes or throws.
    const auto endScan = [&] { status.show(); };
    try {
        m_widgets.counters->reset();
        // Files from DeleteFileList go into the list first, then one sort pass runs before any
        // drive is searched.
        for (qsizetype n = 0; n < m_state.DeleteFileList.count(); ++n)
            search.AddFoundFile(m_state.DeleteFileList.at(n));
        list.sortPass();

        // The flag is cleared only after the listed files are in, so a stop request left over from
        // an earlier scan cannot end the drive search at once.
        m_state.StopRequested = false;
        // The normalised mask is written back into the box, which fires edtDirectoryChange, and
        // the search reads it from the box.
        folderMask.setText(scan::normalizeFolderMask(folderMask.text()));
        search.setRules(junkSearchRules());
        search.searchDrives(driveList.GetSelectedDrives(), folderMask.text(),
                            m_filters.activeMaskList().toStringList());
    } catch (...) {
        // The error handler takes over; the window is left idle, not scanning.
        endScan();
        leaveScanningState(list.count() > 0);
        // The rethrow hands the original exception to the caller's handler once the window has
        // been put back to idle.
        throw;
    }
    endScan();
    if (m_options.PlaySounds)
        emit soundRequested(QStringLiteral("Reminder.wav"));
    leaveScanningState(search.FoundFileCount() != 0);
    // The list's own count decides Print last, overriding the value leaveScanningState has just
    // set from FoundFileCount.
    m_commands.offerPrint(list.count() > 0);
}

void TmpController::enterScanningState()
{
    m_commands.setPhase(Phase::Scanning);
    showScanLooks(true);
    emit statusTextChanged(0, uiText(UiTextKey::lng_lbl_scan));
}

void TmpController::leaveScanningState(bool filesListed)
{
    // The offers are set before the phase returns to Idle. Panel 1 is cleared when files are
    // listed and shows the no-files text otherwise.
    m_commands.offerSelectAll(filesListed);
    m_commands.offerPrint(filesListed);
    m_commands.setPhase(Phase::Idle);
    showScanLooks(false);
    emit statusTextChanged(0, QString());
    emit statusTextChanged(1, filesListed ? QString() : uiText(UiTextKey::lng_lbl_nofiles));
}

// While a scan runs, Scan shows the stop glyph and the stop texts.
void TmpController::showScanLooks(bool scanning)
{
    const QString caption = uiText(scanning ? UiTextKey::lng_btn_stop : UiTextKey::lng_btn_scan);
    m_widgets.btnFind->setIcon(scanning ? glyphs::stop() : glyphs::search());
    m_widgets.btnFind->setText(caption);
    setHint(m_widgets.btnFind, uiText(scanning ? UiTextKey::lng_btn_stop_hint : UiTextKey::lng_btn_scan_hint));
    m_widgets.Scan1->setText(caption);
    emit animationChanged(scanning ? indicator::Searching : indicator::Idle);
    emit trayAnimationChanged(scanning);
}

void TmpController::writeReportHeader()
{
    const QDateTime now = QDateTime::currentDateTime();
    // This gives three lines: the title, "Found files, when searching on..:" followed by the date,
    // ", " and the time, then a row of 71 asterisks. foundFilesReport later splits them back into
    // three header lines.
    m_widgets.Memo1->setPlainText(ReportTitle + u'\n' + QStringLiteral("Found files, when searching on..:")
                                  + formatShortDate(now.date()) + QStringLiteral(", ")
                                  + formatShortTime(now.time()) + u'\n' + QString(ReportRuleLength, u'*'));
}

scan::JunkSearchRules TmpController::junkSearchRules() const
{
    scan::JunkSearchRules rules;
    rules.IgnoreAttributeMask = scan::JunkSearchRules::attributeMask(
        m_options.IgnoreReadOnlyFiles, m_options.IgnoreHiddenFiles, m_options.IgnoreSystemFiles);
    rules.IgnoreZeroLengthFiles = m_options.IgnoreZeroLengthFiles;
    // The rules point into m_state and do not copy the list, so they must not be used after
    // m_state is gone.
    rules.IgnoreFileList = &m_state.IgnoreFileList;
    return rules;
}

} // namespace kx::app
