/*
 * Hosts the registry cleaner for the Reg mode: the cleaner calls back through the private
 * RegistryHost overrides for status, events, animation and sound, and its list model is shown in
 * RegList. Selection changes fill the panel's fields and the list's hint, and each phase change of
 * the cleaner is forwarded to MainCommands as an entry count and a phase. enter creates the
 * registry access object and leave destroys it.
 */
#include "RegController.h"

#include "ButtonGlyphs.h"
#include "FileReportView.h"
#include "IndicatorAnimation.h"
#include "MainCommands.h"
#include "MainState.h"
#include "Options.h"
#include "ModalDialog.h"
#include "Registry.h"
#include "RegistryTextsFromTable.h"
#include "TfrmRestore.h"
#include "UiTextTable.h"

#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace kx::app {

using registry::RegListModel;
using registry::RegistryCleaner;

RegController::RegController(const Widgets &widgets, MainState &state, settings::Options &options,
                             MainCommands &commands, QObject *parent)
    : ModeController(parent), m_widgets(widgets), m_state(state), m_options(options), m_commands(commands),
      m_cleaner(std::make_unique<RegistryCleaner>(static_cast<registry::RegistryHost &>(*this), options))
{
    setUpList();
    applyLanguage();
    // Connected last, after the list and the texts are set up.
    connect(m_cleaner.get(), &RegistryCleaner::phaseChanged, this, &RegController::followPhase);
}

RegController::~RegController() = default;

void RegController::applyLanguage()
{
    m_cleaner->setTexts(registry::registryTextsFromTable(settings::UiTextTable::global()));
}

registry::CleanLog &RegController::cleanLog()
{
    return m_cleaner->log();
}

// RegList: report look, several rows selectable, read-only; "Last Modification" has
// width 0 and so is not seen.
void RegController::setUpList()
{
    scan::FileReportView &list = *m_widgets.RegList;
    m_cleaner->list().setEntryImage(glyphs::registryEntry());
    // setModel must come before connecting to selectionModel(): setting a model gives the view a
    // new selection model.
    list.setModel(&m_cleaner->list());
    // The headers do not react to clicks.
    list.header()->setSectionsClickable(false);
    // "String/Value" is wide enough for its caption in the bundled languages.
    const int widths[RegListModel::ColumnCount] = {300, 0, 130, 300, 200};
    for (int column = 0; column < RegListModel::ColumnCount; ++column)
        list.setColumnWidth(column, widths[column]);
    // The time column is hidden as well as given width 0.
    list.setColumnHidden(RegListModel::TimeColumn, true);
    connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this, &RegController::RegListSelectItem);
    connect(&list, &scan::FileReportView::released, this, &RegController::RegListClick);
}

void RegController::enter()
{
    // Each entry makes a fresh access object, replacing any left from before.
    m_registry = std::make_unique<platform::Registry>(platform::RegistryLocation::cleanerTarget());
    m_state.RegistryModeActive = true;
    m_widgets.RegPanel->show();
    m_widgets.RegPanel->raise();
    m_widgets.RegList->show();
    m_widgets.RegList->raise();
}

void RegController::leave()
{
    m_widgets.RegPanel->hide();
    m_widgets.RegList->hide();
    // The panel and list are hidden on every leave; the state flag and the registry object are
    // only touched when the mode was actually on.
    if (!m_state.RegistryModeActive)
        return;
    m_state.RegistryModeActive = false;
    m_registry.reset();
}

void RegController::start()
{
    m_cleaner->start();
}

void RegController::stop()
{
    m_cleaner->stop();
}

// SelReg keeps the chosen rows in ascending order, as the Clean works through them.
void RegController::clean()
{
    // For a selection made as rows 7 then 2, SelReg lists "2" and "7", the order the cleaner
    // receives.
    const QList<int> rows = selectedRows();
    m_widgets.SelReg->clear();
    for (const int row : rows)
        m_widgets.SelReg->addItem(QString::number(row));
    m_cleaner->clean(rows);
}

void RegController::restore()
{
    // No restore window while a scan or Clean runs.
    if (busy())
        return;
    // Made once and parented to the main window, so Qt deletes it with its parent; later calls
    // reuse it after refreshing its texts and contents.
    if (!m_restoreWindow)
        m_restoreWindow = new TfrmRestore(m_options, m_widgets.window);
    m_restoreWindow->applyTexts();
    m_restoreWindow->reload();
    dialogs::runModal(*m_restoreWindow);
}

QList<int> RegController::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_widgets.RegList->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model reports rows in selection order, not row order; sorting gives the
    // ascending order Clean relies on.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The entries count before the phase: Clean is offered as the phase returns to idle.
void RegController::followPhase(RegistryCleaner::Phase phase)
{
    // The count goes first, so when the phase returns to Idle the commands already know how many
    // entries there are to clean.
    m_commands.setRegistryEntries(m_cleaner->list().count());
    // Every phase other than Idle is reported as Cleaning.
    m_commands.setPhase(phase == RegistryCleaner::Phase::Idle ? Phase::Idle : Phase::Cleaning);
}

void RegController::RegListSelectItem()
{
    const QList<int> rows = selectedRows();
    // With several rows or none selected the fields keep their previous texts.
    if (rows.size() == 1) {
        const registry::RegEntry &entry = m_cleaner->list().entry(rows.first());
        m_widgets.edKey->setText(entry.keyText);
        m_widgets.edTime->setText(entry.timeText());
        m_widgets.edValueName->setText(entry.valueName);
        m_widgets.edValue->setText(entry.data);
    }
    showFirstSelectedHint();
}

void RegController::RegListClick()
{
    showFirstSelectedHint();
}

void RegController::showFirstSelectedHint()
{
    const QList<int> rows = selectedRows();
    // An empty selection leaves the previous hint in place.
    if (!rows.isEmpty())
        m_widgets.RegList->setToolTip(m_cleaner->list().entry(rows.first()).keyText.trimmed());
}

void RegController::setStatusText(int panel, const QString &text)
{
    emit statusTextChanged(panel, text);
}

void RegController::processEvents()
{
    m_events.handleEventsWhenDue();
}

void RegController::scanStarted()
{
    // The event throttle is restarted at each scan start.
    m_events.restart();
    emit animationChanged(indicator::Searching);
    emit trayAnimationChanged(true);
}

void RegController::scanEnded()
{
    emit animationChanged(indicator::Idle);
    emit trayAnimationChanged(false);
    // The sound is only requested when PlaySounds is on.
    if (m_options.PlaySounds)
        emit soundRequested(QStringLiteral("Reminder.wav"));
}

} // namespace kx::app
