#pragma once
// Where the error report goes: the string settings Relay, Port, Account and Recipient
// under the product key's subkey Feedback. Only read: a missing value gives its default
// and nothing is written.

#include <QString>

namespace kx::platform {
class Registry;
}

namespace kx::dialogs {

struct FeedbackSettings
{
    static constexpr quint16 DefaultPort = 25;

    QString relay = QStringLiteral("mail.example.org");
    quint16 port = DefaultPort;
    // Sent with the SMTP greeting (EHLO).
    QString account = QStringLiteral("kestrix99");
    QString recipient = QStringLiteral("feedback@example.org");

    // The values of HKEY_CURRENT_USER\Software\Norvale\Kestrix 99\Feedback; a port
    // that is not a number from 1 to 65535 gives the default port.
    static FeedbackSettings read(platform::Registry &registry);
    // The same from the program's own settings hive.
    static FeedbackSettings read();
};

} // namespace kx::dialogs
