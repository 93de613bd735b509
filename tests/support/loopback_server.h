#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

namespace Testing {

/// An HTTP server on 127.0.0.1 at a free port, serving on a thread of its own while it lives.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Address(std::string_view path) const;

    /// Blocks a handler, as a stalled server would, until the server is destroyed (or 10 s pass).
    void Stall();

    /// An address on which nothing listens.
    static std::string ClosedAddress(std::string_view path);

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool ending_ = false;
};

}  // namespace Testing
