#pragma once

#include <deque>
#include <utility>

#include "platform/cloud/cloud_transport.h"

namespace Engine {

class LocalBackend;

/// Hands requests to the local backend in this process. A request sent during a `Poll` is answered in
/// the next one, so no answer ever arrives inside the call that asked.
class LocalTransport final : public CloudTransport {
public:
    explicit LocalTransport(LocalBackend& backend) : backend_(backend) {}

    HttpRequestId Send(HttpRequest request, HttpClient::Callback onDone) override;
    void Cancel(HttpRequestId id) override;
    void Shutdown() override;

protected:
    void PollRequests() override;

private:
    struct Queued {
        HttpRequestId id;
        HttpRequest request;
        HttpClient::Callback onDone;
    };

    LocalBackend& backend_;
    std::deque<Queued> queued_;
    HttpRequestId nextId_ = 1;
    bool shutDown_ = false;
};

}  // namespace Engine
