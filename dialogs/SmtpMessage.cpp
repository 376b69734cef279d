#include "SmtpMessage.h"

#include "MailAddress.h"
#include "QuotedPrintable.h"

#include <QDateTime>

#include <algorithm>

namespace kx::dialogs {

namespace {

bool isAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The display name of a header: quoted, with backslashes and double quotes escaped;
// beyond ASCII as an encoded word.
QByteArray displayName(const QString &name)
{
    if (!isAscii(name))
        return "=?UTF-8?B?" + name.toUtf8().toBase64() + "?=";
    QByteArray quoted = name.toUtf8();
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

} // namespace

bool SmtpMessage::hasSafeAddresses() const
{
    return isSafeMailAddress(from) && isSafeMailAddress(recipient) && isSafeMailAddress(fromName);
}

bool SmtpMessage::needsUtf8() const
{
    return !isAscii(from) || !isAscii(recipient);
}

QByteArray SmtpMessage::envelopeAddress(const QString &address)
{
    return '<' + address.toUtf8() + '>';
}

QByteArray SmtpMessage::content() const
{
    const QByteArray crlf = "\r\n";
    const QString name = fromName.isEmpty() ? from : fromName;
    QByteArray text;
    text += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + crlf;
    text += "From: " + (from.isEmpty() ? QByteArray("<>") : displayName(name) + ' ' + envelopeAddress(from)) + crlf;
    text += "To: " + envelopeAddress(recipient) + crlf;
    text += "Subject: " + subject.toUtf8() + crlf;
    text += "MIME-Version: 1.0" + crlf;
    text += "Content-Type: text/plain; charset=UTF-8" + crlf;
    // However long a line of the report, no line on the wire comes near SMTP's limit.
    text += "Content-Transfer-Encoding: quoted-printable" + crlf;
    text += crlf;
    for (const QString &line : bodyLines) {
        QByteArray bytes = line.toUtf8();
        // A lone CR or LF inside a line would break the report's line structure.
        bytes.replace('\r', ' ').replace('\n', ' ');
        text += QuotedPrintable::encodeLine(bytes).join(crlf) + crlf;
    }
    return text;
}

} // namespace kx::dialogs
