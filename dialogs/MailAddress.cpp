/*
 * Checks the error report's addresses. isSafeMailAddress() rejects control characters.
 * MailAddress::check() trims the text, splits it at its last "@", validates the local part and
 * converts the domain to ASCII, then reports a Problem and the envelope.
 */
#include "MailAddress.h"

#include <QChar>
#include <QUrl>

namespace kx::dialogs {

namespace {

// A letter of an unquoted name before the "@" (RFC 5322 atext; beyond ASCII, RFC 6531).
bool isNameLetter(QChar c)
{
    const char16_t code = c.unicode();
    // Every code unit beyond ASCII is accepted, including each half of a surrogate pair.
    if (code >= 0x80)
        return true;
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')
           || QStringView(u"!#$%&'*+-/=?^_`{|}~").contains(c);
}

bool isLocalPart(QStringView local)
{
    // The 64 limit counts UTF-8 bytes, so letters beyond ASCII use up more of it than their count.
    if (local.isEmpty() || local.toUtf8().size() > 64 || local.front() == u'.' || local.back() == u'.'
        || local.contains(u".."))
        return false;
    for (const QChar c : local) {
        if (c != u'.' && !isNameLetter(c))
            return false;
    }
    return true;
}

bool isLabel(QStringView label)
{
    if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-')
        return false;
    for (const QChar c : label) {
        const char16_t code = c.unicode();
        if (!((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')
              || code == '-'))
            return false;
    }
    return true;
}

// The domain in ASCII; empty when it is none.
QString asciiDomain(const QString &domain)
{
    // toAce() gives an empty result for a domain it cannot convert. A trailing dot leaves an empty
    // last label, which isLabel() refuses.
    const QString ascii = QString::fromLatin1(QUrl::toAce(domain));
    if (ascii.isEmpty() || ascii.size() > 253)
        return QString();
    for (const QStringView label : QStringView(ascii).split(u'.')) {
        if (!isLabel(label))
            return QString();
    }
    return ascii;
}

} // namespace

bool isSafeMailAddress(QStringView address)
{
    for (const QChar c : address) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029)
            return false;
    }
    return true;
}

MailAddress MailAddress::check(const QString &text)
{
    MailAddress address;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return address;
    // From here on every early return reports Malformed; only an all-blank text stays Empty.
    address.problem = Problem::Malformed;
    const qsizetype at = trimmed.lastIndexOf(u'@');
    // Blanks around the address go; a control character anywhere makes it none.
    if (!isSafeMailAddress(text) || at < 0)
        return address;
    const QString local = trimmed.left(at);
    const QString domain = asciiDomain(trimmed.mid(at + 1));
    if (!isLocalPart(local) || domain.isEmpty())
        return address;
    address.problem = Problem::None;
    address.envelope = local + u'@' + domain;
    // Only the local part is checked, since the domain is already in ASCII.
    for (const QChar c : local)
        address.needsUtf8 = address.needsUtf8 || c.unicode() >= 0x80;
    return address;
}

} // namespace kx::dialogs
