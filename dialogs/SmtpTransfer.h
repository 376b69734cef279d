#pragma once
// One mail as the mail module sends it (SmtpModule.cpp, loaded when the first report is
// sent, so that the program starts without the mail client's libraries).

#include <QByteArray>

#include <functional>

namespace kx::dialogs {

struct SmtpTransfer
{
    QByteArray url;       // smtp://relay:port/account
    QByteArray from;      // envelope addresses
    QByteArray recipient;
    QByteArray content;   // the whole message, header and body
    std::function<bool()> abandoned; // asked during the exchange: true gives up
    std::function<void()> greeted;   // the relay's greeting arrived
    std::function<void()> sending;   // the message starts to go out
};

enum class SmtpOutcome : int { Sent, ConnectFailed, SendFailed };

// The module's one function: sends the mail and waits for the end of the exchange.
using SmtpSendFunction = int (*)(const SmtpTransfer *transfer);
inline constexpr char SmtpModuleName[] = "kestrix99-smtp";
inline constexpr char SmtpSendSymbol[] = "kx_smtp_send";

} // namespace kx::dialogs
