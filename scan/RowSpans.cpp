/*
 * Turns selections or row lists into sorted, merged spans of top-level rows.
 */
#include "RowSpans.h"

#include <algorithm>

namespace kx::scan {

namespace {

QList<RowSpan> merged(QList<RowSpan> spans)
{
    std::sort(spans.begin(), spans.end(), [](const RowSpan &a, const RowSpan &b) { return a.first < b.first; });
    QList<RowSpan> result;
    for (const RowSpan &span : spans) {
        // Merges overlapping and touching spans: {0,2}, {3,5}, {8,8} become {0,5}, {8,8}.
        if (!result.isEmpty() && span.first <= result.last().last + 1)
            result.last().last = std::max(result.last().last, span.last);
        else
            result.append(span);
    }
    return result;
}

} // namespace

QList<RowSpan> RowSpans::of(const QItemSelection &selection)
{
    QList<RowSpan> spans;
    spans.reserve(selection.size());
    for (const QItemSelectionRange &range : selection) {
        // Only ranges whose parent is the root are counted; their columns are dropped, leaving
        // rows.
        if (range.isValid() && !range.parent().isValid())
            spans.append(RowSpan{range.top(), range.bottom()});
    }
    return merged(spans);
}

int RowSpans::rowCount(const QList<RowSpan> &spans)
{
    int count = 0;
    for (const RowSpan &span : spans)
        count += span.count();
    return count;
}

QList<RowSpan> RowSpans::fromRows(QList<int> rows)
{
    QList<RowSpan> spans;
    spans.reserve(rows.size());
    // Each row starts as a one-row span; repeated rows merge away.
    for (const int row : rows)
        spans.append(RowSpan{row, row});
    return merged(spans);
}

} // namespace kx::scan
