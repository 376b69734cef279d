/*
 * start() fills an SmtpTransfer inside a Shared block and runs run() on a new QThread that holds
 * its own shared_ptr to that block, so the block outlives whichever side ends last. The mail
 * thread reaches this object only through Shared::post, which queues calls onto the owner's thread
 * while owner is set. abandon() raises the flag, signals the wake eventfd and shuts the socket
 * down, which stops the module at its next poll or blocked call.
 */
#include "SmtpExchange.h"

#include "FeedbackSettings.h"
#include "LoadableModule.h"
#include "OwnedDescriptor.h"

#include <QDeadlineTimer>
#include <QUrl>

#include <atomic>
#include <mutex>
#include <sys/eventfd.h>
#include <sys/socket.h>

namespace kx::dialogs {

// What the mail thread and the owner share. The owner may go first: then the thread
// reports to nobody.
struct SmtpExchange::Shared
{
    SmtpTransfer mail;
    std::atomic_bool abandoned{false};
    // Non-blocking, so the write in abandon() never stalls the owner's thread; the module polls
    // this descriptor as wakeFd.
    platform::OwnedDescriptor wake{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};

    std::mutex mutex;
    SmtpExchange *owner = nullptr; // guarded by mutex
    int socket = -1;               // guarded by mutex

    void abandon()
    {
        const std::lock_guard lock(mutex);
        abandoned = true;
        const quint64 one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake.get(), &one, sizeof one);
        if (socket >= 0)
            ::shutdown(socket, SHUT_RDWR);
    }

    void setSocket(int fd)
    {
        const std::lock_guard lock(mutex);
        socket = fd;
        // Checking abandoned under the mutex that abandon() also takes covers a socket opened just
        // after abandon() ran: that socket is shut down as soon as it is reported.
        if (fd >= 0 && abandoned)
            ::shutdown(fd, SHUT_RDWR);
    }

    void leave()
    {
        const std::lock_guard lock(mutex);
        owner = nullptr;
    }

    // Runs call on the owner's thread, if there is an owner still.
    void post(std::function<void(SmtpExchange &)> call)
    {
        const std::lock_guard lock(mutex);
        if (owner)
            QMetaObject::invokeMethod(owner, [owner = owner, call] { call(*owner); }, Qt::QueuedConnection);
    }
};

SmtpExchange::SmtpExchange(QObject *parent, SmtpSendFunction send) : QObject(parent), m_send(send)
{
}

SmtpExchange::~SmtpExchange()
{
    // The thread is told to stop first, so that the bounded wait below can see it end.
    abandon();
    if (m_shared)
        m_shared->leave();
    // If the thread outlasts quitWaitMs, the QThread is released rather than destroyed while
    // running, and it is deleted later once it finishes; the thread's own copy of shared keeps the
    // transfer valid until then.
    if (m_thread && !m_thread->wait(QDeadlineTimer(m_timeouts.quitWaitMs))) {
        // It ends on its own; the program does not wait for it.
        QThread *thread = m_thread.release();
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
}

bool SmtpExchange::isRunning() const
{
    return m_running;
}

void SmtpExchange::abandon()
{
    if (m_shared)
        m_shared->abandon();
}

void SmtpExchange::start(const FeedbackSettings &relay, const SmtpMessage &message)
{
    // An ignored call emits nothing, not even finished().
    if (isRunning() || !message.hasSafeAddresses())
        return;
    // m_running turns false only when finished() is delivered, but the thread may still be
    // returning; waiting joins it before reset() replaces the QThread.
    if (m_thread)
        m_thread->wait();
    if (m_shared)
        m_shared->leave();
    QUrl url;
    url.setScheme(QStringLiteral("smtp"));
    url.setHost(relay.relay);
    url.setPort(relay.port);
    // libcurl greets with the URL's path: "EHLO account".
    url.setPath(u'/' + relay.account);
    auto shared = std::make_shared<Shared>();
    shared->owner = this;
    SmtpTransfer &mail = shared->mail;
    mail.url = url.toEncoded();
    mail.from = SmtpMessage::envelopeAddress(message.from);
    mail.recipient = SmtpMessage::envelopeAddress(message.recipient);
    mail.content = message.content();
    mail.needsUtf8 = message.needsUtf8();
    mail.stageTimeoutMs = m_timeouts.stageMs;
    mail.wholeTimeoutMs = m_timeouts.sendMs;
    mail.wakeFd = shared->wake.get();
    // The callbacks live in mail inside the block, so the raw pointer they capture cannot outlive
    // what it points to.
    Shared *state = shared.get(); // the transfer lives inside it
    mail.abandoned = [state] { return state->abandoned.load(); };
    mail.greeted = [state] { state->post([](SmtpExchange &owner) { emit owner.stageReached(Stage::Connected); }); };
    mail.sending = [state] { state->post([](SmtpExchange &owner) { emit owner.stageReached(Stage::Sending); }); };
    mail.socketChanged = [state](int fd) { state->setSocket(fd); };
    m_shared = shared;
    // Set before the thread starts, so isRunning() is true at once and a second start() is
    // ignored.
    m_running = true;
    m_thread.reset(QThread::create(&SmtpExchange::run, shared, m_send));
    m_thread->start();
}

// On the mail thread. Without the mail module nothing can connect.
void SmtpExchange::run(const std::shared_ptr<Shared> &shared, SmtpSendFunction send)
{
    if (!send)
        send = reinterpret_cast<SmtpSendFunction>(
            kx::platform::LoadableModule::resolve(QString::fromLatin1(SmtpModuleName), SmtpSendSymbol));
    // A module that cannot be resolved counts as a failed connection.
    const SmtpOutcome outcome = send ? SmtpOutcome(send(&shared->mail)) : SmtpOutcome::ConnectFailed;
    shared->post([outcome](SmtpExchange &owner) {
        switch (outcome) {
        case SmtpOutcome::Sent:
            emit owner.stageReached(Stage::Accepted);
            emit owner.stageReached(Stage::Disconnecting);
            break;
        case SmtpOutcome::ConnectFailed:
        case SmtpOutcome::ConnectTimedOut:
            emit owner.stageReached(Stage::ConnectFailed);
            break;
        case SmtpOutcome::SendFailed:
        case SmtpOutcome::SendTimedOut:
        case SmtpOutcome::NeedsUtf8:
            emit owner.stageReached(Stage::SendFailed);
            break;
        // A cancelled exchange reports no stage, only finished(false).
        case SmtpOutcome::Cancelled:
            break;
        }
        owner.m_lastOutcome = outcome;
        owner.m_running = false;
        emit owner.finished(outcome == SmtpOutcome::Sent);
    });
}

} // namespace kx::dialogs
