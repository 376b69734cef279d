#pragma once
// The texts the duplicate finder shows (status panels, counters, messages, the offer of
// a saved list), in the language of the window. The window fills them once per search
// from its text table; the finder itself reads no global table.

#include <QString>

namespace kx::duplicates {

struct DuplicateTexts
{
    // Status panel 0 while the search runs.
    QString searching;               // "Searching for duplicates..."
    QString collectingFiles;         // "Collecting files..."
    QString readingMasterDrive;      // "Reading the master drive..."
    QString matchingMasterDrive;     // "Matching against the master drive..."
    QString preparingComparison;     // "Preparing the comparison..."
    QString savedListLoaded;         // "Saved list loaded."
    // Status panel 1 while folders are walked: the prefix of a folder left out.
    QString skipping;                // "Skipping "
    // Status panel 1 when a group starts.
    QString comparingEqualSizes;     // "Comparing files of equal size..."
    QString comparingCount;          // "Comparing", followed by " N files ..."
    // Status panel 0 per run of one name: followed by " NAME".
    QString comparingName;           // "Comparing"
    // Status panel 1 when the search ends.
    QString noDuplicatesFound;       // "Search complete: no duplicates found."
    QString scanInterrupted;         // "The scan was interrupted."
    QString comparisonInterrupted;   // "The comparison was interrupted."
    QString duplicatesFound;         // "Duplicate files found."
    // The counters: sizeLabel + bytes, filesLabel + ": " + count.
    QString sizeLabel;               // "Bytes: "
    QString filesLabel;              // "Files"
    // The message for a root inside another root; %1 the folder.
    QString rootAlreadyIncluded;     // "Folder: %1  is already included in "
    QString rootRemoved;             // "folder: %1  and will therefore be removed."
    // The question that offers a saved list, after its first line.
    QString savedOn;                 // "Saved on:"
    QString loadingEmptiesList;      // "Loading it empties the list of found files"
    QString andReadsItBack;          // "and reads the saved file back in."
    QString loadNowQuestion;         // "Do you want to load it now?"
};

} // namespace kx::duplicates
