#pragma once
// The duplicate finder's list files in the program's sys folder: Saved.kdl (the found
// list, one line per entry), New.kdl (captions that look like drive paths) and Skip.kdl
// (full paths never to take as candidates). Lines end in CR LF.
//
// A Saved.kdl line is the caption in double quotes, then, when the entry has sub-items,
// a comma and the sub-items as comma text. A double quote inside the caption is doubled
// (names on Linux may hold one; no name the format was made for can), so every caption
// reads back as it was written. The captions are lower case and lose what a host name
// may hold beyond them, so each line ends with one more field that identifies its file
// exactly (SavedFileIdentity).
//
// A list file that is not a regular file (a FIFO, a device, a folder) is no list: it
// is never offered and never read, so it cannot block the program.

#include "DuplicateTexts.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace kx::duplicates {

class SavedDuplicateList
{
public:
    static QString lineOf(const QString &caption, const QStringList &subItems);
    // The fields of a line: the caption first, then the sub-items.
    static QStringList fieldsOf(const QString &line);
    // The captions New.kdl keeps: longer than 2 characters, a colon as second.
    static QStringList newListCaptions(const QStringList &captions);

    // Writes the lines, each ended by CR LF, as a whole or not at all (AtomicFileWriter;
    // a read-only list is kept); true when the whole file was written.
    static bool writeLines(const QString &hostPath, const QStringList &lines);
    // The lines of a file (CR LF or LF); nothing when it cannot be read or is not a
    // regular file.
    static std::optional<QStringList> readLines(const QString &hostPath);
    // The last-write time of a list file; nothing when there is no regular file.
    static std::optional<QDateTime> listFileTime(const QString &hostPath);

    // The question that offers a list file: first + CR + savedOn + the file's time as
    // " yyyy-MMM-dd, hh:mm:ss" + CR CR + loadingEmptiesList + " " + CR + andReadsItBack +
    // CR CR + loadNowQuestion.
    static QString offerText(const QString &first, const QDateTime &modified, const DuplicateTexts &texts);
    static QString offerTimeText(const QDateTime &modified);
    static QString offerTitle() { return QStringLiteral("Kestrix 99, Duplicates.."); }
};

} // namespace kx::duplicates
