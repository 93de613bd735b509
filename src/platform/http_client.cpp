/*
 * Runs HTTP requests on one worker thread that drives curl's multi interface, while the client's
 * methods stay on the caller's thread. `Send` queues a `Transfer` and wakes the worker, which
 * starts it, lets curl move the data and puts the response in `finished`. `Collect` brings
 * responses over to `ended_`, and a `Poll` delivers them. An id stays in `live_` until its outcome
 * is delivered or cancelled, and responses without a live id are dropped. `live_` and `ended_`
 * have no lock, so the public methods must not be called from several threads at once.
 */
#include "platform/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>

#include "base/log.h"

namespace Engine {
namespace {

// One redirect more and curl ends the transfer with an error, which `Finish` passes on as text.
constexpr long MaxRedirects = 5;
// How long the worker sleeps when nothing happens; new work and shutdown wake it at once.
constexpr int IdleWaitMilliseconds = 1000;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length check comes first, as `std::equal` would otherwise read past the end of a short
    // `text`. The casts matter because `tolower` is undefined for negative `char` values.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// At least 1, because curl takes 0 as "no limit" or "use the default": 2.5 seconds give 2500, and
// 0.0004 gives 1 instead of 0.
long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

// One transfer, owned by the worker from start to end.
struct Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    // Null until `Start`. Curl keeps pointers into this object, so it lives behind a `unique_ptr`
    // and cannot be copied.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    // Tells a stop made by `WriteBody` from other write errors, as curl reports the same code for
    // both.
    bool tooLarge = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first, since it still refers to the header list, the request body and
        // `errorText`. It must have left the multi handle by then.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// Curl calls this for each piece of the body as it arrives. The limit therefore also holds when
// the server declares no length: with a limit of 1000 and 900 bytes held, a piece of 100 is kept
// and one of 200 ends the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->request.maxResponseBytes) {
        transfer->tooLarge = true;
        return 0;  // curl stops the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

void Configure(Transfer& transfer) {
    CURL* easy = transfer.easy;
    const HttpRequest& request = transfer.request;
    curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
    // Lets `Run` get from a finished curl handle back to its `Transfer`.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText.data());
    // Keeps curl from using signals for its timeouts, which would disturb the other threads of the
    // program.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Curl can speak further protocols, such as `file`; these two are the only ones let through.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never leaves https, so a certificate checked once stays checked.
    bool secure = StartsWithNoCase(request.address, "https://");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // With 2 the certificate must also name the host that was asked for, not merely be valid.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    // Ends the transfer early when the declared length is already over the limit; `WriteBody`
    // counts what really arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    for (const auto& [name, value] : request.headers) {
        // Curl copies the text, so the temporary string may go. The returned pointer is the list's
        // head and has to be stored each time, as the first call creates the list.
        transfer.headers = curl_slist_append(transfer.headers, fmt::format("{}: {}", name, value).c_str());
    }
    // Curl keeps only the pointer, so the list is freed with the `Transfer` and not here.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Curl does not copy these bytes; `request.body` must stay unchanged until the transfer
        // ends. The explicit size allows zero bytes inside the body.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
}

// Turns curl's result into the response the caller sees. It must run while the easy handle is
// alive, as status and content type are read from it. The status stays 0 when no answer came.
HttpResponse Finish(Transfer& transfer, CURLcode code) {
    HttpResponse response;
    response.done = true;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    const char* contentType = nullptr;
    if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType) {
        // The text belongs to curl and goes with the handle, so it is copied.
        response.contentType = contentType;
    }
    // Curl's message for this very transfer is preferred; the general text for the code serves
    // when the buffer is empty.
    std::string detail = transfer.errorText[0] ? transfer.errorText.data() : curl_easy_strerror(code);
    switch (code) {
        case CURLE_OK:
            // To curl an answer of 404 is a successful transfer, so the error is set here: "HTTP
            // status 404", with the body kept below.
            if (status >= 400) response.error = "HTTP status " + std::to_string(status);
            break;
        case CURLE_OPERATION_TIMEDOUT:
            response.error = "timed out";
            break;
        case CURLE_FILESIZE_EXCEEDED:
            response.error = "too large";
            break;
        case CURLE_WRITE_ERROR:
            response.error = transfer.tooLarge ? "too large" : detail;
            break;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
            response.error = "cannot connect to " + transfer.request.address + ": " + detail;
            break;
        default:
            response.error = detail;
            break;
    }
    // A server's answer to a refused request often says why, so an error status keeps its body.
    if (code == CURLE_OK) response.body = std::move(transfer.body);
    return response;
}

}  // namespace

