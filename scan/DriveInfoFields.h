#pragma once
// What the drive list shows about one drive once the selection settles on it: the
// list's hint and every field of the drive information dialog, all in megabytes
// (bytes div 1024 div 1024, truncated; an unknown figure counts as 0). The texts are in
// the language of the UI text table.

#include "DriveSpace.h"

#include <QChar>
#include <QString>

#include <cstdint>

namespace kx::scan {

struct DriveInfoFields
{
    QChar letter;                 // upper case; null when the caption names no drive
    int number = 0;               // A = 1 ... Z = 26; 0 without a letter
    std::int64_t freeMb = 0;
    std::int64_t totalMb = 0;
    std::int64_t usedMb = 0;      // totalMb - freeMb

    QString hint;                 // "C: - Free: 812 Mb, Total: 2047 Mb"
    QString rowCaption;           // the drive list row's caption, "System (C:)"
    QString caption;              // "Properties for " + the row's caption
    QString usedText;             // "1235 Mb"
    QString freeText;             // "812 Mb"
    QString capacityText;         // "2047 Mb"
    QString driveName;            // "Drive C"
    QString toolsArgument;        // "C:", what the dialog's tool buttons pass on
    std::int64_t gaugeMaximum = 0;  // totalMb
    std::int64_t gaugePosition = 0; // usedMb

    // The fields for a row caption ("System (C:)") and the space of its drive.
    static DriveInfoFields compute(const QString &rowCaption, const platform::DriveSpace &space);
};

} // namespace kx::scan
