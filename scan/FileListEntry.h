#pragma once
// One entry of the found-files list, kept compact (a million of them must fit): every
// field a number or a reference into a table shared by all entries (the name, exactly
// as the file system has it, lies in the list's NameStore). The shown texts are made
// from these on demand.

#include "LocalMinutes.h"
#include "NameStore.h"

#include <QString>

#include <cstdint>

namespace kx::scan {

struct FileListEntry
{
    std::int64_t size = 0;                      // bytes
    std::int64_t modified = LocalMinutes::None; // local minute of the last write
    quint32 folder = 0;                         // FolderTable index
    quint32 type = 0;                           // FileTypeTable index
    quint8 attributes = 0;                      // read-only, hidden, system and archive bits
    bool modifiedSecondsPast = false;           // seconds past the minute (00:00:30 is not midnight)
    bool groupHead = false;                     // the first file of its duplicate group
    quint32 group = 0;                          // duplicate group, counted from 1; 0 for none
    quint32 stamp = 0;                          // a group member's FileStamp, counted from 1; 0 for none
    NameStore::Ref name;                        // the exact name, also the shown caption
};

// "R", "H", "S", "A" or a blank each, in that order, from FileAttribute bits.
void attributeLetters(quint32 attributes, char16_t (&letters)[4]);
QString attributeText(quint32 attributes);

} // namespace kx::scan
