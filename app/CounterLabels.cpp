/*
 * Stores each figure in FoundCounters before writing its text, so counters() gives the values the
 * labels were built from.
 */
#include "CounterLabels.h"

#include <QLabel>

namespace kx::app {

void CounterLabels::reset()
{
    // Value-initialising the struct zeroes every figure before the labels are set to "0".
    m_counters = {};
    for (QLabel *counter : {m_labels.size, m_labels.found, m_labels.scannedFolders})
        counter->setText(QStringLiteral("0"));
}

void CounterLabels::showFound(int files, std::int64_t foundKB, const QString &filesText)
{
    m_counters.foundFiles = files;
    m_counters.foundKB = foundKB;
    m_labels.size->setText(QString::number(foundKB) + QStringLiteral(" KB"));
    m_labels.found->setText(QString::number(files) + u' ' + filesText);
}

void CounterLabels::showScannedFolders(std::int64_t count)
{
    m_counters.scannedFolders = count;
    m_labels.scannedFolders->setText(QString::number(count));
}

void CounterLabels::showDuplicateTexts(const QString &sizeText, const QString &foundText)
{
    // Only foundKB is zeroed, and foundFiles keeps its last value, because the duplicate texts
    // carry a byte count instead of a KB total.
    m_counters.foundKB = 0;
    m_labels.size->setText(sizeText);
    m_labels.found->setText(foundText);
}

} // namespace kx::app
