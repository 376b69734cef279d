/*
 * Collects the selected rows by duplicate group, then scans every list row. The scan finds each
 * group's named row and whether some unselected copy still matches its stamp on disk. Groups with
 * no such copy are asked about in the order of their first selected row. A Yes adds the group to
 * everyCopyGroups; a No adds its selected rows to rowsToKeep.
 */
#include "WholeGroupQuestion.h"

#include "DuplicateKeeperCheck.h"
#include "FileListModel.h"
#include "MessageBoxes.h"

#include <QHash>

#include <algorithm>

namespace kx::deletion {

namespace {

struct GroupRows
{
    bool copyStays = false; // an unselected copy is on disk as the search saw it
    int named = -1;         // the head, or the first listed row when the head is gone
    QList<int> selected;
};

} // namespace

WholeGroupQuestion::Answers WholeGroupQuestion::ask(const kx::scan::FileListModel &list,
                                                    const QList<int> &selectedRows)
{
    QList<int> rows = selectedRows;
    std::sort(rows.begin(), rows.end());
    // Sorting and dropping repeats lets binary_search below test membership, and keeps a row from
    // being listed twice in selected.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    QHash<quint32, GroupRows> groups;
    QList<quint32> askOrder; // groups in the order of their first selected row
    for (const int row : rows) {
        const quint32 group = list.group(row);
        // Rows of group 0 are skipped, so they are never asked about and never kept here.
        if (group == 0)
            continue;
        GroupRows &found = groups[group];
        if (found.selected.isEmpty())
            askOrder << group;
        found.selected << row;
    }
    Answers answers;
    if (groups.isEmpty())
        return answers;
    for (int row = 0; row < list.count(); ++row) {
        const auto found = groups.find(list.group(row));
        if (found == groups.end())
            continue;
        // The group's first row is taken, then replaced by a head row if the one held is not a
        // head.
        if (found->named < 0 || (list.isGroupHead(row) && !list.isGroupHead(found->named)))
            found->named = row;
        // Once one copy that stays has been found, the disk is not read again for that group.
        if (!found->copyStays && !std::binary_search(rows.cbegin(), rows.cend(), row))
            found->copyStays = DuplicateKeeperCheck::unchanged(list.hostPath(row), list.stamp(row));
    }

    for (const quint32 group : askOrder) {
        const GroupRows &whole = groups.value(group);
        if (whole.copyStays)
            continue;
        const platform::DialogButton answer = platform::MessageBoxes::question(
            title(), text(list.name(whole.named)), platform::DialogButton::Yes | platform::DialogButton::No,
            platform::DialogButton::No);
        if (answer == platform::DialogButton::Yes)
            answers.everyCopyGroups << group;
        else
            answers.rowsToKeep << whole.selected;
    }
    std::sort(answers.rowsToKeep.begin(), answers.rowsToKeep.end());
    return answers;
}

} // namespace kx::deletion
