#pragma once
// The filters on the main window: the Normal and Extra buttons, the filter button's
// menu (Normal Search, Extra files, Settings.., the five user filters) and the label
// that names the active filter. Every choice goes to the filter state, which refuses
// it while a junk-file scan runs; the user filters' entries are enabled exactly while
// the filter state holds masks for them.

#include <QObject>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

namespace kx::settings {
class FilterState;
enum class Filter;
struct Options;
}

namespace kx::app {

class FilterController : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        QLabel *lbl_active_filter = nullptr;
        QToolButton *ToolbarButton971 = nullptr; // Normal
        QToolButton *ToolbarButton972 = nullptr; // Extra
        QToolButton *ToolbarButton973 = nullptr; // Normal, with the filter menu
        QWidget *window = nullptr;               // the menu's parent
    };

    FilterController(const Widgets &widgets, settings::FilterState &filters, const settings::Options &options,
                     QObject *parent = nullptr);

    void choose(settings::Filter filter);
    // The user filters' names and states as the filter state holds them now.
    void showUserFilters();
    // The label, the menu's entries and the user filters' names in the language in use.
    void applyLanguage();

signals:
    // Settings.. of the menu: the filter settings dialog.
    void settingsRequested();

private:
    void buildMenu();
    void connectChoices();
    void showActiveFilterName(settings::Filter filter);

    Widgets m_widgets;
    settings::FilterState &m_filters;
    const settings::Options &m_options;
    QMenu *m_menu = nullptr;
    QAction *m_normalEntry = nullptr;
    QAction *m_extraEntry = nullptr;
    QAction *m_settingsEntry = nullptr;
    std::array<QAction *, 5> m_userFilters{};
    bool m_activeFilterNamed = false; // the label names a chosen filter
};

} // namespace kx::app
