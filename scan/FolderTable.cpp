/*
 * Interns DOS/host folder pairs. intern looks a pair up in an open-addressing hash table of list
 * indexes and appends it when it is absent, so each distinct pair is stored once and is named by a
 * stable index. The table grows before it is half full, and clear empties both the list and the
 * table.
 */
#include "FolderTable.h"

#include <QHash>

#include <algorithm>

namespace kx::scan {

std::size_t FolderTable::hashOf(const QString &dosFolder, const QString &hostFolder)
{
    return qHashMulti(0, dosFolder, hostFolder);
}

quint32 FolderTable::intern(const QString &dosFolder, const QString &hostFolder)
{
    // Consecutive files of one folder return here without hashing either string.
    if (m_last >= 0 && m_folders.at(m_last).dos == dosFolder && m_folders.at(m_last).host == hostFolder)
        return quint32(m_last);
    // Keeps at most half the slots in use, so the probe loop below always reaches a free slot.
    if (std::size_t(m_folders.size() + 1) * 2 > m_slots.size())
        grow();
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hashOf(dosFolder, hostFolder) & mask;; slot = (slot + 1) & mask) {
        if (m_slots[slot] == 0) {
            m_folders.append(Folder{dosFolder, hostFolder});
            // Falls through: the check below then matches the entry just added and returns its
            // index.
            m_slots[slot] = quint32(m_folders.size());
        }
        const qsizetype index = qsizetype(m_slots[slot]) - 1;
        if (m_folders.at(index).dos == dosFolder && m_folders.at(index).host == hostFolder) {
            m_last = index;
            return quint32(index);
        }
    }
}

void FolderTable::clear()
{
    m_folders.clear();
    std::vector<quint32>().swap(m_slots);
    m_last = -1;
}

void FolderTable::grow()
{
    // Sizes stay powers of two (64, 128, ...), so "& mask" wraps a probe around the end of the
    // table.
    std::vector<quint32> table(std::max<std::size_t>(m_slots.size() * 2, 64), 0);
    const std::size_t mask = table.size() - 1;
    for (qsizetype index = 0; index < m_folders.size(); ++index) {
        std::size_t slot = hashOf(m_folders.at(index).dos, m_folders.at(index).host) & mask;
        while (table[slot] != 0)
            slot = (slot + 1) & mask;
        table[slot] = quint32(index + 1);
    }
    m_slots.swap(table);
}

} // namespace kx::scan
