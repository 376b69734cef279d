/*
 * Holds the found-files list as a table model. New entries go into a deque at once, but a
 * zero-interval single-shot timer announces them to views in batches; until flushPending runs,
 * rowCount reports only the m_announced rows. Removing and sorting flush first. Sorting builds a
 * FileEntryOrder, computes a permutation, applies it in place and remaps persistent indexes.
 * Removal deletes spans one by one or rebuilds the deque in one pass. Duplicate groups are
 * numbered from 1 and are shown through the font and background roles.
 */
#include "FileListModel.h"

#include "FileEntryOrder.h"
#include "HostFileInfo.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <numeric>

namespace kx::scan {

namespace {

namespace fa = platform::FileAttribute;

// Only these four flags are kept; the file's other attribute bits are dropped before narrowing to
// quint8.
constexpr quint32 kShownAttributes = fa::ReadOnly | fa::Hidden | fa::System | fa::Archive;
// Above this many separate spans, removing rebuilds the model in one pass instead.
constexpr qsizetype kMostSpansRemovedOneByOne = 16;

// "/a/b.txt" gives "/a", "/b.txt" gives "/", and "b.txt" gives ".".
QString hostFolderOf(const QString &hostPath)
{
    const qsizetype slash = hostPath.lastIndexOf(u'/');
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : hostPath.left(slash);
}

} // namespace

FileListModel::FileListModel(QObject *parent)
    : QAbstractTableModel(parent), m_captions(defaultColumnCaptions())
{
    m_announceTimer.setSingleShot(true);
    // A zero interval fires once control returns to the event loop, so every file added before
    // then is announced by one row insertion.
    m_announceTimer.setInterval(0);
    connect(&m_announceTimer, &QTimer::timeout, this, &FileListModel::flushPending);
}

// --- adding and removing -------------------------------------------------------------

std::int64_t FileListModel::addFile(const FoundFile &file, GroupPlace place)
{
    FileListEntry entry;
    entry.name = m_names.add(file.name);
    entry.size = file.size;
    // fromUtc gives the local minute and sets the seconds-past flag through the pointer.
    entry.modified = m_localMinutes.fromUtc(file.modified, &entry.modifiedSecondsPast);
    entry.folder = m_folders.intern(file.dosFolder, file.hostFolder);
    entry.type = m_types.typeOf(file.name);
    entry.attributes = quint8(file.attributes & kShownAttributes);
    // A Head opens the next group number; any other place but None joins the group opened last.
    if (place == GroupPlace::Head)
        ++m_lastGroup;
    if (place != GroupPlace::None) {
        entry.group = m_lastGroup;
        entry.groupHead = place == GroupPlace::Head;
        // Only files with an inode get a stamp. Its index is counted from 1, so 0 keeps meaning
        // none.
        if (file.inode != 0) {
            m_stamps.push_back(FileStamp{file.size, file.modified.clampedNs(), file.device, file.inode});
            entry.stamp = quint32(m_stamps.size());
        }
    }
    m_entries.push_back(std::move(entry));
    // The row is stored but not yet visible; rowCount grows when the timer fires.
    announceLater();
    return file.size;
}

std::optional<std::int64_t> FileListModel::addFile(const QString &dosPath, const QString &hostPath)
{
    const std::optional<platform::FolderEntry> found = platform::describeHostFile(hostPath);
    // A folder, or a path that cannot be described, adds nothing and gives nullopt.
    if (!found || found->isFolder())
        return std::nullopt;
    return addFile(FoundFile::fromEntry(FoundFile::dosFolderOf(dosPath), hostFolderOf(hostPath), *found));
}

void FileListModel::clear()
{
    beginResetModel();
    m_announceTimer.stop();
    // Swapping with an empty deque gives its memory back, which clear() on a deque need not do.
    std::deque<FileListEntry>().swap(m_entries);
    m_announced = 0;
    m_folders.clear();
    m_names.clear();
    m_lastGroup = 0;
    std::deque<FileStamp>().swap(m_stamps);
    endResetModel();
}

void FileListModel::removeEntries(const QList<int> &rows)
{
    // Pending rows are announced first, so the row numbers passed to the removal signals match
    // what views know.
    flushPending();
    QList<int> valid;
    valid.reserve(rows.size());
    // Rows outside the stored range are dropped before spans are built.
    std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(valid),
                 [this](int row) { return row >= 0 && row < count(); });
    const QList<RowSpan> spans = RowSpans::fromRows(valid);
    if (spans.isEmpty())
        return;
    // Up to 16 spans become separate row removals. More spans, say 17 scattered rows, would send
    // as many signal pairs, so the deque is rebuilt once under a model reset instead.
    if (spans.size() <= kMostSpansRemovedOneByOne) {
        removeSpans(spans);
        return;
    }
    beginResetModel();
    std::deque<FileListEntry> kept;
    qsizetype next = 0;
    for (int row = 0; row < count(); ++row) {
        // Advances next only forward, so this walk relies on spans ascending and not overlapping.
        while (next < spans.size() && spans.at(next).last < row)
            ++next;
        if (next < spans.size() && row >= spans.at(next).first)
            continue;
        kept.push_back(std::move(m_entries[std::size_t(row)]));
    }
    m_entries.swap(kept);
    // The name store is emptied only when no entry is left, since kept entries still refer into
    // it.
    if (m_entries.empty())
        m_names.clear();
    m_announced = count();
    endResetModel();
}

