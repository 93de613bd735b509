#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Testing {

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
    routes(server_);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
    // Connections wait in the listen queue until the thread accepts them, so no start-up wait.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    released_.notify_all();
    // A stop before the thread has begun listening is lost, and the thread would listen for good.
    for (int wait = 0; wait < 5000 && !server_.is_running(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::Address(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::Stall() {
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, std::chrono::seconds(10), [this] { return ending_; });
}

std::string LoopbackServer::ClosedAddress(std::string_view path) {
    // A port the system handed out a moment ago and that nobody listens on any more.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (probe < 0 || ::bind(probe, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot find a free loopback port");
    }
    ::close(probe);
    int port = ntohs(address.sin_port);
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

}  // namespace Testing

// The server library is built without the thread sanitizer, which then misreads the hand-over of
// memory between its own worker threads as races. Reports from inside it are not ours to mend.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the sanitizer's hook
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
