/*
 * Turns an entry's attribute bits into its attribute column: one fixed slot per flag, holding a
 * letter or a blank. Every text therefore has length 4 and compares position by position.
 */
#include "FileListEntry.h"

#include "FileAttributes.h"

namespace kx::scan {

namespace fa = platform::FileAttribute;

void attributeLetters(quint32 attributes, char16_t (&letters)[4])
{
    letters[0] = (attributes & fa::ReadOnly) ? u'R' : u' ';
    letters[1] = (attributes & fa::Hidden) ? u'H' : u' ';
    letters[2] = (attributes & fa::System) ? u'S' : u' ';
    letters[3] = (attributes & fa::Archive) ? u'A' : u' ';
}

QString attributeText(quint32 attributes)
{
    char16_t letters[4];
    attributeLetters(attributes, letters);
    return QString(reinterpret_cast<const QChar *>(letters), 4);
}

} // namespace kx::scan
