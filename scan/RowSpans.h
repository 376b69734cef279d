#pragma once
// The selected rows of a flat model as sorted, non-overlapping spans of rows, read off
// the ranges of a selection (a million selected rows are one span, not a million indexes).

#include <QItemSelection>
#include <QList>

namespace kx::scan {

struct RowSpan
{
    int first = 0;
    int last = 0; // inclusive

    int count() const { return last - first + 1; }
    bool operator==(const RowSpan &) const = default;
};

class RowSpans
{
public:
    // The rows any range of the selection touches (top-level rows only), merged.
    static QList<RowSpan> of(const QItemSelection &selection);
    static int rowCount(const QList<RowSpan> &spans);
    // Ascending row numbers of some rows, as spans.
    static QList<RowSpan> fromRows(QList<int> rows);
};

} // namespace kx::scan
