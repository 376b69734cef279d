#pragma once
// The seven filters and which of them is active. Normal, Extra and the five user filters
// each keep their own mask list in Options; the active filter names the list that the
// junk-file search reads. The choice is refused while a junk-file scan runs, and Normal
// is active at every start (the choice is not stored).
//
// Windows that show the active filter (the main window's label, the Options dialog's
// buttons) follow filterChosen.

#include "Options.h"

#include <QObject>

#include <functional>
#include <optional>

namespace kx::settings {

enum class Filter { Normal, Extra, User1, User2, User3, User4, User5 };

// User filter index 0 .. 4 to its filter, and back (no index for Normal and Extra).
Filter userFilter(int index);
std::optional<int> userFilterIndex(Filter filter);

class FilterState : public QObject
{
    Q_OBJECT
public:
    // isScanRunning answers whether a junk-file scan runs at the moment.
    FilterState(Options &options, std::function<bool()> isScanRunning, QObject *parent = nullptr);

    Options &options() { return m_options; }
    const Options &options() const { return m_options; }

    // True while a junk-file scan runs: its options are not to change then.
    bool isScanRunning() const { return m_isScanRunning && m_isScanRunning(); }

    Filter activeFilter() const { return m_active; }
    const SortedStringList &activeMaskList() const { return maskList(m_active); }
    const SortedStringList &maskList(Filter filter) const;

    // Makes filter the active one; choosing Extra first puts its built-in masks back into
    // the Extra list. True when taken; false while a junk-file scan runs, and then
    // nothing changes.
    bool choose(Filter filter);
    // Makes Normal active as at start, scan or not, without filterChosen: the windows
    // show Normal by design then.
    void reset();

    // The text that names a filter on its Options button and on the main window's
    // label: "Normal search", "Extra files", or the user filter's name.
    QString caption(Filter filter) const;
    // A user filter's stored name as menus and buttons show it: the name of a filter
    // never named ("<not set>") in the language in use.
    static QString userFilterCaption(const QString &storedName);

    // True when user filter index (0 .. 4) holds masks: its comma text is not empty.
    bool userFilterHasMasks(int index) const;
    // Takes a user filter's name as typed and its masks from comma text (sorted,
    // duplicates dropped); nothing is checked.
    void setUserFilter(int index, const QString &name, const QString &masksText);

signals:
    // A choice was taken; the filter is now the active one.
    void filterChosen(kx::settings::Filter filter);
    // A user filter's name or masks changed.
    void userFiltersChanged();

private:
    Options &m_options;
    std::function<bool()> m_isScanRunning;
    Filter m_active = Filter::Normal;
};

} // namespace kx::settings
