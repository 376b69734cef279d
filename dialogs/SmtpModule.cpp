// The mail module: sends one mail through an SMTP relay with libcurl.

#include "SmtpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using kx::dialogs::SmtpOutcome;
using kx::dialogs::SmtpTransfer;

// How long one wait for the network lasts at most before the exchange looks at the
// sender again; the wake descriptor ends it sooner.
constexpr int PollMs = 1000;

long secondsRoundedUp(long ms)
{
    return std::max(1L, (ms + 999) / 1000);
}

// The relay's replies as they come in: its greeting, then its answer to EHLO, which
// lists what it offers (SMTPUTF8 among them, or not).
class ReplyWatch
{
public:
    explicit ReplyWatch(bool needsUtf8) : m_needsUtf8(needsUtf8) {}

    bool greeted() const { return m_stage != Stage::Greeting; }
    // True means the address needs SMTPUTF8 and the relay said it has none.
    bool utf8Refused() const { return m_utf8Refused; }

    // One line of a reply; true the first time the greeting is complete.
    bool take(const char *data, size_t size)
    {
        const bool final = size >= 4 && data[3] == ' ';
        if (m_stage == Stage::Greeting) {
            if (final)
                m_stage = Stage::Capabilities;
            return final;
        }
        if (m_stage == Stage::Capabilities) {
            if (size >= 12 && std::strncmp(data, "250", 3) == 0 && strncasecmp(data + 4, "SMTPUTF8", 8) == 0
                && (size == 12 || data[12] == '\r' || data[12] == '\n' || data[12] == ' '))
                m_offersUtf8 = true;
            if (final) {
                m_stage = Stage::Later;
                m_utf8Refused = m_needsUtf8 && !m_offersUtf8;
            }
        }
        return false;
    }

private:
    enum class Stage { Greeting, Capabilities, Later };
    bool m_needsUtf8;
    Stage m_stage = Stage::Greeting;
    bool m_offersUtf8 = false;
    bool m_utf8Refused = false;
};

struct Exchange
{
    const SmtpTransfer &transfer;
    ReplyWatch replies{transfer.needsUtf8};
    qsizetype sent = 0;
    bool sendingReported = false;

    bool abandoned() const { return transfer.abandoned && transfer.abandoned(); }

    static size_t read(char *buffer, size_t size, size_t count, void *data)
    {
        auto *self = static_cast<Exchange *>(data);
        // Nothing of the message goes to a relay that cannot take its addresses.
        if (self->replies.utf8Refused())
            return CURL_READFUNC_ABORT;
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

    static int debug(CURL *, curl_infotype type, char *text, size_t size, void *data)
    {
        auto *self = static_cast<Exchange *>(data);
        if (type == CURLINFO_HEADER_IN && self->replies.take(text, size) && self->transfer.greeted)
            self->transfer.greeted();
        return 0;
    }

    static int progress(void *data, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        const auto *self = static_cast<Exchange *>(data);
        return self->abandoned() || self->replies.utf8Refused() ? 1 : 0;
    }

    // The sender learns the socket, so that giving up can shut it down at once, even
    // while libcurl waits inside a step.
    static curl_socket_t openSocket(void *data, curlsocktype, struct curl_sockaddr *address)
    {
        const int fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        const SmtpTransfer &transfer = static_cast<Exchange *>(data)->transfer;
        if (fd >= 0 && transfer.socketChanged)
            transfer.socketChanged(fd);
        return fd >= 0 ? fd : CURL_SOCKET_BAD;
    }

    static int closeSocket(void *data, curl_socket_t fd)
    {
        const SmtpTransfer &transfer = static_cast<Exchange *>(data)->transfer;
        if (transfer.socketChanged)
            transfer.socketChanged(-1);
        return ::close(fd);
    }
};

void setOptions(CURL *curl, const SmtpTransfer &transfer, Exchange &exchange, curl_slist *recipients)
{
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, transfer.from.constData());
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
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &Exchange::openSocket);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &Exchange::closeSocket);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A relay that does not answer must not keep the window waiting: each step has its
    // limit (connecting, each reply, data that stops moving), and so has the whole.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, transfer.stageTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, secondsRoundedUp(transfer.stageTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, secondsRoundedUp(transfer.stageTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, transfer.wholeTimeoutMs);
    // The relay is named directly: a proxy of the environment is not asked.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
}

// Runs the transfer; false when the sender gave up first.
bool run(CURLM *multi, const SmtpTransfer &transfer, const Exchange &exchange)
{
    for (int running = 1;;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0)
            return !exchange.abandoned();
        struct curl_waitfd wake = {transfer.wakeFd, CURL_WAIT_POLLIN, 0};
        curl_multi_poll(multi, &wake, transfer.wakeFd >= 0 ? 1 : 0, PollMs, nullptr);
        if ((wake.revents & CURL_WAIT_POLLIN) || exchange.abandoned())
            return false;
    }
}

CURLcode resultOf(CURLM *multi)
{
    CURLcode result = CURLE_FAILED_INIT;
    int left = 0;
    while (const CURLMsg *message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE)
            result = message->data.result;
    }
    return result;
}

SmtpOutcome outcomeOf(CURLcode result, const Exchange &exchange)
{
    if (exchange.abandoned())
        return SmtpOutcome::Cancelled;
    if (exchange.replies.utf8Refused())
        return SmtpOutcome::NeedsUtf8;
    if (result == CURLE_OK)
        return SmtpOutcome::Sent;
    const bool greeted = exchange.replies.greeted();
    if (result == CURLE_OPERATION_TIMEDOUT)
        return greeted ? SmtpOutcome::SendTimedOut : SmtpOutcome::ConnectTimedOut;
    return greeted ? SmtpOutcome::SendFailed : SmtpOutcome::ConnectFailed;
}

} // namespace

extern "C" Q_DECL_EXPORT int kx_smtp_send(const SmtpTransfer *transfer)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL *curl = curl_easy_init();
    CURLM *multi = curl_multi_init();
    if (!curl || !multi) {
        curl_easy_cleanup(curl);
        curl_multi_cleanup(multi);
        return int(SmtpOutcome::ConnectFailed);
    }
    Exchange exchange{*transfer};
    curl_slist *recipients = curl_slist_append(nullptr, transfer->recipient.constData());
    setOptions(curl, *transfer, exchange, recipients);
    curl_multi_add_handle(multi, curl);
    const bool ended = run(multi, *transfer, exchange);
    const CURLcode result = ended ? resultOf(multi) : CURLE_ABORTED_BY_CALLBACK;
    // Taken out while still running, the transfer closes its connection without a QUIT
    // that would wait for the relay once more.
    curl_multi_remove_handle(multi, curl);
    curl_easy_cleanup(curl);
    curl_multi_cleanup(multi);
    curl_slist_free_all(recipients);
    return int(outcomeOf(result, exchange));
}
