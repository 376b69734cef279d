/*
 * Builds the error report's texts: two lines per error, the system's product name from the
 * registry, and a mail body of fixed headings over the stored fields.
 */
#include "ErrorReport.h"

#include "DateTimeText.h"
#include "Registry.h"

namespace kx::dialogs {

const QString ErrorReport::Subject = QStringLiteral("(nqfa_v101) Bug in Kestrix 99");

QStringList ErrorReport::linesOfError(const QString &message, const QDateTime &at)
{
    return {QStringLiteral("Fel: ") + message,
            QStringLiteral("Felet uppstod ") + formatShortDate(at.date()) + QStringLiteral(" - ")
                + formatShortTime(at.time())};
}

QString ErrorReport::productNameOf(platform::Registry &registry)
{
    const QString unknown = QStringLiteral("Unknown");
    // A missing key and a missing ProductName value both give the same fallback text.
    const platform::RegistryKey key = registry.openKey(
        platform::RegistryRoot::LocalMachine, QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\"), false);
    if (!key.isValid())
        return unknown;
    return key.readString(QStringLiteral("ProductName")).value_or(unknown);
}

QStringList ErrorReport::bodyLines() const
{
    // The second line joins date and time with a comma and no blank, unlike the " - " of
    // linesOfError(). Each later section follows a blank line, and the stored error and comment
    // lines go in as they stand.
    QStringList lines{QStringLiteral("Genererat av NQFA V1 - Norvale Quality Feedback Agent"),
                      formatShortDate(sentAt.date()) + u',' + formatShortTime(sentAt.time())
                          + QStringLiteral(" med hjälp av ") + email,
                      QString(),
                      QStringLiteral("Produktinformation:"),
                      productName,
                      QString(),
                      QStringLiteral("Felmeddelande:")};
    lines += errorLines;
    lines += {QString(), QStringLiteral("Kommentar:")};
    lines += commentLines;
    return lines;
}

} // namespace kx::dialogs
