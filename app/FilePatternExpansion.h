#pragma once
// Expands the file specifications of the command line ("-ignore=", "-delete=") into the
// full names of the files they match.

#include "DriveTable.h"
#include "NameMatcher.h"
#include "SortedStringList.h"

#include <QString>

namespace kx::app {

// Splits text as comma text into a sorted list without duplicates and, for each file
// pattern in that order, adds to target the file pattern's path part (up to and
// including its last "\" or ":") followed by the name of every matching entry. A file
// pattern written as a host path ("/var/tmp/*.log") gives the DOS path of the drive
// that holds it, none when no drive holds it; a relative one starts in the current
// folder. Folders and symlinks to folders never enter the list ("." and ".."
// included), nor a file whose listed path would reach another file or none (a name
// with a trailing dot or blank); a file pattern that matches nothing adds nothing.
// Only texts equal to the letter count as duplicates, so names that differ only in
// case both stay (target must accept such duplicates for that).
void expandFileSpecs(SortedStringList &target, const QString &text,
                     const platform::DriveTable &drives = platform::DriveTable::fromEnvironment());

// As expandFileSpecs, for files to be deleted: a DOS name without wildcards names the
// file of its exact spelling, else the one file whose name differs only in case, else
// nothing. Returns the file patterns that named nothing for having several case twins.
QStringList expandDeleteSpecs(SortedStringList &target, const QString &text,
                              const platform::DriveTable &drives = platform::DriveTable::fromEnvironment());

// Tells the user which "-delete=" file patterns named nothing for having several case
// twins; nothing when there are none. Unattended, the message goes to standard error.
void reportAmbiguousDeleteSpecs(const QStringList &fileSpecs, bool unattended);

// Matches names against DOS wildcard masks; a name's mask is the first that matches.
platform::MaskCompiler dosMaskCompiler();

} // namespace kx::app
