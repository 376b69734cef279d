#pragma once
// Before a Delete of duplicates: a selection that holds every listed file of a group
// (its head and all its equals) would leave no copy of that file. Each such group is
// asked about on its own, naming its head; the answer defaults to No, and a group not
// confirmed keeps all its files.

#include <QList>
#include <QString>

namespace kx::scan {
class FileListModel;
}

namespace kx::deletion {

class WholeGroupQuestion
{
public:
    WholeGroupQuestion() = delete;

    // The rows among selectedRows that are to stay: every row of each whole group the
    // user did not confirm. Entries without a group are never asked about.
    static QList<int> rowsToKeep(const kx::scan::FileListModel &list, const QList<int> &selectedRows);

    static QString title() { return QStringLiteral("Kestrix 99"); }
    static QString text(const QString &name) { return QStringLiteral("Delete every copy of %1?").arg(name); }
};

} // namespace kx::deletion
