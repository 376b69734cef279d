/*
 * Turns an errno value into the text shown to the user. A table maps the common codes to UI text
 * keys, and the text table's entry is used unless it is empty. In that case strerror's text,
 * decoded as local 8-bit, is used instead. Any code not in the table gets that text too.
 */
#include "SystemErrorText.h"

#include "UiTextTable.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace kx::settings {

namespace {

constexpr std::pair<int, UiTextKey> Reasons[] = {
    {EPERM, UiTextKey::lng_sys_eperm},
    {ENOENT, UiTextKey::lng_sys_enoent},
    {EIO, UiTextKey::lng_sys_eio},
    {EACCES, UiTextKey::lng_sys_eacces},
    {EBUSY, UiTextKey::lng_sys_ebusy},
    {EEXIST, UiTextKey::lng_sys_eexist},
    {EXDEV, UiTextKey::lng_sys_exdev},
    {ENOTDIR, UiTextKey::lng_sys_enotdir},
    {EISDIR, UiTextKey::lng_sys_eisdir},
    {ETXTBSY, UiTextKey::lng_sys_etxtbsy},
    {ENOSPC, UiTextKey::lng_sys_enospc},
    {EROFS, UiTextKey::lng_sys_erofs},
    {ENAMETOOLONG, UiTextKey::lng_sys_enametoolong},
    {ELOOP, UiTextKey::lng_sys_eloop},
    {EDQUOT, UiTextKey::lng_sys_edquot},
};

QString systemsOwnText(int errorCode)
{
    return QString::fromLocal8Bit(std::strerror(errorCode));
}

} // namespace

QString systemErrorText(int errorCode)
{
    for (const auto &[code, key] : Reasons) {
        if (code == errorCode) {
            const QString text = uiText(key);
            // An empty entry, for example one the language file lacks, falls back to the system's
            // words rather than showing nothing.
            return text.isEmpty() ? systemsOwnText(errorCode) : text;
        }
    }
    return systemsOwnText(errorCode);
}

QString shownErrorReason(int errorCode, const QString &reason)
{
    // A zero code passes its reason through unchanged, and the reason must equal the system text
    // exactly to be replaced.
    return errorCode != 0 && reason == systemsOwnText(errorCode) ? systemErrorText(errorCode) : reason;
}

} // namespace kx::settings
