// The mail module: sends one mail through an SMTP relay with libcurl.

#include "SmtpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

using kx::dialogs::SmtpOutcome;
using kx::dialogs::SmtpTransfer;

// A relay that does not answer must not keep the window waiting for ever.
constexpr long ConnectTimeoutSeconds = 30;
constexpr long TransferTimeoutSeconds = 120;

struct Exchange
{
    const SmtpTransfer &transfer;
    qsizetype sent = 0;
    bool greeted = false;
    bool sendingReported = false;

    static size_t read(char *buffer, size_t size, size_t count, void *data)
    {
        auto *self = static_cast<Exchange *>(data);
        if (!self->sendingReported) {
            self->sendingReported = true;
            if (self->transfer.sending)
                self->transfer.sending();
        }
        const QByteArray &content = self->transfer.content;
        const size_t n = std::min(size * count, size_t(content.size() - self->sent));
        std::memcpy(buffer, content.constData() + self->sent, n);
        self->sent += qsizetype(n);
        return n;
    }

    // The relay's first line is its greeting: the connection stands.
    static int debug(CURL *, curl_infotype type, char *, size_t, void *data)
    {
        auto *self = static_cast<Exchange *>(data);
        if (type == CURLINFO_HEADER_IN && !self->greeted) {
            self->greeted = true;
            if (self->transfer.greeted)
                self->transfer.greeted();
        }
        return 0;
    }

    static int progress(void *data, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        const SmtpTransfer &transfer = static_cast<Exchange *>(data)->transfer;
        return transfer.abandoned && transfer.abandoned() ? 1 : 0;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT int kx_smtp_send(const SmtpTransfer *transfer)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL *curl = curl_easy_init();
    if (!curl)
        return int(SmtpOutcome::ConnectFailed);
    Exchange exchange{*transfer};
    curl_slist *recipients = curl_slist_append(nullptr, transfer->recipient.constData());
    curl_easy_setopt(curl, CURLOPT_URL, transfer->url.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, transfer->from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Exchange::read);
    curl_easy_setopt(curl, CURLOPT_READDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Exchange::debug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Exchange::progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TransferTimeoutSeconds);
    // The relay is named directly: a proxy of the environment is not asked.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    curl_slist_free_all(recipients);
    if (result == CURLE_OK)
        return int(SmtpOutcome::Sent);
    return int(exchange.greeted ? SmtpOutcome::SendFailed : SmtpOutcome::ConnectFailed);
}
