/*
 * Brings a folder mask to one form, with the drive dropped and a trailing backslash only on the
 * root: "C:\Temp" gives "\Temp", and "C:" gives "\".
 */
#include "FolderMask.h"

namespace kx::scan {

namespace {

constexpr qsizetype MaxFolderMaskLength = 999;

} // namespace

QString normalizeFolderMask(const QString &text)
{
    QString mask = text;
    if (!mask.endsWith(u'\\'))
        mask += u'\\';
    // At most 999 characters are kept after the drive.
    if (mask.size() >= 2 && mask.at(1) == u':')
        mask = mask.mid(2, MaxFolderMaskLength);
    if (mask.isEmpty())
        mask = QStringLiteral("\\");
    if (mask.size() > 1 && mask.endsWith(u'\\')) {
        const QChar before = mask.at(mask.size() - 2);
        if (before != u':' && before != u'\\')
            mask.chop(1);
    }
    return mask;
}

} // namespace kx::scan
