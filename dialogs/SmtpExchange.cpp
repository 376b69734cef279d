#include "SmtpExchange.h"

#include "FeedbackSettings.h"

#include <QUrl>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace kx::dialogs {

namespace {

// A relay that does not answer must not keep the window waiting for ever.
constexpr long ConnectTimeoutSeconds = 30;
constexpr long TransferTimeoutSeconds = 120;

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// What the thread works on: copies, so that nothing is shared with the window.
struct SmtpExchange::Transfer
{
    QByteArray url;
    QByteArray from;
    QByteArray recipient;
    QByteArray content;
    qsizetype sent = 0;
    bool greeted = false;
    bool sendingReported = false;
    std::shared_ptr<std::atomic_bool> abandoned;
    SmtpExchange *owner = nullptr;

    static size_t read(char *buffer, size_t size, size_t count, void *data)
    {
        auto *self = static_cast<Transfer *>(data);
        if (!self->sendingReported) {
            self->sendingReported = true;
            self->owner->report(Stage::Sending);
        }
        const size_t room = size * count;
        const size_t left = size_t(self->content.size() - self->sent);
        const size_t n = std::min(room, left);
        std::memcpy(buffer, self->content.constData() + self->sent, n);
        self->sent += qsizetype(n);
        return n;
    }

    // The relay's first line is its greeting: the connection stands.
    static int debug(CURL *, curl_infotype type, char *, size_t, void *data)
    {
        auto *self = static_cast<Transfer *>(data);
        if (type == CURLINFO_HEADER_IN && !self->greeted) {
            self->greeted = true;
            self->owner->report(Stage::Connected);
        }
        return 0;
    }

    static int progress(void *data, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<Transfer *>(data)->abandoned->load() ? 1 : 0;
    }
};

SmtpExchange::SmtpExchange(QObject *parent) : QObject(parent)
{
    initialiseCurlOnce();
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
    transfer->url = url.toEncoded();
    transfer->from = SmtpMessage::envelopeAddress(message.from);
    transfer->recipient = SmtpMessage::envelopeAddress(message.recipient);
    transfer->content = message.content();
    m_abandoned = std::make_shared<std::atomic_bool>(false);
    transfer->abandoned = m_abandoned;
    transfer->owner = this;
    m_thread.reset(QThread::create([this, transfer] { run(transfer); }));
    m_thread->start();
}

// On the exchange's thread.
void SmtpExchange::run(const std::shared_ptr<Transfer> &transfer)
{
    CURL *curl = curl_easy_init();
    bool sent = false;
    if (curl) {
        curl_slist *recipients = curl_slist_append(nullptr, transfer->recipient.constData());
        curl_easy_setopt(curl, CURLOPT_URL, transfer->url.constData());
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, transfer->from.constData());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Transfer::read);
        curl_easy_setopt(curl, CURLOPT_READDATA, transfer.get());
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Transfer::debug);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, transfer.get());
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, transfer.get());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, TransferTimeoutSeconds);
        // The relay is named directly: a proxy of the environment is not asked.
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
        const CURLcode result = curl_easy_perform(curl);
        sent = result == CURLE_OK;
        if (sent)
            report(Stage::Accepted);
        else
            report(transfer->greeted ? Stage::SendFailed : Stage::ConnectFailed);
        if (sent)
            report(Stage::Disconnecting);
        curl_easy_cleanup(curl);
        curl_slist_free_all(recipients);
    } else {
        report(Stage::ConnectFailed);
    }
    QMetaObject::invokeMethod(this, [this, sent] { emit finished(sent); }, Qt::QueuedConnection);
}

// From the exchange's thread to the owner's.
void SmtpExchange::report(Stage stage)
{
    QMetaObject::invokeMethod(this, [this, stage] { emit stageReached(stage); }, Qt::QueuedConnection);
}

} // namespace kx::dialogs
