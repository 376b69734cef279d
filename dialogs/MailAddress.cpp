#include "MailAddress.h"

#include <QChar>

namespace kx::dialogs {

bool isSafeMailAddress(QStringView address)
{
    for (const QChar c : address) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029)
            return false;
    }
    return true;
}

} // namespace kx::dialogs
