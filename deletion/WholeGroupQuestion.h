#pragma once
// Before a Delete of duplicates: a selection that leaves no copy of a group on disk as
// the search saw it (every other listed copy is selected too, or gone, or changed since)
// would remove the last copy of that content. Each such group is asked about on its own,
// naming its head; the answer defaults to No, and a group not confirmed keeps all its
// selected files.

#include <QList>
#include <QSet>
#include <QString>
#include "UiTextTable.h"

namespace kx::scan {
class FileListModel;
}

namespace kx::deletion {

class WholeGroupQuestion
{
public:
    WholeGroupQuestion() = delete;

    struct Answers
    {
        // The selected rows that are to stay: those of each group the user did not confirm.
        QList<int> rowsToKeep;
        // The groups whose every copy the user chose to delete.
        QSet<quint32> everyCopyGroups;
    };

    // Asks about each group that the selection would leave without a copy; entries
    // without a group are never asked about. Reads the disk.
    static Answers ask(const kx::scan::FileListModel &list, const QList<int> &selectedRows);

    static QString title() { return QStringLiteral("Kestrix 99"); }
    static QString text(const QString &name) { return kx::settings::uiText(kx::settings::UiTextKey::lng_del_everycopy).arg(name); }
};

} // namespace kx::deletion