void FileListModel::removeSpans(const QList<RowSpan> &spans)
{
    // Works from the last span back, so erasing one span leaves earlier spans' row numbers valid.
    // With spans 2..3 and 7..9, rows 7 to 9 go first and rows 2 and 3 are still where they were.
    for (auto span = spans.crbegin(); span != spans.crend(); ++span) {
        beginRemoveRows(QModelIndex(), span->first, span->last);
        m_entries.erase(m_entries.begin() + span->first, m_entries.begin() + span->last + 1);
        m_announced = count();
        endRemoveRows();
    }
}

void FileListModel::announceLater()
{
    if (!m_announceTimer.isActive())
        m_announceTimer.start();
}

void FileListModel::flushPending()
{
    m_announceTimer.stop();
    // Nothing new since the last flush means no signal.
    if (m_announced == count())
        return;
    // Announces every stored but unannounced row at once: with 100 announced and 350 stored, rows
    // 100 to 349.
    beginInsertRows(QModelIndex(), m_announced, count() - 1);
    m_announced = count();
    endInsertRows();
}

// --- duplicate groups ----------------------------------------------------------------------

std::optional<FileStamp> FileListModel::stamp(int row) const
{
    const quint32 index = entry(row).stamp;
    if (index == 0)
        return std::nullopt;
    // Stamp indices count from 1.
    return m_stamps.at(index - 1);
}

// Entries without a group are grouped by runs of consecutive entries of equal size; an entry
// already in a group ends a run. For example, ungrouped sizes 5, 5, 7 after group n get groups
// n+1, n+1, n+2, with heads on the first 5 and on the 7.
void FileListModel::groupRunsOfEqualSize()
{
    bool runOpen = false; // the entry before was grouped here
    std::int64_t runSize = 0;
    for (FileListEntry &entry : m_entries) {
        if (entry.group != 0) {
            runOpen = false;
            continue;
        }
        // A head starts wherever no run is open or the size changes.
        entry.groupHead = !runOpen || entry.size != runSize;
        if (entry.groupHead)
            ++m_lastGroup;
        entry.group = m_lastGroup;
        runOpen = true;
        runSize = entry.size;
    }
    // Only the font and background roles change, and only for announced rows.
    if (m_showsGroups && m_announced > 0)
        emit dataChanged(index(0, 0), index(m_announced - 1, ColumnCount - 1), {Qt::FontRole, Qt::BackgroundRole});
}

void FileListModel::setShowsGroups(bool shows)
{
    if (shows == m_showsGroups)
        return;
    m_showsGroups = shows;
    if (m_announced > 0)
        emit dataChanged(index(0, 0), index(m_announced - 1, ColumnCount - 1), {Qt::FontRole, Qt::BackgroundRole});
}

// --- one entry ---------------------------------------------------------------------------

QString FileListModel::sizeText(int row) const
{
    return QString::number(entry(row).size);
}

QString FileListModel::typeName(int row) const
{
    return m_types.name(entry(row).type);
}

QString FileListModel::modifiedText(int row) const
{
    return LocalMinutes::text(entry(row).modified, entry(row).modifiedSecondsPast);
}

QString FileListModel::attributeText(int row) const
{
    return kx::scan::attributeText(entry(row).attributes);
}

QString FileListModel::folderText(int row) const
{
    return m_folders.dosFolder(entry(row).folder);
}

QString FileListModel::dosPath(int row) const
{
    // The DOS folder, a backslash, then the exact name.
    QString path = folderText(row);
    path += u'\\';
    path += m_names.view(entry(row).name);
    return path;
}

QString FileListModel::hostFolder(int row) const
{
    return m_folders.hostFolder(entry(row).folder);
}

