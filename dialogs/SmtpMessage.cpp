#include "SmtpMessage.h"

#include "MailAddress.h"

#include <QDateTime>

namespace kx::dialogs {

namespace {

// A quoted display name: backslashes and double quotes escaped.
QByteArray quotedName(const QString &name)
{
    QByteArray quoted = name.toUtf8();
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

} // namespace

bool SmtpMessage::hasSafeAddresses() const
{
    return isSafeMailAddress(from) && isSafeMailAddress(recipient);
}

QByteArray SmtpMessage::envelopeAddress(const QString &address)
{
    return '<' + address.toUtf8() + '>';
}

QByteArray SmtpMessage::content() const
{
    const QByteArray crlf = "\r\n";
    QByteArray text;
    text += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + crlf;
    text += "From: " + (from.isEmpty() ? QByteArray("<>") : quotedName(from) + ' ' + envelopeAddress(from)) + crlf;
    text += "To: " + envelopeAddress(recipient) + crlf;
    text += "Subject: " + subject.toUtf8() + crlf;
    text += "MIME-Version: 1.0" + crlf;
    text += "Content-Type: text/plain; charset=UTF-8" + crlf;
    text += "Content-Transfer-Encoding: 8bit" + crlf;
    text += crlf;
    for (const QString &line : bodyLines) {
        QByteArray bytes = line.toUtf8();
        // A lone CR or LF inside a line would break the line structure of DATA.
        bytes.replace('\r', ' ').replace('\n', ' ');
        text += bytes + crlf;
    }
    return text;
}

} // namespace kx::dialogs
