#pragma once
// One plain-text mail as it goes over SMTP: envelope sender and recipient, and the
// message itself (headers and a UTF-8 body in quoted-printable, lines ended by CR LF).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kx::dialogs {

struct SmtpMessage
{
    QString from;       // address (MailAddress::envelope); may be empty
    QString recipient;
    QString subject;
    QStringList bodyLines;
    QString fromName;   // the sender's name; the address when empty

    // True means the addresses hold no control characters (see isSafeMailAddress).
    bool hasSafeAddresses() const;
    // True means an address holds letters beyond ASCII (the relay must offer SMTPUTF8).
    bool needsUtf8() const;
    // "<address>" for MAIL FROM and RCPT TO ("<>" for an empty sender).
    static QByteArray envelopeAddress(const QString &address);
    // The message as sent after DATA. Only call with safe addresses.
    QByteArray content() const;
};

} // namespace kx::dialogs
