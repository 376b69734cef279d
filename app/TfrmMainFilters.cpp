// The main window's part of the filters: the active filter's label, the filter buttons
// and menu, the filter settings dialog, and the Options dialog that it opens.

#include "TfrmMain.h"

#include "ApplyLanguage.h"
#include "FilterState.h"
#include "MainCommands.h"
#include "SettingsStore.h"
#include "Tfilter_settings.h"
#include "TfrmControlPanel.h"
#include "UiTextTable.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

using kx::settings::Filter;

// The returned reference points into the filter state held by m_filters, so it stays valid only
// while that state lives; the junk scan turns it into a string list when it starts searching.
const kx::SortedStringList &TfrmMain::activeMaskList() const
{
    return m_filters->activeMaskList();
}

void TfrmMain::selectNormalFilter()
{
    m_filters->reset();
}

void TfrmMain::connectFilterCommands()
{
    // Every choice that FilterState accepts comes back through filterChosen, so the label is set
    // in one place however the filter was picked.
    connect(m_filters.get(), &kx::settings::FilterState::filterChosen, this, &TfrmMain::showActiveFilterName);
    connect(ToolbarButton971, &QToolButton::clicked, this, &TfrmMain::ToolbarButton971Click);
    // ToolbarButton973 shares ToolbarButton971's slot, so a click on its main part also selects
    // the Normal filter.
    connect(ToolbarButton973, &QToolButton::clicked, this, &TfrmMain::ToolbarButton971Click);
    connect(ToolbarButton972, &QToolButton::clicked, this, &TfrmMain::ToolbarButton972Click);
    connect(NormalSearch1, &QAction::triggered, this, &TfrmMain::ToolbarButton971Click);
    connect(Extrafiles1, &QAction::triggered, this, &TfrmMain::ToolbarButton972Click);
    connect(Settings1, &QAction::triggered, this, &TfrmMain::Filtersettings1Click);
    // The five menu entries map by index to User1 through User5, so mnuFilter must hold at least
    // five actions before this runs.
    connect(mnuFilter[0], &QAction::triggered, this, &TfrmMain::mnuFilter11Click);
    connect(mnuFilter[1], &QAction::triggered, this, &TfrmMain::mnuFilter21Click);
    connect(mnuFilter[2], &QAction::triggered, this, &TfrmMain::mnuFilter31Click);
    connect(mnuFilter[3], &QAction::triggered, this, &TfrmMain::mnuFilter41Click);
    connect(mnuFilter[4], &QAction::triggered, this, &TfrmMain::mnuFilter51Click);
    // Both Options actions open the same Options dialog.
    connect(Options1, &QAction::triggered, this, &TfrmMain::Label10Click);
    connect(Options2, &QAction::triggered, this, &TfrmMain::Label10Click);
}

void TfrmMain::attachControlPanel(TfrmControlPanel &controlPanel)
{
    m_controlPanel = &controlPanel;
    connect(m_controlPanel, &TfrmControlPanel::filterSettingsRequested, this, &TfrmMain::Filtersettings1Click);
    // Index n of mnuFilter is also the control panel's user-filter index, so each menu entry is
    // enabled exactly when the panel reports that filter as enabled.
    connect(m_controlPanel, &TfrmControlPanel::userFilterStatesUpdated, this, [this] {
        for (int n = 0; n < int(mnuFilter.size()); ++n)
            mnuFilter[n]->setEnabled(m_controlPanel->userFilterEnabled(n));
    });
    connect(m_controlPanel, &TfrmControlPanel::listLooksChanged, this, &TfrmMain::applyListLooks);
    connect(m_controlPanel, &TfrmControlPanel::languageApplied, this, &TfrmMain::applyLanguage);
    // A null picture brings back the standard one kept in back_pic.
    connect(m_controlPanel, &TfrmControlPanel::headerPictureChanged, this, [this](const QPixmap &picture) {
        Image2->setPixmap(picture.isNull() ? back_pic->pixmap() : picture);
    });
}

void TfrmMain::attachFilterSettings(Tfilter_settings &filterSettings)
{
    m_filterSettings = &filterSettings;
}

// The label names the filter by its Options button's caption.
void TfrmMain::showActiveFilterName(Filter filter)
{
    lbl_active_filter->setText(m_filters->caption(filter));
    // Records that the label now names a filter chosen through FilterState rather than only its
    // initial caption.
    m_activeFilterNamed = true;
}

// ---------------------------------------------------------------------------------
// Filter choice; each is refused while a junk-file scan runs.

void TfrmMain::ToolbarButton971Click()
{
    m_filters->choose(Filter::Normal);
}

void TfrmMain::ToolbarButton972Click()
{
    m_filters->choose(Filter::Extra);
}

void TfrmMain::mnuFilter11Click()
{
    m_filters->choose(Filter::User1);
}

void TfrmMain::mnuFilter21Click()
{
    m_filters->choose(Filter::User2);
}

void TfrmMain::mnuFilter31Click()
{
    m_filters->choose(Filter::User3);
}

void TfrmMain::mnuFilter41Click()
{
    m_filters->choose(Filter::User4);
}

void TfrmMain::mnuFilter51Click()
{
    m_filters->choose(Filter::User5);
}

// ---------------------------------------------------------------------------------
// Filter settings

void TfrmMain::Filtersettings1Click()
{
    // Nothing is refreshed when no settings dialog is attached or edit returns false.
    if (!m_filterSettings || !m_filterSettings->edit(*m_filters))
        return;
    // The control panel's lists are refreshed first, then the menu names, then the enabled states.
    if (m_controlPanel)
        m_controlPanel->showUserFilters();
    showUserFilterNames();
    UpdateUserFilterStates();
}

void TfrmMain::UpdateUserFilterStates()
{
    // With a control panel attached, it decides which menu entries are enabled and reports back
    // through userFilterStatesUpdated.
    if (m_controlPanel) {
        m_controlPanel->UpdateUserFilterStates();
        return;
    }
    // Without a control panel, a user filter's menu entry is enabled only when that filter has
    // masks.
    for (int n = 0; n < int(mnuFilter.size()); ++n)
        mnuFilter[n]->setEnabled(m_filters->userFilterHasMasks(n));
}

// ---------------------------------------------------------------------------------
// Options dialog

// Scan stays disabled while the dialog is open.
void TfrmMain::Label10Click()
{
    // The dialog lives on the control panel, so without one this click does nothing.
    if (!m_controlPanel)
        return;
    m_controlPanel->prepareToOpen();
    // The commands see the dialog as open for as long as runModal blocks.
    m_commands->setOptionsOpen(true);
    m_controlPanel->runModal();
    m_commands->setOptionsOpen(false);
}
