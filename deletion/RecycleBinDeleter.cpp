/*
 * Sends all targets to the trash in one call. Each entry is then decided by whether its file still
 * exists, not by its per-file result. The rows that left are returned, and the files that stayed
 * are named together in a single warning with at most one reason.
 */
#include "RecycleBinDeleter.h"

#include "MessageBoxes.h"
#include "NamedFiles.h"
#include "SystemErrorText.h"
#include "Trash.h"
#include "UiTextTable.h"

#include <memory>

namespace kx::deletion {

using kx::platform::FileOperationResult;
using kx::platform::MessageBoxes;

QList<int> RecycleBinDeleter::run(const QList<DeleteTarget> &targets) const
{
    QStringList paths;
    paths.reserve(targets.size());
    for (const DeleteTarget &target : targets)
        paths.append(target.hostPath);

    // An empty m_homeTrashPath means a default-constructed Trash; otherwise the trash is given
    // that folder.
    const auto trash = m_homeTrashPath.isEmpty() ? std::make_unique<kx::platform::Trash>()
                                                 : std::make_unique<kx::platform::Trash>(m_homeTrashPath);
    const QList<FileOperationResult> results = trash->moveToTrash(paths);

    // The outcome of each file is read off the disk afterwards, as for every method.
    QList<int> removed;
    QStringList stayed;
    QString reason;
    // results is read with the same index as targets, because paths was built in target order. The
    // size test covers a results list shorter than targets.
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const DeleteTarget &target = targets.at(i);
        if (!fileExists(target.hostPath)) {
            removed.append(target.row);
            continue;
        }
        stayed.append(target.dosPath);
        // Only the first stayed file whose result failed supplies the reason, so the warning
        // carries one reason however many files stayed.
        if (reason.isEmpty() && i < results.size() && !results.at(i).succeeded)
            reason = kx::settings::shownErrorReason(results.at(i).errorCode, results.at(i).errorText);
    }
    if (!stayed.isEmpty())
        MessageBoxes::warning(QStringLiteral("Kestrix 99"), stayedText(stayed, reason));
    return removed;
}

QString RecycleBinDeleter::stayedText(const QStringList &dosPaths, const QString &reason)
{
    QString text = kx::settings::uiText(kx::settings::UiTextKey::lng_del_notrash) + QStringLiteral("\n\n") + namedFilesText(dosPaths);
    // The reason line is added only when a reason was found; otherwise the warning names the files
    // alone.
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + kx::settings::uiText(kx::settings::UiTextKey::lng_del_reason) + reason;
    return text;
}

} // namespace kx::deletion
