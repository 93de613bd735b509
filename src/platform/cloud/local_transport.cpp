#include "platform/cloud/local_transport.h"

#include <algorithm>

#include "platform/cloud/local_backend.h"

namespace Engine {

HttpRequestId LocalTransport::Send(HttpRequest request, HttpClient::Callback onDone) {
    HttpRequestId id = nextId_++;
    if (shutDown_) {
        // Still answered in a later poll, as every other request is.
        request.address.clear();
    }
    queued_.push_back({id, std::move(request), std::move(onDone)});
    return id;
}

void LocalTransport::Cancel(HttpRequestId id) {
    std::erase_if(queued_, [id](const Queued& queued) { return queued.id == id; });
}

void LocalTransport::PollRequests() {
    // Only what was queued before this poll: callbacks that send again are answered next time.
    HttpRequestId limit = nextId_;
    while (!queued_.empty() && queued_.front().id < limit) {
        Queued next = std::move(queued_.front());
        queued_.pop_front();
        HttpResponse response;
        if (next.request.address.empty()) {
            response = {.done = true, .error = "the backend is shut down"};
        } else {
            response = backend_.Handle(next.request);
        }
        if (next.onDone) Guarded([&] { next.onDone(response); });
    }
}

void LocalTransport::Shutdown() {
    shutDown_ = true;
    queued_.clear();
    DropLater();
}

}  // namespace Engine