QString FileListModel::hostPath(int row) const
{
    const QString &folder = m_folders.hostFolder(entry(row).folder);
    QString path = folder;
    // A root folder "/" already ends in a slash, so it gets no second one.
    if (!folder.endsWith(u'/'))
        path += u'/';
    path += m_names.view(entry(row).name);
    return path;
}

QStringList FileListModel::subItems(int row) const
{
    // Seven sub-items for columns 1 to 7; the last two are always empty.
    return {sizeText(row), typeName(row), modifiedText(row), attributeText(row), folderText(row), QString(), QString()};
}

QString FileListModel::text(int row, int column) const
{
    switch (column) {
    case NameColumn:
        return caption(row);
    case SizeColumn:
        return sizeText(row);
    case TypeColumn:
        return typeName(row);
    case ModifiedColumn:
        return modifiedText(row);
    case AttributesColumn:
        return attributeText(row);
    case PathColumn:
        return folderText(row);
    default:
        return QString();
    }
}

// --- sorting ------------------------------------------------------------------------------

void FileListModel::columnClicked(int column)
{
    // Clicking the sorted column again reverses the direction; a new column starts ascending.
    if (column == m_sortColumn) {
        m_sortAscending = !m_sortAscending;
    } else {
        m_sortColumn = column;
        m_sortAscending = true;
    }
    sortPass();
}

int FileListModel::compareItems(int rowA, int rowB) const
{
    // Builds a fresh order on each call, so for the type and path columns each comparison ranks
    // the whole table again.
    return FileEntryOrder(m_sortColumn, m_sortAscending, m_types, m_folders, m_names).compare(entry(rowA), entry(rowB));
}

// The new order of the entries, as old row numbers. Equal entries keep their order.
std::vector<quint32> FileListModel::sortedOrder() const
{
    const FileEntryOrder order(m_sortColumn, m_sortAscending, m_types, m_folders, m_names);
    const std::size_t n = m_entries.size();
    std::vector<quint32> rows(n);
    // Only the name column lands here.
    if (!order.ordersByKey()) {
        // Names: the first characters side by side settle most comparisons.
        struct Named
        {
            std::array<quint64, 2> prefix;
            QStringView name;
            quint32 row;
        };
        std::vector<Named> named(n);
        for (std::size_t i = 0; i < n; ++i) {
            const QStringView name = m_names.view(m_entries[i].name);
            named[i] = Named{FileEntryOrder::textPrefix(name), name, quint32(i)};
        }
        const bool ascending = order.ascending();
        std::sort(named.begin(), named.end(), [ascending](const Named &a, const Named &b) {
            // std::array compares element by element, so the high number decides first; equal
            // prefixes fall through to the full comparison.
            int result = a.prefix < b.prefix ? -1 : (b.prefix < a.prefix ? 1 : 0);
            if (result == 0)
                result = FileEntryOrder::compareNames(a.name, b.name);
            // Equal names fall back to the old row, so the unstable std::sort still keeps equal
            // entries in their order.
            if (result == 0)
                return a.row < b.row;
            // Direction flips only the name result and never the row tie-break, so equal entries
            // keep their order either way.
            return ascending ? result < 0 : result > 0;
        });
        for (std::size_t i = 0; i < n; ++i)
            rows[i] = named[i].row;
        return rows;
    }
    // Keys side by side sort far faster than entries reached one by one.
    struct Keyed
    {
        std::int64_t key;
        quint32 row;
    };
    std::vector<Keyed> keyed(n);
    for (std::size_t i = 0; i < n; ++i)
        keyed[i] = Keyed{order.key(m_entries[i]), quint32(i)};
    const bool ascending = order.ascending();
    // As with names, direction applies to the key only, and ties go by old row.
    std::sort(keyed.begin(), keyed.end(), [ascending](const Keyed &a, const Keyed &b) {
        if (a.key != b.key)
            return ascending ? a.key < b.key : a.key > b.key;
        return a.row < b.row;
    });
    for (std::size_t i = 0; i < n; ++i)
        rows[i] = keyed[i].row;
    return rows;
}

