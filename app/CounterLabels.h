#pragma once
// The three counters of the status area (size, found, scanned dirs): keeps the figures
// as FoundCounters and shows them, so nobody reads a figure back from a label.

#include "FoundCounters.h"

#include <QString>

class QLabel;

namespace kx::app {

class CounterLabels
{
public:
    struct Labels
    {
        QLabel *size = nullptr;           // s_lbl_size
        QLabel *found = nullptr;          // s_lbl_found
        QLabel *scannedFolders = nullptr; // s_lbl_scdirs
    };

    explicit CounterLabels(const Labels &labels) : m_labels(labels) {}

    const FoundCounters &counters() const { return m_counters; }

    // All three read "0".
    void reset();
    // "1234 KB" and "12 " + filesText (the lng_lbl_files text).
    void showFound(int files, std::int64_t foundKB, const QString &filesText);
    void showScannedFolders(std::int64_t count);
    // The duplicate finder's own texts; its size counts bytes, so no KB total is kept.
    void showDuplicateTexts(const QString &sizeText, const QString &foundText);

private:
    Labels m_labels;
    FoundCounters m_counters;
};

} // namespace kx::app
