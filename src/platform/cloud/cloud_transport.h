#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/log.h"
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

    /// Whether requests are on their way over the network, whose answers take real time.
    virtual bool AwaitsNetwork() const { return false; }

    /// The least severe of the client's own log lines that are written.
    void SetLogLevel(Log::Level minimum) { logLevel_ = minimum; }
    bool Logs(Log::Level level) const { return level >= logLevel_; }

    /// Runs `work` in the next poll: how an answer known at once still arrives later.
    void Later(std::function<void()> work) { later_.push_back(std::move(work)); }

    /// Runs the callbacks of the requests that have ended, then the work put off until now.
    void Poll() {
        PollRequests();
        std::vector<std::function<void()>> due;
        due.swap(later_);
        for (auto& work : due) Guarded([&work] { work(); });
    }

protected:
    /// Runs one completion so that its failure is logged and ends only that completion.
    template <class F>
    static void Guarded(F&& completion) {
        try {
            completion();
        } catch (const std::exception& error) {
            Log::Error("A backend completion failed: {}", error.what());
        }
    }

    virtual void PollRequests() = 0;
    void DropLater() { later_.clear(); }

private:
    std::vector<std::function<void()>> later_;
    Log::Level logLevel_ = Log::Level::Info;
};

/// The network, through the HTTP client's worker thread.
class NetworkTransport final : public CloudTransport {
public:
    HttpRequestId Send(HttpRequest request, HttpClient::Callback onDone) override {
        // Answers run only in a poll, so the id is known before its answer can end it.
        auto id = std::make_shared<HttpRequestId>(0);
        *id = http_.Send(std::move(request),
                         [this, id, onDone = std::move(onDone)](const HttpResponse& answer) {
                             inFlight_.erase(*id);
                             if (onDone) onDone(answer);
                         });
        inFlight_.insert(*id);
        return *id;
    }
    void Cancel(HttpRequestId id) override {
        inFlight_.erase(id);
        http_.Cancel(id);
    }
    void Shutdown() override {
        inFlight_.clear();
        http_.Shutdown();
        DropLater();
    }
    bool AwaitsNetwork() const override { return !inFlight_.empty(); }

protected:
    void PollRequests() override { http_.Poll(); }

private:
    HttpClient http_;
    std::unordered_set<HttpRequestId> inFlight_;
};

}  // namespace Engine