struct HttpClient::Worker {
    std::mutex mutex;
    // Guarded by `mutex`: what the main thread hands over and what it collects.
    std::deque<std::unique_ptr<Transfer>> queued;
    std::vector<HttpRequestId> cancelled;
    std::vector<std::pair<HttpRequestId, HttpResponse>> finished;
    bool stopping = false;

    // While the thread runs, other threads may only call `curl_multi_wakeup` on this, the one
    // multi function curl allows from any thread.
    CURLM* multi = nullptr;
    std::thread thread;
    // Worker thread only.
    std::vector<std::unique_ptr<Transfer>> running;

    Worker() {
        static std::once_flag initialised;
        // Curl's global setup is wanted once per process, however many clients are made.
        std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        // Started last, when the members that `Run` uses are ready.
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        // The thread must have ended, and taken its transfers out of `multi`, before that is
        // cleaned up.
        Stop();
        curl_multi_cleanup(multi);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // May be called twice, as happens when `Shutdown` is followed by the destructor: the second
    // time the thread is no longer joinable.
    void Stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // A wakeup sent while the worker is not polling makes its next poll return at once, so the
        // flag is seen without delay.
        curl_multi_wakeup(multi);
        if (thread.joinable()) thread.join();
    }

    void Wake() { curl_multi_wakeup(multi); }

    // Each round takes over new work and cancellations, lets curl do what it can without blocking,
    // hands back what has ended and then sleeps. The lock is held only for the exchanges, never
    // during curl's work.
    void Run() {
        // Kept across the rounds, and swapped with the queues, so that an idle round allocates nothing.
        std::deque<std::unique_ptr<Transfer>> starting;
        std::vector<HttpRequestId> stopIds;
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                starting.swap(queued);
                stopIds.swap(cancelled);
            }
            for (auto& transfer : starting) Start(std::move(transfer));
            for (HttpRequestId id : stopIds) Remove(id);
            starting.clear();
            stopIds.clear();

            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* transfer = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                // Response and id are taken before `Remove`, which destroys the transfer and makes
                // `message` invalid as well.
                HttpResponse response = Finish(*transfer, message->data.result);
                HttpRequestId id = transfer->id;
                Remove(id);
                std::lock_guard lock(mutex);
                finished.emplace_back(id, std::move(response));
            }
            // Returns early on socket activity, on a wakeup, or when one of curl's own timeouts
            // falls due.
            curl_multi_poll(multi, nullptr, 0, IdleWaitMilliseconds, nullptr);
        }
        // Each handle has to leave `multi` before its `Transfer` cleans it up. Transfers cut off
        // here report no outcome.
        for (auto& transfer : running) curl_multi_remove_handle(multi, transfer->easy);
        running.clear();
    }

    void Start(std::unique_ptr<Transfer> transfer) {
        transfer->easy = curl_easy_init();
        if (!transfer->easy) {
            std::lock_guard lock(mutex);
            // Reported like a finished request, so that the caller is not left waiting for this
            // id.
            finished.emplace_back(transfer->id,
                                  HttpResponse{.done = true, .error = "cannot start a transfer"});
            return;
        }
        Configure(*transfer);
        curl_multi_add_handle(multi, transfer->easy);
        // Moves only the owning pointer; the `Transfer` stays at the address curl was given.
        running.push_back(std::move(transfer));
    }

    void Remove(HttpRequestId id) {
        auto it = std::find_if(running.begin(), running.end(), [id](const auto& t) { return t->id == id; });
        // Normal for a cancellation that arrives after the transfer has ended.
        if (it == running.end()) return;
        curl_multi_remove_handle(multi, (*it)->easy);
        running.erase(it);
    }
};

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() { Shutdown(); }

