/*
 * Turns a selection's byte sum and entry count into the status bar's kilobyte figure and summary
 * text.
 */
#include "SelectionSummary.h"

#include "SizeUnits.h"

#include <algorithm>

namespace kx::scan {

std::int64_t SelectionSummary::kilobytes() const
{
    // A negative sum is clamped to zero before the unsigned conversion, so it cannot wrap into a
    // huge size.
    return sizeToKB(std::uint64_t(std::max<std::int64_t>(bytes, 0)));
}

QString SelectionSummary::text(const QString &selectedFilesText) const
{
    return QString::number(kilobytes()) + QStringLiteral(" Kb in ") + QString::number(count) + u' '
        + selectedFilesText;
}

} // namespace kx::scan
