#include "WholeGroupQuestion.h"

#include "FileListModel.h"
#include "MessageBoxes.h"

#include <QHash>

#include <algorithm>

namespace kx::deletion {

namespace {

struct GroupRows
{
    int listed = 0;
    int named = -1; // the head, or the first listed row when the head is gone
    QList<int> selected;
};

} // namespace

QList<int> WholeGroupQuestion::rowsToKeep(const kx::scan::FileListModel &list, const QList<int> &selectedRows)
{
    QList<int> rows = selectedRows;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    QHash<quint32, GroupRows> groups;
    QList<quint32> askOrder; // groups in the order of their first selected row
    for (const int row : rows) {
        const quint32 group = list.group(row);
        if (group == 0)
            continue;
        GroupRows &found = groups[group];
        if (found.selected.isEmpty())
            askOrder << group;
        found.selected << row;
    }
    if (groups.isEmpty())
        return {};
    for (int row = 0; row < list.count(); ++row) {
        const auto found = groups.find(list.group(row));
        if (found == groups.end())
            continue;
        ++found->listed;
        if (found->named < 0 || (list.isGroupHead(row) && !list.isGroupHead(found->named)))
            found->named = row;
    }

    QList<int> kept;
    for (const quint32 group : askOrder) {
        const GroupRows &whole = groups.value(group);
        if (whole.selected.size() < whole.listed)
            continue;
        const platform::DialogButton answer = platform::MessageBoxes::question(
            title(), text(list.name(whole.named)), platform::DialogButton::Yes | platform::DialogButton::No,
            platform::DialogButton::No);
        if (answer != platform::DialogButton::Yes)
            kept << whole.selected;
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

} // namespace kx::deletion
