/*
 * Formats a byte count as a scaled size followed by the exact count in brackets.
 */
#include "FormatFileSize.h"

#include "UiTextTable.h"

namespace kx::dialogs {

QString FormatFileSize(std::int64_t bytes, const QLocale &locale)
{
    const QString unit = u' ' + settings::uiText(settings::UiTextKey::lng_prop_bytes);
    QString first;
    // Above 1048575 bytes the size is shown in MB, and from 1024 in KB, both with two decimals:
    // 1536 gives 1.50 KB followed by the bracketed 1,536.
    if (bytes > 1048575)
        first = locale.toString(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB");
    else if (bytes >= 1024)
        first = locale.toString(double(bytes) / 1024.0, 'f', 2) + QStringLiteral(" KB");
    else
        first = QString::number(bytes) + unit;
    return first + QStringLiteral(" (") + locale.toString(qlonglong(bytes)) + unit + u')';
}

} // namespace kx::dialogs
