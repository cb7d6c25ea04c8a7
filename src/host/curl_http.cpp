/*
 * Runs HTTP requests through libcurl's multi interface, driven by the caller. Sending only queues
 * a transfer; polling moves the data, takes ended transfers off the list and then calls their
 * callbacks, so no reply arrives unless someone polls. The first request makes the session, which
 * owns each transfer until it ends. Destroying the object drops what is still in flight without a
 * reply.
 */
#include "host/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <utility>

namespace pendrake {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr Duration CONNECT_TIMEOUT = 10s;
constexpr long MOST_REDIRECTS = 5;

}  // namespace

/// One request. libcurl holds its address, so it never moves.
class CurlHttp::Transfer {
public:
    Transfer(HttpRequest request, std::function<void(HttpReply)> on_reply, Duration timeout,
             const std::filesystem::path& authorities)
        : request_(std::move(request)), on_reply_(std::move(on_reply)) {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!authorities.empty()) set(CURLOPT_CAINFO, authorities.c_str());
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(CONNECT_TIMEOUT / 1ms));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout / 1ms));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // The encoded text is a temporary that dies with this statement, so libcurl has to take
        // its own copy. Setting this option also makes the request a POST.
        if (request_.form) set(CURLOPT_COPYPOSTFIELDS, encode(*request_.form).c_str());
    }
    Transfer(const Transfer&) = delete;

    CURL* handle() const { return handle_.get(); }

    // Calls back only when the body has grown since the last report. libcurl gives -1 for an
    // unknown length, which is passed on as a total of 0.
    void report_progress() {
        if (!request_.on_progress || std::exchange(reported_, body_.size()) == body_.size()) return;
        curl_off_t total = 0;
        curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        request_.on_progress(body_.size(), static_cast<std::size_t>(std::max<curl_off_t>(total, 0)));
    }

    // Needs `result` to be set. The last progress report comes first, because the body is then
    // moved into the reply.
    void finish() {
        if (result != CURLE_OK) return on_reply_({.error = failure()});
        report_progress();
        on_reply_({.success = true, .body = std::move(body_)});
    }

    /// Set once it has ended.
    std::optional<CURLcode> result;

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // The libcurl call is variadic and converts nothing, so callers must pass the exact type
        // that the option expects, such as 1L for a long.
        curl_easy_setopt(handle(), option, value);
    }

    std::string escape(const std::string& text) const {
        const std::unique_ptr<char, decltype(&curl_free)> escaped(
            curl_easy_escape(handle(), text.c_str(), static_cast<int>(text.size())), curl_free);
        return escaped ? escaped.get() : "";
    }

    std::string encode(const FormFields& form) const {
        std::string text;
        // Escaping keeps signs inside a value apart from the separators: a = "b c" and d = "e&f"
        // give a=b%20c&d=e%26f.
        for (const auto& [name, value] : form) text += (text.empty() ? "" : "&") + escape(name) + "=" + escape(value);
        return text;
    }

    // libcurl calls this through a plain function pointer, with the transfer as `self`; the
    // unnamed size is always 1. Returning less than `count` aborts the transfer with
    // CURLE_WRITE_ERROR. With a limit of 10 and 8 bytes held, 2 more fit, but 3 end it.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.body_.size() + count > transfer.request_.size_limit) return 0;
        transfer.body_.append(bytes, count);
        return count;
    }

    // CURLOPT_FAILONERROR turns statuses from 400 up into CURLE_HTTP_RETURNED_ERROR, and the
    // status itself has to be asked for separately.
    std::string failure() const {
        if (result == CURLE_WRITE_ERROR) return "the reply is too large";
        if (result != CURLE_HTTP_RETURNED_ERROR) return curl_easy_strerror(*result);
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return fmt::format("HTTP status {}", status);
    }

    HttpRequest request_;
    std::function<void(HttpReply)> on_reply_;
    std::string body_;
    std::size_t reported_ = 0;
    // As the last member it is released first, while the request and the body still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

/// The requests in flight, which share their connections.
class CurlHttp::Session {
public:
    Session() {
        static std::once_flag started;
        std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_.reset(curl_multi_init());
    }

    bool empty() const { return transfers_.empty(); }

    void add(HttpRequest request, std::function<void(HttpReply)> on_reply, Duration timeout,
             const std::filesystem::path& authorities) {
        Transfer& transfer = transfers_.emplace_back(std::move(request), std::move(on_reply), timeout, authorities);
        // A transfer that libcurl refuses counts as ended at once, so its callback hears of the
        // failure in the next poll, not inside send().
        if (curl_multi_add_handle(multi_.get(), transfer.handle()) != CURLM_OK) transfer.result = CURLE_FAILED_INIT;
    }

    void poll(Duration patience) {
        if (patience > 0ms) curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(patience / 1ms), nullptr);
        perform();
        // The ended ones leave the list first, since a callback may send another request or ask what is in flight.
        std::list<Transfer> ended;
        for (auto next = transfers_.begin(); next != transfers_.end();) {
            // The iterator steps on before the splice, which moves the node into `ended`; stepping
            // afterwards would walk the wrong list.
            if (const auto transfer = next++; transfer->result) ended.splice(ended.end(), transfers_, transfer);
        }
        for (Transfer& transfer : transfers_) transfer.report_progress();
        for (Transfer& transfer : ended) transfer.finish();
    }

private:
    void perform() {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            // The search always succeeds: a handle leaves the multi handle here, before poll()
            // takes its transfer off the list.
            Transfer& transfer = *std::ranges::find(transfers_, message->easy_handle, &Transfer::handle);
            // The result is copied first, since removing the handle invalidates the message.
            transfer.result = message->data.result;
            curl_multi_remove_handle(multi_.get(), transfer.handle());
        }
    }

    // In this order, because a handle that is released leaves the multi handle by itself.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
    std::list<Transfer> transfers_;
};

CurlHttp::CurlHttp(Duration timeout, std::filesystem::path authorities)
    : timeout_(timeout), authorities_(std::move(authorities)) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::send(HttpRequest request, std::function<void(HttpReply)> on_reply) {
    if (!session_) session_ = std::make_unique<Session>();
    session_->add(std::move(request), std::move(on_reply), timeout_, authorities_);
}

void CurlHttp::poll(Duration patience) {
    if (in_flight()) session_->poll(patience);
}

void CurlHttp::drain(Duration limit) {
    // Callbacks run during the wait, and any requests that they send are waited for too, within
    // the same limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (in_flight() && std::chrono::steady_clock::now() < deadline) poll(50ms);
}

bool CurlHttp::in_flight() const { return session_ && !session_->empty(); }

}  // namespace pendrake
