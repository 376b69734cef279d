#pragma once
// The registry list (RegList) as a model: one row per broken reference, in the order
// the scan found them, with the columns "Registry Key", "Last Modification",
// "String/Value" and "File/Path Reference" (captions as the window gives them), and
// after a deep scan "Missing", the path that made the entry. Every entry shows the
// same image before its key.

#include "RegEntry.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <vector>

namespace kx::registry {

class RegListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { KeyColumn, TimeColumn, NameColumn, DataColumn, MissingColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setEntryImage(const QIcon &image) { m_entryImage = image; }
    // The column titles in the order of Column.
    void setColumnTitles(const QStringList &titles);
    // With true the "Missing" column is there (a deep scan's list); the list is emptied.
    void setShowsMissing(bool shows);
    bool showsMissing() const { return m_showsMissing; }

    void clear();
    void append(RegEntry entry);
    void removeEntry(int row);
    const RegEntry &entry(int row) const { return m_entries.at(size_t(row)); }
    int count() const { return int(m_entries.size()); }

private:
    std::vector<RegEntry> m_entries;
    QIcon m_entryImage;
    QStringList m_columnTitles;
    bool m_showsMissing = false;
};

} // namespace kx::registry
