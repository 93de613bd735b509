#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/http_client.h"

namespace Engine {

/// Carries the backend's HTTP requests: over the network, or to the local backend in this process.
/// Answers come only in a `Poll` after `Send`, on the thread that polls.
class CloudTransport {
public:
    virtual ~CloudTransport() = default;

    virtual HttpRequestId Send(HttpRequest request, HttpClient::Callback onDone) = 0;
    /// The request's callback never runs.
    virtual void Cancel(HttpRequestId id) = 0;
    /// Ends every request at once without running its callback; later requests fail.
    virtual void Shutdown() = 0;

    /// Runs `work` in the next poll: how an answer known at once still arrives later.
    void Later(std::function<void()> work) { later_.push_back(std::move(work)); }

    /// Runs the callbacks of the requests that have ended, then the work put off until now.
    void Poll() {
        PollRequests();
        std::vector<std::function<void()>> due;
        due.swap(later_);
        for (auto& work : due) work();
    }

protected:
    virtual void PollRequests() = 0;
    void DropLater() { later_.clear(); }

private:
    std::vector<std::function<void()>> later_;
};

/// The network, through the HTTP client's worker thread.
class NetworkTransport final : public CloudTransport {
public:
    HttpRequestId Send(HttpRequest request, HttpClient::Callback onDone) override {
        return http_.Send(std::move(request), std::move(onDone));
    }
    void Cancel(HttpRequestId id) override { http_.Cancel(id); }
    void Shutdown() override {
        http_.Shutdown();
        DropLater();
    }

protected:
    void PollRequests() override { http_.Poll(); }

private:
    HttpClient http_;
};

}  // namespace Engine
