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
    bool needsUtf8 = false;       // an address holds letters beyond ASCII: the relay must offer SMTPUTF8
    long stageTimeoutMs = 30000;  // longest wait for one step: connecting, a reply, moving data
    long wholeTimeoutMs = 60000;  // longest the whole exchange may take
    int wakeFd = -1;              // readable once the sender gives up: the module stops at once
    std::function<bool()> abandoned;           // asked during the exchange: true gives up
    std::function<void()> greeted;             // the relay's greeting arrived
    std::function<void()> sending;             // the message starts to go out
    std::function<void(int socket)> socketChanged; // the connection's socket; -1 before it closes
};

enum class SmtpOutcome : int {
    Sent,
    ConnectFailed,   // no relay answered
    SendFailed,      // the relay answered, then refused or broke off
    ConnectTimedOut, // no greeting in time
    SendTimedOut,    // a step after the greeting took too long, or the whole exchange did
    Cancelled,       // the sender gave up
    NeedsUtf8,       // the relay takes no address beyond ASCII
};

// The module's one function: sends the mail and waits for the end of the exchange.
using SmtpSendFunction = int (*)(const SmtpTransfer *transfer);
inline constexpr char SmtpModuleName[] = "kestrix99-smtp";
inline constexpr char SmtpSendSymbol[] = "kx_smtp_send";

} // namespace kx::dialogs
