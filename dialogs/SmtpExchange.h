#pragma once
// Sends one mail through an SMTP relay with libcurl on a thread of its own, so that the
// window that started it keeps answering. Each stage of the exchange is reported on the
// thread that owns this object, then finished() once.

#include "SmtpMessage.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

namespace kx::dialogs {

struct FeedbackSettings;

class SmtpExchange : public QObject
{
    Q_OBJECT
public:
    enum class Stage { Connected, Sending, Accepted, ConnectFailed, SendFailed, Disconnecting };
    Q_ENUM(Stage)

    explicit SmtpExchange(QObject *parent = nullptr);
    // Abandons a running exchange and waits for its thread.
    ~SmtpExchange() override;

    // True means an exchange is running.
    bool isRunning() const;
    // Starts sending; ignored while one runs. The message's addresses must be safe.
    void start(const FeedbackSettings &relay, const SmtpMessage &message);
    // Makes a running exchange give up at its next step.
    void abandon();

signals:
    void stageReached(kx::dialogs::SmtpExchange::Stage stage);
    // sent: the relay accepted the message.
    void finished(bool sent);

private:
    struct Transfer;
    void run(const std::shared_ptr<Transfer> &transfer);
    void report(Stage stage);

    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<std::atomic_bool> m_abandoned;
};

} // namespace kx::dialogs