HttpRequestId HttpClient::Send(HttpRequest request, Callback onDone) {
    HttpRequestId id = nextId_++;
    // Entered before anything can end, because `Collect` drops outcomes whose id is not live.
    live_.emplace(id, std::move(onDone));
    // The thread is joinable until `Shutdown` has joined it; after that nothing would serve the
    // queue.
    if (!worker_->thread.joinable()) {
        EndAtOnce(id, "the HTTP client is shut down");
    } else if (!StartsWithNoCase(request.address, "http://") &&
               !StartsWithNoCase(request.address, "https://")) {
        EndAtOnce(id, "not an http or https address: " + request.address);
    } else {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->request = std::move(request);
        {
            std::lock_guard lock(worker_->mutex);
            worker_->queued.push_back(std::move(transfer));
        }
        worker_->Wake();
    }
    return id;
}

void HttpClient::EndAtOnce(HttpRequestId id, std::string error) {
    // Only stores the failure, so the callback runs in a later `Poll` and not inside `Send`.
    ended_.emplace_back(id, HttpResponse{.done = true, .error = std::move(error)});
}

void HttpClient::Collect() {
    std::vector<std::pair<HttpRequestId, HttpResponse>> finished;
    {
        std::lock_guard lock(worker_->mutex);
        // The swap keeps the lock short; sorting out cancelled ids needs no lock, as `live_` is
        // not shared with the worker.
        finished.swap(worker_->finished);
    }
    for (auto& entry : finished) {
        if (live_.contains(entry.first)) ended_.push_back(std::move(entry));
    }
}

void HttpClient::Poll() {
    Collect();
    // Callbacks may send or cancel requests, so each one is taken out before it runs.
    std::vector<std::pair<HttpRequestId, HttpResponse>> ended;
    ended.swap(ended_);
    for (auto& [id, response] : ended) {
        auto it = live_.find(id);
        // A callback earlier in this round may have cancelled this request or shut the client
        // down.
        if (it == live_.end()) continue;
        if (!it->second) {
            // No callback was given, so the response waits for `Poll(id)`.
            ended_.emplace_back(id, std::move(response));
            continue;
        }
        Callback callback = std::move(it->second);
        // Gone before the callback runs, which may itself change `live_`.
        live_.erase(it);
        try {
            callback(response);
        } catch (const std::exception& e) {
            // Caught so that one failing callback does not cost the remaining requests theirs.
            Log::Error("HTTP completion failed: {}", e.what());
        }
    }
}

HttpResponse HttpClient::Poll(HttpRequestId id) {
    Collect();
    auto it =
        std::find_if(ended_.begin(), ended_.end(), [id](const auto& entry) { return entry.first == id; });
    if (it != ended_.end()) {
        HttpResponse response = std::move(it->second);
        ended_.erase(it);
        live_.erase(id);
        return response;
    }
    // Still queued or running: a default response, and the id stays known.
    if (live_.contains(id)) return {};
    return {.done = true, .error = "unknown request"};
}

void HttpClient::Cancel(HttpRequestId id) {
    // Once the id has left `live_` its callback cannot run. The steps below clear the other places
    // it may be in: an outcome waiting here, the queue, or a running transfer, which the worker
    // removes. One already in `finished` is dropped by `Collect`.
    if (live_.erase(id) == 0) return;
    std::erase_if(ended_, [id](const auto& entry) { return entry.first == id; });
    {
        std::lock_guard lock(worker_->mutex);
        std::erase_if(worker_->queued, [id](const auto& transfer) { return transfer->id == id; });
        worker_->cancelled.push_back(id);
    }
    worker_->Wake();
}

void HttpClient::Shutdown() {
    // Joins the worker first, so nothing new can arrive while the lists are cleared. Callbacks
    // still pending are discarded without being run.
    worker_->Stop();
    live_.clear();
    ended_.clear();
    std::lock_guard lock(worker_->mutex);
    worker_->queued.clear();
    worker_->finished.clear();
}

}  // namespace Engine
