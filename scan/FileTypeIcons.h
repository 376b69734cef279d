#pragma once
// Icons of the found-files list, one per type of FileTypeTable, made once: the icon
// theme's picture for the MIME type when the theme has one, else our own page picture
// (16 x 16 and 32 x 32, drawn here; the offscreen platform has no icon theme).

#include "FileTypeTable.h"

#include <QIcon>
#include <QList>

namespace kx::scan {

class FileTypeIcons
{
public:
    const QIcon &icon(quint32 type, const FileTypeTable &types);

    // Our own picture of a file: a white page with a folded corner.
    static QIcon fallbackIcon();

private:
    QList<QIcon> m_icons;
};

} // namespace kx::scan
