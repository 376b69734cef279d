/*
 * Builds the filter button's menu once, in the constructor, and wires the toolbar buttons and menu
 * entries to choose(). choose() only hands the choice on to FilterState, and the display follows
 * that state's signals. filterChosen renames the active-filter label, and userFiltersChanged
 * re-captions and re-enables the five user entries. applyLanguage re-texts the menu entries and
 * the label, keeping the Normal Search caption until a filter has been named.
 */
#include "FilterController.h"

#include "FilterState.h"
#include "Options.h"
#include "PlacedControls.h"
#include "UiTextTable.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace kx::app {

using settings::Filter;

FilterController::FilterController(const Widgets &widgets, settings::FilterState &filters,
                                   const settings::Options &options, QObject *parent)
    : QObject(parent), m_widgets(widgets), m_filters(filters), m_options(options)
{
    // This order is required: connectChoices connects the user filters' actions, which stay null
    // until buildMenu creates them.
    buildMenu();
    connectChoices();
    connect(&m_filters, &settings::FilterState::filterChosen, this, &FilterController::showActiveFilterName);
    connect(&m_filters, &settings::FilterState::userFiltersChanged, this, &FilterController::showUserFilters);
}

void FilterController::buildMenu()
{
    m_menu = new QMenu(m_widgets.window);
    m_menu->setObjectName(QStringLiteral("filter_pop"));
    m_normalEntry = addMenuEntry(m_menu, QStringLiteral("NormalSearch1"), QStringLiteral("Normal Search"));
    m_extraEntry = addMenuEntry(m_menu, QStringLiteral("Extrafiles1"), QStringLiteral("Extra files"));
    m_menu->addSeparator();
    m_settingsEntry = addMenuEntry(m_menu, QStringLiteral("Settings1"), QStringLiteral("Settings.."));
    m_menu->addSeparator();
    for (int n = 0; n < int(m_userFilters.size()); ++n) {
        // n = 0 gives "mnuFilter1" plus "1", that is "mnuFilter11", up to "mnuFilter51".
        const QString name = QStringLiteral("mnuFilter%1").arg(n + 1) + u'1';
        m_userFilters[n] = addMenuEntry(m_menu, name, QStringLiteral("<not set>"));
        // Each user entry stays disabled until showUserFilters finds masks for it.
        m_userFilters[n]->setEnabled(false);
    }
    m_widgets.ToolbarButton973->setMenu(m_menu);
    connect(m_normalEntry, &QAction::triggered, this, [this] { choose(Filter::Normal); });
    connect(m_extraEntry, &QAction::triggered, this, [this] { choose(Filter::Extra); });
    connect(m_settingsEntry, &QAction::triggered, this, &FilterController::settingsRequested);
}

void FilterController::connectChoices()
{
    connect(m_widgets.ToolbarButton971, &QToolButton::clicked, this, [this] { choose(Filter::Normal); });
    // A click on the menu button itself chooses Normal; the other choices are in its menu.
    connect(m_widgets.ToolbarButton973, &QToolButton::clicked, this, [this] { choose(Filter::Normal); });
    connect(m_widgets.ToolbarButton972, &QToolButton::clicked, this, [this] { choose(Filter::Extra); });
    const std::array<Filter, 5> userFilters{Filter::User1, Filter::User2, Filter::User3, Filter::User4, Filter::User5};
    // Each entry captures its own filter by value; entry n maps to User1 through User5 in order.
    for (std::size_t n = 0; n < m_userFilters.size(); ++n)
        connect(m_userFilters[n], &QAction::triggered, this, [this, filter = userFilters[n]] { choose(filter); });
}

void FilterController::choose(Filter filter)
{
    m_filters.choose(filter);
}

void FilterController::showUserFilters()
{
    for (int n = 0; n < int(m_userFilters.size()); ++n) {
        // Index n is used both for the option's name and for the mask check, so entry n always
        // describes the nth user filter.
        m_userFilters[n]->setText(settings::FilterState::userFilterCaption(m_options.UserFilterName[n]));
        m_userFilters[n]->setEnabled(m_filters.userFilterHasMasks(n));
    }
}

// Until a filter is chosen the label keeps the design's caption.
void FilterController::applyLanguage()
{
    m_normalEntry->setText(settings::uiText(settings::UiTextKey::lng_mnu_normalsearch));
    m_extraEntry->setText(settings::uiText(settings::UiTextKey::lng_filter_extra));
    m_settingsEntry->setText(settings::uiText(settings::UiTextKey::lng_btn_options));
    // Once a filter has been named, its caption is read again so that it appears in the new
    // language.
    if (m_activeFilterNamed)
        showActiveFilterName(m_filters.activeFilter());
    else
        m_widgets.lbl_active_filter->setText(settings::uiText(settings::UiTextKey::lng_mnu_normalsearch));
    showUserFilters();
}

// The label names the filter by its Options button's caption.
void FilterController::showActiveFilterName(Filter filter)
{
    m_widgets.lbl_active_filter->setText(m_filters.caption(filter));
    m_activeFilterNamed = true;
}

} // namespace kx::app