void FileListModel::applyOrder(const std::vector<quint32> &order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // In place, cycle by cycle: a second copy of a million entries would double the
    // list's memory at the moment of sorting. The entries are reached through their
    // addresses, which spares the chunk arithmetic of the deque on every step.
    std::vector<FileListEntry *> entryAt;
    entryAt.reserve(m_entries.size());
    for (FileListEntry &entry : m_entries)
        entryAt.push_back(&entry);
    std::vector<bool> placed(order.size(), false);
    for (std::size_t start = 0; start < order.size(); ++start) {
        // Slots already filled by an earlier cycle, or already holding their own entry, are
        // skipped.
        if (placed[start] || order[start] == start)
            continue;
        // Slot at takes the entry from order[at] until the cycle returns to start. With order [2,
        // 0, 1]: held = e0, slot 0 gets e2, slot 2 gets e1, and slot 1 gets held, which gives e2,
        // e0, e1.
        const FileListEntry held = *entryAt[start];
        std::size_t at = start;
        for (;;) {
            placed[at] = true;
            const std::size_t from = order[at];
            if (from == start) {
                *entryAt[at] = held;
                break;
            }
            *entryAt[at] = *entryAt[from];
            at = from;
        }
    }

    // Persistent indexes still carry old row numbers and must be moved to the new ones before
    // layoutChanged.
    const QModelIndexList from = persistentIndexList();
    if (!from.isEmpty()) {
        // Inverts the permutation: the entry of old row order[i] now sits at row i.
        std::vector<quint32> newRow(order.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            newRow[order[i]] = quint32(i);
        QModelIndexList to;
        to.reserve(from.size());
        // Each index keeps its column; invalid ones pass through unchanged.
        for (const QModelIndex &index : from)
            to.append(index.isValid() ? this->index(int(newRow[std::size_t(index.row())]), index.column()) : index);
        changePersistentIndexList(from, to);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FileListModel::sortPass()
{
    flushPending();
    // Fewer than two entries cannot change order.
    if (m_entries.size() < 2)
        return;
    const std::vector<quint32> order = sortedOrder();
    bool unchanged = true;
    // An identity permutation sends no layout signals at all.
    for (std::size_t i = 0; i < order.size() && unchanged; ++i)
        unchanged = order[i] == i;
    if (!unchanged)
        applyOrder(order);
}

// --- selection figures ------------------------------------------------------------------

SelectionSummary FileListModel::summaryOf(const QList<RowSpan> &spans) const
{
    SelectionSummary summary;
    for (auto span = spans.crbegin(); span != spans.crend(); ++span) {
        // Rows past the stored count are clipped; stored rows count whether announced or not.
        const int last = std::min(span->last, count() - 1);
        for (int row = last; row >= span->first; --row) {
            summary.bytes += m_entries[std::size_t(row)].size;
            ++summary.count;
        }
    }
    return summary;
}

// --- columns -------------------------------------------------------------------------------

QStringList FileListModel::defaultColumnCaptions()
{
    return {QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type"),
            QStringLiteral("Modified"), QStringLiteral("Attr"), QStringLiteral("Path")};
}

int FileListModel::defaultColumnWidth(int column)
{
    static constexpr int widths[ColumnCount] = {100, 60, 60, 100, 40, 215};
    // Columns outside the table get width 0.
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}

bool FileListModel::isRightAligned(int column)
{
    return column == SizeColumn || column == AttributesColumn;
}

void FileListModel::setColumnCaptions(const QStringList &captions)
{
    // Extra captions are ignored, and columns without one keep their current caption.
    for (int column = 0; column < ColumnCount && column < captions.size(); ++column)
        m_captions[column] = captions.at(column);
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

bool FileListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_captions[section] = value.toString();
    emit headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    // Views see only announced rows.
    return parent.isValid() ? 0 : m_announced;
}

int FileListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    // Rows stored but not yet announced give nothing.
    if (!index.isValid() || index.row() >= m_announced || index.column() >= ColumnCount)
        return QVariant();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, index.column());
    case Qt::DecorationRole:
        // Only the name column has an icon.
        if (index.column() == NameColumn)
            return m_icons.icon(entry(row).type, m_types);
        return QVariant();
    case Qt::TextAlignmentRole:
        if (isRightAligned(index.column()))
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant();
    case Qt::FontRole:
        if (m_showsGroups && entry(row).groupHead) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case Qt::BackgroundRole:
        // Groups counted from 1: the second, fourth, ... are shaded.
        if (m_showsGroups && entry(row).group != 0 && entry(row).group % 2 == 0)
            return QBrush(QGuiApplication::palette().color(QPalette::Base).darker(108));
        return QVariant();
    case HostPathRole:
        return hostPath(row);
    case SizeRole:
        return qint64(entry(row).size);
    default:
        return QVariant();
    }
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_captions.at(section);
    if (role == Qt::TextAlignmentRole && isRightAligned(section))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return QVariant();
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No edit, drag or drop flags: items can only be enabled and selected.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace kx::scan
