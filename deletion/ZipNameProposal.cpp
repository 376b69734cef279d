/*
 * Joins the short date and time texts with "_" and ".zip", then replaces each character forbidden
 * in file names with "-".
 */
#include "ZipNameProposal.h"

#include "DateTimeText.h"

namespace kx::deletion {

QString zipNameProposal(const QDateTime &now)
{
    QString name = kx::formatShortDate(now.date()) + u'_' + kx::formatShortTime(now.time()) + QStringLiteral(".zip");
    for (QChar &c : name) {
        if (QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'-';
    }
    return name;
}

} // namespace kx::deletion
