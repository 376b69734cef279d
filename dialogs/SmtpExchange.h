#pragma once
// Sends one mail through an SMTP relay with libcurl on a thread of its own, so that the
// window that started it keeps answering. Each stage of the exchange is reported on the
// thread that owns this object, then finished() once.
//
// No step waits longer than the stage timeout and the whole exchange no longer than
// the send timeout; abandon() ends a running exchange at once, and the destructor waits
// for the mail thread no longer than the quit wait. A thread still running then (stuck
// where nothing can stop it) ends on its own and reaches nothing of this object.

#include "SmtpMessage.h"
#include "SmtpTransfer.h"

#include <QObject>
#include <QThread>

#include <memory>

namespace kx::dialogs {

struct FeedbackSettings;

struct SmtpTimeouts
{
    int stageMs = 30000;
    int sendMs = 60000;
    int quitWaitMs = 1000;
};

class SmtpExchange : public QObject
{
    Q_OBJECT
public:
    enum class Stage { Connected, Sending, Accepted, ConnectFailed, SendFailed, Disconnecting };
    Q_ENUM(Stage)

    // send: what carries the mail; nothing for the mail module.
    explicit SmtpExchange(QObject *parent = nullptr, SmtpSendFunction send = nullptr);
    ~SmtpExchange() override;

    void setTimeouts(const SmtpTimeouts &timeouts) { m_timeouts = timeouts; }
    const SmtpTimeouts &timeouts() const { return m_timeouts; }

    // True means an exchange is running.
    bool isRunning() const;
    // Starts sending; ignored while one runs. The message's addresses must be safe.
    void start(const FeedbackSettings &relay, const SmtpMessage &message);
    // Makes a running exchange give up at once.
    void abandon();
    // How the last exchange ended (Sent before any).
    SmtpOutcome lastOutcome() const { return m_lastOutcome; }

signals:
    void stageReached(kx::dialogs::SmtpExchange::Stage stage);
    // sent: the relay accepted the message.
    void finished(bool sent);

private:
    struct Shared;
    static void run(const std::shared_ptr<Shared> &shared, SmtpSendFunction send);

    SmtpSendFunction m_send;
    SmtpTimeouts m_timeouts;
    SmtpOutcome m_lastOutcome = SmtpOutcome::Sent;
    bool m_running = false; // from start() until finished() is delivered
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QThread> m_thread;
};

} // namespace kx::dialogs
