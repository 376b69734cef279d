/*
 * Deletes targets one at a time. Each target is tested for existence, then passed to the guard,
 * then deleted. Only the rows whose files were already gone, or whose plain delete reported
 * success, are returned.
 */
#include "PlainDeleter.h"

#include "MessageBoxes.h"
#include "PlainDelete.h"
#include "UiTextTable.h"

namespace kx::deletion {

using kx::platform::DialogButton;
using kx::platform::MessageBoxes;

QList<int> PlainDeleter::run(const QList<DeleteTarget> &targets) const
{
    QList<int> removed;
    for (const DeleteTarget &target : targets) {
        // A file that is already missing counts as removed, so its entry leaves the list without
        // the guard being asked.
        if (!fileExists(target.hostPath)) {
            removed.append(target.row);
            continue;
        }
        // A refused file is skipped: its row is not returned, so its entry stays, and no warning
        // is shown.
        if (m_guard && !m_guard(target))
            continue;
        if (kx::platform::deleteFilePlain(target.hostPath).succeeded) {
            removed.append(target.row);
            continue;
        }
        MessageBoxes::warning(QStringLiteral("Kestrix 99"), failureText(target.dosPath), DialogButton::Ignore);
    }
    return removed;
}

QString PlainDeleter::failureText(const QString &dosPath)
{
    return kx::settings::uiText(kx::settings::UiTextKey::lng_del_unable) + QStringLiteral("\n\n") + dosPath + QStringLiteral("\n\n")
        + kx::settings::uiText(kx::settings::UiTextKey::lng_del_inuse);
}

} // namespace kx::deletion
