#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod : std::uint8_t { Get, Post };

/// What to ask a server for, and how long and how much to accept.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string address{};  // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};  // sent with Post only
    double connectTimeoutSeconds = 10;
    double timeoutSeconds = 30;  // the whole transfer, redirects included
    std::size_t maxResponseBytes = std::size_t{16} << 20;
};

/// How a request ended, or that it has not ended yet.
struct HttpResponse {
    bool done = false;
    int status = 0;  // 0 when no response arrived
    std::string contentType{};
    std::string body{};   // bytes, not necessarily text; kept with an error status of 400 or more
    std::string error{};  // empty on success; an HTTP status of 400 or more is an error too

    bool Succeeded() const { return done && error.empty(); }
};

using HttpRequestId = std::uint64_t;

/// Runs requests on a worker thread of its own and hands their results back on the thread that
/// calls `Poll`. Its methods are called from one thread, the main one.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts `request`; `onDone` runs in a later `Poll`, never inside `Send`. Without a callback
    /// the result waits for `Poll(id)`.
    HttpRequestId Send(HttpRequest request, Callback onDone = {});

    /// Runs the callbacks of the requests that have ended since the last call.
    void Poll();

    /// The request's result once it has ended, after which the client forgets it (its callback
    /// then never runs); `done` is false while it runs. An unknown id is done with an error.
    HttpResponse Poll(HttpRequestId id);

    /// Stops the request; its callback never runs.
    void Cancel(HttpRequestId id);

    /// Stops every request and joins the worker; the callbacks of those requests never run.
    /// Requests sent afterwards end with an error.
    void Shutdown();

private:
    struct Worker;

    void Collect();
    void EndAtOnce(HttpRequestId id, std::string error);

    std::unique_ptr<Worker> worker_;
    HttpRequestId nextId_ = 1;
    // Requests that have neither been delivered nor cancelled; the callback may be empty.
    std::unordered_map<HttpRequestId, Callback> live_;
    // Results taken from the worker and not yet delivered, in the order the requests ended.
    std::vector<std::pair<HttpRequestId, HttpResponse>> ended_;
};

}  // namespace Engine
