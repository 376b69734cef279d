#include "SmtpExchange.h"

#include "FeedbackSettings.h"
#include "LoadableModule.h"
#include "SmtpTransfer.h"

#include <QUrl>

namespace kx::dialogs {

// What the thread works on: copies, so that nothing is shared with the window.
struct SmtpExchange::Transfer
{
    SmtpTransfer mail;
};

SmtpExchange::SmtpExchange(QObject *parent) : QObject(parent)
{
}

SmtpExchange::~SmtpExchange()
{
    abandon();
    if (m_thread)
        m_thread->wait();
}

bool SmtpExchange::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void SmtpExchange::abandon()
{
    if (m_abandoned)
        m_abandoned->store(true);
}

void SmtpExchange::start(const FeedbackSettings &relay, const SmtpMessage &message)
{
    if (isRunning() || !message.hasSafeAddresses())
        return;
    if (m_thread)
        m_thread->wait();
    QUrl url;
    url.setScheme(QStringLiteral("smtp"));
    url.setHost(relay.relay);
    url.setPort(relay.port);
    // libcurl greets with the URL's path: "EHLO account".
    url.setPath(u'/' + relay.account);
    auto transfer = std::make_shared<Transfer>();
    transfer->mail.url = url.toEncoded();
    transfer->mail.from = SmtpMessage::envelopeAddress(message.from);
    transfer->mail.recipient = SmtpMessage::envelopeAddress(message.recipient);
    transfer->mail.content = message.content();
    m_abandoned = std::make_shared<std::atomic_bool>(false);
    transfer->mail.abandoned = [abandoned = m_abandoned] { return abandoned->load(); };
    transfer->mail.greeted = [this] { report(Stage::Connected); };
    transfer->mail.sending = [this] { report(Stage::Sending); };
    m_thread.reset(QThread::create([this, transfer] { run(transfer); }));
    m_thread->start();
}

// On the exchange's thread. Without the mail module nothing can connect.
void SmtpExchange::run(const std::shared_ptr<Transfer> &transfer)
{
    const auto send = reinterpret_cast<SmtpSendFunction>(
        kx::platform::LoadableModule::resolve(QString::fromLatin1(SmtpModuleName), SmtpSendSymbol));
    const SmtpOutcome outcome = send ? SmtpOutcome(send(&transfer->mail)) : SmtpOutcome::ConnectFailed;
    const bool sent = outcome == SmtpOutcome::Sent;
    if (sent) {
        report(Stage::Accepted);
        report(Stage::Disconnecting);
    } else {
        report(outcome == SmtpOutcome::SendFailed ? Stage::SendFailed : Stage::ConnectFailed);
    }
    QMetaObject::invokeMethod(this, [this, sent] { emit finished(sent); }, Qt::QueuedConnection);
}

// From the exchange's thread to the owner's.
void SmtpExchange::report(Stage stage)
{
    QMetaObject::invokeMethod(this, [this, stage] { emit stageReached(stage); }, Qt::QueuedConnection);
}

} // namespace kx::dialogs
