/*
 * Runs the HTTP client against a loopback server over real sockets. The fixture owns both, and its
 * routes supply a plain answer, a stall, oversized bodies, an echo and redirects. Send starts a
 * request and Poll delivers its result: to the callback if one was given, otherwise to the caller
 * that polls with the request's id. Await wraps this into one blocking call, while the tests of
 * polling, cancelling and shutdown also drive the client directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/http_client.h"
#include "support/loopback_server.h"

namespace {

using namespace std::chrono_literals;

// Polls as the frame loop does until the request ends; real time, since a real socket is involved.
Engine::HttpResponse Await(Engine::HttpClient& client, Engine::HttpRequest request) {
    std::optional<Engine::HttpResponse> result;
    std::thread::id caller = std::this_thread::get_id();
    std::thread::id callbackThread;
    client.Send(std::move(request), [&](const Engine::HttpResponse& response) {
        // Written without a lock, which is sound only because callbacks run inside Poll on this
        // thread; the comparison after the loop confirms it.
        callbackThread = std::this_thread::get_id();
        result = response;
    });
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!result && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    if (!result) return {.error = "the test gave up waiting"};
    EXPECT_EQ(callbackThread, caller);
    return *result;
}

class HttpClientTest : public ::testing::Test {
protected:
    // The handlers capture this and name server_ while it is still being constructed. That works
    // because they run only when a request arrives, after construction.
    Testing::LoopbackServer server_{[this](httplib::Server& routes) {
        routes.Get("/leaf", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("green", "text/plain");
        });
        routes.Get("/stall", [this](const httplib::Request&, httplib::Response&) { server_.Stall(); });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // A body set whole is sent with its length, so a client can refuse these 100,000 bytes
            // from the header, before reading them.
            res.set_content(std::string(100'000, 'x'), "application/octet-stream");
        });
        // No length announced: the limit must hold while the body streams in.
        routes.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                // Ten pieces of 10,000 bytes make 100,000. With the limit of 10,000 used below,
                // the second piece is the first to exceed it.
                std::string chunk(10'000, 'y');
                for (int i = 0; i < 10; ++i) sink.write(chunk.data(), chunk.size());
                sink.done();
                return true;
            });
        });
        routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body + "|" + req.get_header_value("X-Garden"),
                            req.get_header_value("Content-Type"));
        });
        routes.Get("/loop",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        routes.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        routes.Get("/moved",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/leaf"); });
    }};
    // Declared after server_, so it is destroyed first, while the server still exists.
    Engine::HttpClient client_;
};

TEST_F(HttpClientTest, GetsBodyStatusAndContentTypeOnTheCallingThread) {
    Engine::HttpResponse response = Await(client_, {.address = server_.Address("/leaf")});
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.contentType, "text/plain");
    EXPECT_EQ(response.body, "green");

    response = Await(client_, {.address = server_.Address("/moved")});
    EXPECT_EQ(response.body, "green") << "a redirect on the same server is followed";
}

TEST_F(HttpClientTest, PostsABodyWithHeaders) {
    Engine::HttpRequest request{.method = Engine::HttpMethod::Post,
                                .address = server_.Address("/echo"),
                                .headers = {{"Content-Type", "application/json"}, {"X-Garden", "oak"}},
                                .body = R"({"seeds":3})"};
    Engine::HttpResponse response = Await(client_, request);
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, R"({"seeds":3}|oak)");
    EXPECT_EQ(response.contentType, "application/json");
}

TEST_F(HttpClientTest, FailuresEndWithAnErrorSayingWhy) {
    struct Case {
        const char* what;
        Engine::HttpRequest request;
        std::string error;
        // The status of the last answer received, or 0 when none came, as with the stalled,
        // refused and file addresses. An oversized body still reports its 200 and a redirect that
        // is not followed its 302.
        int status;
    };
    const Case cases[] = {
        {"missing", {.address = server_.Address("/nothing")}, "HTTP status 404", 404},
        {"slow", {.address = server_.Address("/stall"), .timeoutSeconds = 0.3}, "timed out", 0},
        {"announced too large",
         {.address = server_.Address("/big"), .maxResponseBytes = 10'000},
         "too large",
         200},
        {"streamed too large",
         {.address = server_.Address("/big-chunked"), .maxResponseBytes = 10'000},
         "too large",
         200},
        {"down",
         {.address = Testing::LoopbackServer::ClosedAddress("/leaf")},
         "cannot connect to http://127.0.0.1:",
         0},
        {"endless redirects", {.address = server_.Address("/loop")}, "redirect", 302},
        {"redirect to a file", {.address = server_.Address("/to-file")}, "file", 302},
        {"not http", {.address = "file:///etc/hostname"}, "not an http or https address", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::HttpResponse response = Await(client_, c.request);
        EXPECT_TRUE(response.done);
        EXPECT_FALSE(response.Succeeded());
        EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
        // Holds for the streamed case too: what arrived before the limit was reached is not handed
        // out.
        EXPECT_TRUE(response.body.empty());
        EXPECT_EQ(response.status, c.status);
    }
}

TEST_F(HttpClientTest, ARequestWithoutCallbackIsPolledByItsId) {
    Engine::HttpRequestId id = client_.Send({.address = server_.Address("/leaf")});
    Engine::HttpResponse response = client_.Poll(id);
    auto deadline = std::chrono::steady_clock::now() + 5s;
    // The loop stops at the first finished result, since polling the same id once more would
    // replace it with an error.
    while (!response.done && std::chrono::steady_clock::now() < deadline) {
        client_.Poll();  // does not swallow a result that has no callback
        std::this_thread::sleep_for(1ms);
        response = client_.Poll(id);
    }
    EXPECT_EQ(response.body, "green");
    EXPECT_EQ(client_.Poll(id).error, "unknown request") << "a result is handed over once";
}

TEST_F(HttpClientTest, ACancelledRequestNeverCompletes) {
    bool called = false;
    Engine::HttpRequestId stalled = client_.Send({.address = server_.Address("/stall")},
                                                 [&](const Engine::HttpResponse&) { called = true; });
    Engine::HttpRequestId quick = client_.Send({.address = server_.Address("/leaf")},
                                               [&](const Engine::HttpResponse&) { called = true; });
    // Nothing has polled yet, so even if the quick answer is already in, its callback has not run
    // and must be dropped here.
    client_.Cancel(stalled);
    client_.Cancel(quick);
    // A later request ends after the cancelled ones would have, had they gone on.
    Engine::HttpResponse after = Await(client_, {.address = server_.Address("/leaf")});
    EXPECT_TRUE(after.Succeeded());
    EXPECT_FALSE(called);
    EXPECT_EQ(client_.Poll(stalled).error, "unknown request");
}

TEST_F(HttpClientTest, ShutdownDoesNotWaitForAStalledServer) {
    bool called = false;
    client_.Send({.address = server_.Address("/stall"), .timeoutSeconds = 30},
                 [&](const Engine::HttpResponse&) { called = true; });
    std::this_thread::sleep_for(50ms);  // let the request reach the server
    auto start = std::chrono::steady_clock::now();
    client_.Shutdown();
    // The request itself could run for 30 seconds, so ending within 2 shows that Shutdown breaks
    // it off rather than waiting for its timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    // Shutdown must discard the callback as well: this poll would run it if it were still queued.
    client_.Poll();
    EXPECT_FALSE(called);

    Engine::HttpResponse late = Await(client_, {.address = server_.Address("/leaf")});
    // A request sent after Shutdown still completes, with an error delivered through Poll, so a
    // caller waiting as Await does is not left hanging.
    EXPECT_EQ(late.error, "the HTTP client is shut down");
}

}  // namespace
