/*
 * Runs HTTP requests as libcurl easy handles attached to one multi handle. Send checks the
 * address, configures a handle and stores its state in a map keyed by that handle; Poll moves the
 * transfers on and turns finished ones into a response or an error. Finishing, cancelling and
 * destruction share one order: copy the completion source, release the transfer, then complete the
 * task. The map needs no lock because sending, polling and cancelling are expected on the same
 * thread.
 */
#include "core/Core/Server/Http/CurlHttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

#include "core/Core/Server/Http/UrlPath.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/PlayerLoop.h"

namespace landrix {

// Everything one request needs until it ends. libcurl holds raw pointers to the body, the reply,
// the error buffer and this struct itself, so it lives behind a unique_ptr and must not move. Its
// handle has to leave the multi handle before the destructor runs; Release keeps that order.
struct CurlHttpTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::string reply;
    std::size_t maxReplyBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
    CompletionSource<HttpResponse> source;
    Subscription cancellation;

    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

namespace {

// libcurl treats a return value other than the number of bytes handed over as a write error and
// aborts the transfer.
std::size_t WriteReply(char* data, std::size_t size, std::size_t count, void* user) {
    auto& reply = *static_cast<std::string*>(user);
    const std::size_t bytes = size * count;
    reply.append(data, bytes);
    return bytes;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

CurlHttpTransport::CurlHttpTransport(CurlHttpTransportSettings settings) : _settings(settings) {
    // A function-local static, so the global initialisation runs once, before the first multi
    // handle, however many transports are made.
    static CurlGlobal global;
    _multi = curl_multi_init();
    _frame = PlayerLoop::Main().AddCallback(PlayerLoopTiming::Update, [this] { Poll(); });
}

CurlHttpTransport::~CurlHttpTransport() {
    _frame = {};
    // begin() is read afresh on each turn because Release erases the entry. The source is copied
    // out first, as the Transfer holding it is destroyed.
    while (!_transfers.empty()) {
        auto source = _transfers.begin()->second->source;
        Release(_transfers.begin()->first);
        source.TrySetCanceled();
    }
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

Task<HttpResponse> CurlHttpTransport::Send(HttpRequest request, CancellationToken token) {
    if (!UrlPath::IsAllowedAddress(request.Url)) {
        return Tasks::FromException<HttpResponse>(std::make_exception_ptr(
            std::invalid_argument("Refused address: requests go over https, or http to loopback only")));
    }
    if (token.IsCancellationRequested()) return Tasks::FromCanceled<HttpResponse>();

    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->maxReplyBytes = _settings.MaxReplyBytes;
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    const HttpRequest& sent = transfer->request;

    curl_easy_setopt(easy, CURLOPT_URL, sent.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The smaller value wins: with the default total of 100 seconds, a request asking for 30 gets
    // 30000 ms and one asking for 250 gets 100000 ms.
    const double timeout = std::min(sent.TimeoutSeconds.value_or(_settings.TotalTimeoutSeconds),
                                    _settings.TotalTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000.0));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->reply);
    // The size limit acts in two places. This option can refuse a reply by its announced length;
    // the progress callback below counts received bytes, which covers replies that announce none.
    // With the default limit 4194304 bytes pass and one more aborts, since a non-zero return stops
    // the transfer.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_settings.MaxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION,
                     +[](void* user, curl_off_t downloaded, curl_off_t, curl_off_t, curl_off_t) -> int {
                         auto& owner = *static_cast<Transfer*>(user);
                         if (static_cast<std::size_t>(downloaded) <= owner.maxReplyBytes) return 0;
                         owner.tooLarge = true;
                         return 1;
                     });
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    // libcurl calls the progress callback only while this option is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    if (sent.Method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, sent.Method.c_str());
        // libcurl keeps this pointer instead of copying the body, which is why the request was
        // moved into the Transfer first. The explicit size lets a body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.Body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.Body.size()));
    }
    // An empty "Expect:" removes the header libcurl may add to larger bodies, and with it the wait
    // for a "100 Continue" answer.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    if (!sent.ContentType.empty())
        transfer->headers = curl_slist_append(transfer->headers, ("Content-Type: " + sent.ContentType).c_str());
    for (const auto& [name, value] : sent.Headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    Task<HttpResponse> task = transfer->source.GetTask();
    if (token.CanBeCanceled()) {
        transfer->cancellation = token.Register([this, easy] {
            // A transfer that has already finished is no longer in the map, so a late cancellation
            // does nothing.
            auto found = _transfers.find(easy);
            if (found == _transfers.end()) return;
            auto source = found->second->source;
            Release(easy);
            source.TrySetCanceled();
        });
    }
    curl_multi_add_handle(static_cast<CURLM*>(_multi), easy);
    _transfers.emplace(easy, std::move(transfer));
    return task;
}

// The handle is detached before the erase, because erasing destroys the Transfer and cleans the
// handle up.
void CurlHttpTransport::Release(void* easy) {
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(easy));
    _transfers.erase(easy);
}

void CurlHttpTransport::Poll() {
    if (_transfers.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(_multi), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        auto found = _transfers.find(easy);
        if (found == _transfers.end()) continue;
        Transfer& transfer = *found->second;
        // The message belongs to libcurl and does not survive the removal of its handle, so the
        // handle and the result are copied out before Release.
        const CURLcode result = message->data.result;
        auto source = transfer.source;
        std::exception_ptr error;
        HttpResponse response;
        // Any HTTP status counts as an answer here: a 404 or 500 completes the task with a
        // response, not an exception.
        if (result == CURLE_OK) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.Status);
            response.Body = std::move(transfer.reply);
        } else if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            error = std::make_exception_ptr(
                HttpTransportError(HttpTransportError::Kind::ReplyTooLarge, "Reply larger than the transport accepts"));
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            error = std::make_exception_ptr(
                HttpTransportError(HttpTransportError::Kind::Timeout, "Request timed out"));
        } else {
            const std::string detail = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
            error = std::make_exception_ptr(HttpTransportError(HttpTransportError::Kind::Connection, detail));
        }
        // From here on `transfer` is a dangling reference; the body and the error text were taken
        // out above.
        Release(easy);
        if (error) {
            source.TrySetException(error);
        } else {
            source.TrySetResult(std::move(response));
        }
    }
}

}  // namespace landrix
