#pragma once
// The entries of the found-files list as a table model: name, size, type, modified,
// attributes and path columns, plus the two empty version fields that have no column.
//
// Each entry shows its file's name exactly as the file system has it and keeps the exact
// host path, so two files whose names differ only in case stay two entries that read
// differently, every action reaches the right file, and a name that is not valid UTF-8
// stays reachable.
//
// Adding is cheap and does not sort: entries added in a row are announced to the views
// together, from the event loop or at the next call that needs them announced (sorting,
// removing, clearing, flushPending()). count() and the entry accessors see every entry
// at once; rowCount() sees the announced ones.
//
// The duplicate finder adds its files in groups (a head, then its equals). Each entry
// keeps its group, so that the groups stay known whatever the order; while groups are
// shown, the head's row is bold and every other group is shaded.

#include "FileListEntry.h"
#include "FileStamp.h"
#include "FileTypeIcons.h"
#include "FileTypeTable.h"
#include "FolderTable.h"
#include "FoundFile.h"
#include "LocalMinutes.h"
#include "RowSpans.h"
#include "SelectionSummary.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace kx::scan {

class FileListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, SizeColumn, TypeColumn, ModifiedColumn, AttributesColumn, PathColumn, ColumnCount };
    // The sub-items of an entry: size, type, modified, attributes, path and two versions.
    static constexpr int SubItemCount = 7;
    enum Role {
        HostPathRole = Qt::UserRole + 1, // QString: the exact host path of the file
        SizeRole,                        // qint64: the size in bytes
    };

    // Where an added file stands in the duplicate groups: none, the head of a new group,
    // or one more member of the group last begun.
    enum class GroupPlace { None, Head, Member };

    explicit FileListModel(QObject *parent = nullptr);

    // --- adding and removing -------------------------------------------------------

    // Appends an entry for the file; returns its size in bytes. A group member keeps the
    // stamp of its file (see stamp()).
    std::int64_t addFile(const FoundFile &file, GroupPlace place = GroupPlace::None);
    // Looks the file up at hostPath (never following a symlink at its end) and appends
    // an entry shown under the folder of dosPath. Nothing when it does not exist or is
    // a folder; else its size in bytes.
    std::optional<std::int64_t> addFile(const QString &dosPath, const QString &hostPath);
    void clear();
    // Removes the entries at these rows (any order, duplicates ignored).
    void removeEntries(const QList<int> &rows);
    // Tells the views about entries added since the last announcement.
    void flushPending();

    int count() const { return int(m_entries.size()); }

    // --- duplicate groups ----------------------------------------------------------

    // Entries that belong to no group are grouped by runs of equal size, each run's
    // first entry its head (a reloaded list, which does not keep its groups).
    void groupRunsOfEqualSize();
    // The group of the entry (counted from 1; 0 for none) and whether it heads it.
    quint32 group(int row) const { return entry(row).group; }
    bool isGroupHead(int row) const { return entry(row).groupHead; }
    // What the search saw of a group member's file; nothing for an entry without a group
    // or a file whose identity was not known.
    std::optional<FileStamp> stamp(int row) const;
    // Bold heads and shaded groups (the Dup mode); off, the list looks as without groups.
    void setShowsGroups(bool shows);
    bool showsGroups() const { return m_showsGroups; }

    // --- one entry -----------------------------------------------------------------

    const FileListEntry &entry(int row) const { return m_entries.at(std::size_t(row)); }
    // The shown name: the exact name as the file system holds it (decoded losslessly).
    QString caption(int row) const { return m_names.text(entry(row).name); }
    QString name(int row) const { return m_names.text(entry(row).name); }
    std::int64_t size(int row) const { return entry(row).size; }
    QString sizeText(int row) const;
    QString typeName(int row) const;
    QString modifiedText(int row) const;
    QString attributeText(int row) const;
    quint32 attributes(int row) const { return entry(row).attributes; }
    // The DOS folder: "C:\Temp", a drive root with its backslash ("C:\").
    QString folderText(int row) const;
    // Folder text + "\" + caption, as the list's texts give it ("C:\\name" in a root).
    QString dosPath(int row) const;
    QString hostFolder(int row) const;
    // The exact host path of the file; encodeHostName() gives its bytes.
    QString hostPath(int row) const;
    // The seven sub-item texts: size, type, modified, attributes, path and two empty versions.
    QStringList subItems(int row) const;
    // The text of a column (0 the caption, 1.. the sub-items).
    QString text(int row, int column) const;

    // --- sorting ---------------------------------------------------------------------

    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }
    void setSortColumn(int column) { m_sortColumn = column; }
    void setSortAscending(bool ascending) { m_sortAscending = ascending; }
    // A click on a column header: the same column flips the direction, another column
    // becomes the sort column, ascending; then one sort pass.
    void columnClicked(int column);
    // Sorts every entry once by the sort column and direction (a stable sort).
    void sortPass();
    // The comparison of the sort pass for two entries.
    int compareItems(int rowA, int rowB) const;

    // --- selection figures -------------------------------------------------------------

    // Sizes of the entries in the spans, added up from the last entry to the first.
    SelectionSummary summaryOf(const QList<RowSpan> &spans) const;

    // --- columns -------------------------------------------------------------------------

    void setColumnCaptions(const QStringList &captions);
    QStringList columnCaptions() const { return m_captions; }
    static QStringList defaultColumnCaptions();
    static int defaultColumnWidth(int column);
    static bool isRightAligned(int column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column caption (Qt::DisplayRole of a horizontal section); true when it was set.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void announceLater();
    void removeSpans(const QList<RowSpan> &spans);
    std::vector<quint32> sortedOrder() const;
    void applyOrder(const std::vector<quint32> &order);

    // Chunked, so that a growing list never moves its entries.
    std::deque<FileListEntry> m_entries;
    int m_announced = 0;
    QTimer m_announceTimer;
    FolderTable m_folders;
    NameStore m_names;
    FileTypeTable m_types;
    mutable FileTypeIcons m_icons;
    LocalMinutes m_localMinutes;
    QStringList m_captions;
    int m_sortColumn = SizeColumn;
    bool m_sortAscending = true;
    quint32 m_lastGroup = 0;
    std::deque<FileStamp> m_stamps; // of group members, by FileListEntry::stamp - 1
    bool m_showsGroups = false;
};

} // namespace kx::scan
