/*
 * Shows the entries of m_entries as a flat table with one row per entry. The column count depends
 * on m_showsMissing, so changing it goes through a model reset. Each change to the list sends the
 * matching insert, remove or reset notification, so attached views stay in step.
 */
#include "RegListModel.h"

namespace kx::registry {

int RegListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int RegListModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Without a deep scan the count stops at MissingColumn, giving 4 columns, so the missing path
    // is neither shown nor given a header.
    return m_showsMissing ? ColumnCount : MissingColumn;
}

QVariant RegListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    // The image is offered only for the key column, and only once one has been set.
    if (role == Qt::DecorationRole && index.column() == KeyColumn && !m_entryImage.isNull())
        return m_entryImage;
    if (role != Qt::DisplayRole)
        return QVariant();
    const RegEntry &row = entry(index.row());
    switch (index.column()) {
    case KeyColumn: return row.keyText;
    case TimeColumn: return row.timeText();
    case NameColumn: return row.valueName;
    case DataColumn: return row.data;
    case MissingColumn: return row.missingPath;
    }
    return QVariant();
}

QVariant RegListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections past the current column count get no title, even when m_columnTitles holds one.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount())
        return QVariant();
    return m_columnTitles.value(section);
}

void RegListModel::setColumnTitles(const QStringList &titles)
{
    m_columnTitles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void RegListModel::setShowsMissing(bool shows)
{
    // With the same column layout only the entries need to go, and clear() skips the reset when
    // the list is already empty.
    if (shows == m_showsMissing)
        return clear();
    beginResetModel();
    m_entries.clear();
    m_showsMissing = shows;
    endResetModel();
}

void RegListModel::clear()
{
    if (m_entries.empty())
        return;
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

void RegListModel::append(RegEntry entry)
{
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.push_back(std::move(entry));
    endInsertRows();
}

void RegListModel::removeEntry(int row)
{
    // row must be a valid index. The removal is announced before the erase so views drop the right
    // row.
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.erase(m_entries.begin() + row);
    endRemoveRows();
}

} // namespace kx::registry
