/*
 * Passes the duplicate finder's host calls on to the main window. Status text, the scan animation
 * and the end sound go through the Actions callbacks. The counters, progress bar, the three Dup
 * panel boxes, the Scan/Stop button and the list are set directly. workProgressed lets the event
 * throttle decide whether pending events are handled now. searchStarted restarts that throttle, so
 * the first progress call of each search handles events at once.
 */
#include "DuplicateWindowHost.h"

#include "ButtonGlyphs.h"
#include "CounterLabels.h"
#include "MessageBoxes.h"
#include "TFileListView.h"
#include "UiTextTable.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QTreeView>

namespace kx::app {

using kx::settings::UiTextKey;
using kx::settings::uiText;

DuplicateWindowHost::DuplicateWindowHost(const Widgets &widgets, Actions actions)
    : m_widgets(widgets), m_actions(std::move(actions))
{
}

void DuplicateWindowHost::setStatusText(int panel, const QString &text)
{
    m_actions.setStatusText(panel, text);
}

void DuplicateWindowHost::repaintStatus()
{
}

void DuplicateWindowHost::workProgressed()
{
    // Called on every step of the search. Events are handled only when the throttle says they are
    // due, so most calls return at once.
    m_events.handleEventsWhenDue();
}

void DuplicateWindowHost::showScannedFolders(std::int64_t count)
{
    m_widgets.counters->showScannedFolders(count);
}

void DuplicateWindowHost::showCounters(const QString &sizeText, const QString &foundText)
{
    m_widgets.counters->showDuplicateTexts(sizeText, foundText);
}

void DuplicateWindowHost::setProgressVisible(bool visible)
{
    m_widgets.progress->setVisible(visible);
}

void DuplicateWindowHost::setProgressMaximum(int maximum)
{
    // A negative maximum is clamped to 0: for example, -5 becomes 0.
    m_widgets.progress->setMaximum(std::max(maximum, 0));
}

void DuplicateWindowHost::setProgressPosition(int position)
{
    m_widgets.progress->setValue(position);
}

void DuplicateWindowHost::showFields(const kx::duplicates::DupFields &fields)
{
    m_widgets.fileMask->setText(fields.find);
    m_widgets.rootDir->setText(fields.in);
    m_widgets.skipFolder->setText(fields.skip);
}

void DuplicateWindowHost::showMessage(const QString &text)
{
    kx::platform::MessageBoxes::information(QStringLiteral("Kestrix 99"), text);
}

void DuplicateWindowHost::searchStarted()
{
    // With the throttle restarted, the first workProgressed of this search handles events at once,
    // so a Stop or close that was already waiting takes effect.
    m_events.restart();
    m_widgets.searchButton->setIcon(glyphs::stop());
    m_widgets.searchButton->setText(uiText(UiTextKey::lng_btn_stop));
    m_widgets.searchButton->setToolTip(uiText(UiTextKey::lng_btn_stop_hint));
    // The callback gets true here and false in searchEnded, so the scan indicator runs exactly
    // between the two calls.
    m_actions.animate(true);
}

void DuplicateWindowHost::searchEnded()
{
    m_widgets.searchButton->setIcon(glyphs::search());
    m_widgets.searchButton->setText(uiText(UiTextKey::lng_btn_scan));
    m_widgets.searchButton->setToolTip(uiText(UiTextKey::lng_btn_scan_hint));
    m_actions.searchEndedSound();
    m_actions.animate(false);
}

void DuplicateWindowHost::fitListColumns()
{
    // Each column that the report view's header counts is sized to its contents, one at a time.
    QTreeView *view = m_widgets.list->reportView();
    for (int column = 0; column < view->header()->count(); ++column)
        view->resizeColumnToContents(column);
}

void DuplicateWindowHost::repaintList()
{
    m_widgets.list->update();
}

} // namespace kx::app
