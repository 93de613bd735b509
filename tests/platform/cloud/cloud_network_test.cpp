/*
 * Runs the cloud client against a server on loopback, so that requests cross real sockets and are
 * answered later. The server offers the local backend and, beside it, functions that answer
 * wrongly on purpose. A call returns at once and its callback fills an optional, which happens
 * only while the client is polled; the await helpers do that polling. A hand-driven clock decides
 * when tokens expire and when configuration may be fetched again, whereas network timeouts run in
 * real time. Clients opened on the same device folder stand for successive runs of one
 * installation.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/cloud/cloud_client.h"
#include "platform/cloud/cloud_test_support.h"
#include "platform/temporary_folder.h"
#include "support/local_backend_route.h"
#include "support/loopback_server.h"

namespace {

using Engine::CloudOutcome;
using Engine::FunctionsError;
using Json = nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

// The local backend served on loopback, with a few misbehaving functions beside it, so that the
// network client is tried over real sockets.
class CloudNetworkTest : public ::testing::Test {
protected:
    // The order of these members matters: they are destroyed in reverse, so the server stops while
    // the backend and clock its routes use still exist, and the folder goes last.
    Testing::TemporaryFolder folder_;
    Engine::ManualClock clock_{Engine::DateTime::Create(2026, 3, 2, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::LocalBackend backend_{folder_ / "backend", clock_};
    Testing::LoopbackServer server_{[this](httplib::Server& routes) {
        routes.Post(R"(/faulty/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::string fault = req.matches[1];
            if (fault == "slow") {
                // Names server_ inside its own initialiser, which works because the handler runs
                // only when a request arrives, after construction.
                server_.Stall();
            } else if (fault == "cut") {
                res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
                    // 20 is the length of the whole literal, which stops after the second key, so
                    // the part that arrives is not complete JSON.
                    sink.write(R"({"result":{"garden":)", 20);
                    return false;  // the connection drops mid-answer
                });
            } else if (fault == "refused") {
                res.status = 400;
                res.set_content(
                    R"({"error":{"status":"FAILED_PRECONDITION","message":"{\"message\":\"old\"}"}})",
                    "application/json");
            } else if (fault == "unreadable") {
                // The body holds no error status to read, so the client can only report Unknown.
                res.status = 502;
                res.set_content("<html>bad gateway</html>", "text/html");
            } else if (fault == "malformed") {
                res.set_content(R"({"result": [1, 2)", "application/json");
            } else if (fault == "huge") {
                // 5 << 20 is 5,242,880 characters, more than the client accepts in one answer.
                res.set_content(R"({"result":")" + std::string(5 << 20, 'x') + R"("})", "application/json");
            } else if (fault == "deep") {
                // This is well-formed JSON, but 100,000 levels deep: a reader that recurses for
                // each level could run out of stack, so the client has to refuse it.
                res.set_content(R"({"result":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                                "application/json");
            } else if (fault == "wrapped") {
                // The answer sits under "data" in place of "result"; the client unwraps this form
                // too.
                res.set_content(R"({"data":{"old":true}})", "application/json");
            }
        });
        Testing::RouteToLocalBackend(routes, backend_);
    }};

    Engine::CloudSettings Settings(const std::string& functions) const {
        std::string host = server_.Address("");
        return {.apiKey = "test-key",
                .functionsUrl = server_.Address(functions),
                .authEmulatorHost = host.substr(std::string("http://").size())};
    }
};

TEST_F(CloudNetworkTest, TheClientSpeaksToTheLocalBackendOverSockets) {
    Engine::CloudClient client(Settings("/functions"), folder_ / "device", clock_);
    // If the settings led to a local client, the rest could pass without touching a socket.
    ASSERT_FALSE(client.IsLocal());
    Engine::CloudUser user = Testing::SignInAnonymously(client, true);
    ASSERT_FALSE(user.id.empty());

    Json start = Json::parse(Testing::CallFunction(client, "app_start", "{}", true).Value());
    EXPECT_EQ(start["profile"]["id"], user.id);

    std::optional<CloudOutcome<Engine::CloudUser>> linked;
    client.Auth().LinkWithCredential(Engine::CloudCredential::Google("google-id", "auth-code"),
                                     Testing::Into(linked));
    ASSERT_TRUE(Testing::AwaitOutcome(client, linked, true).Succeeded()) << linked->Failure().message;
    EXPECT_EQ(linked->Value().providers, std::vector<std::string>{"google.com"});

    clock_.Advance(2 * 3600);  // the id token expires and is refreshed through the token service
    auto profile = Testing::CallFunction(client, "update_game_profile",
                                         R"({"extra_data":{"PlayerData":"{}"},"version_number":0})", true);
    ASSERT_TRUE(profile.Succeeded()) << profile.Failure().message;
    // The request named version 0, which was the stored one, so it was accepted and the version
    // rose to 1.
    EXPECT_EQ(Json::parse(profile.Value())["profile"]["version_number"], 1);

    // Version 0 is now out of date. The refusal carries the current version in its details, and
    // with error_as_json the message itself is JSON, so a caller can read the version from it.
    auto stale = Testing::CallFunction(client, "update_game_profile",
                                       R"({"version_number":0,"error_as_json":true})", true);
    ASSERT_TRUE(stale.IsFailed());
    EXPECT_EQ(stale.Failure().FunctionsCode(), FunctionsError::FailedPrecondition);
    EXPECT_EQ(Json::parse(stale.Failure().message)["details"]["version_number"], 1);
}

TEST_F(CloudNetworkTest, FaultyAnswersFailWithoutStallingAFrame) {
    // The short timeout lets the stalled call fail well within the five seconds that the loop
    // below allows.
    Engine::CloudClient client(Settings("/faulty"), folder_ / "device", clock_,
                               Engine::CloudClient::Options{.timeoutSeconds = 0.5});
    Testing::SignInAnonymously(client, true);
    struct Case {
        const char* fault;
        FunctionsError error;
    };
    // "missing" matches no branch of the faulty route, so its answer has no body. That counts as
    // Internal, as do the bodies that cannot be parsed.
    const Case cases[] = {
        {"slow", FunctionsError::DeadlineExceeded},
        {"cut", FunctionsError::Unavailable},
        {"refused", FunctionsError::FailedPrecondition},
        {"unreadable", FunctionsError::Unknown},
        {"malformed", FunctionsError::Internal},
        {"huge", FunctionsError::ResourceExhausted},
        {"deep", FunctionsError::Internal},
        {"missing", FunctionsError::Internal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::optional<CloudOutcome<std::string>> outcome;
        client.Functions().Call(c.fault, "{}", Testing::Into(outcome));
        auto slowest = SteadyClock::duration::zero();
        // Limits the wait, so that a callback that never comes fails the test and does not hang
        // it.
        auto deadline = SteadyClock::now() + std::chrono::seconds(5);
        while (!outcome && SteadyClock::now() < deadline) {
            // Only the poll is timed, not the sleep after it, and the slowest poll of the whole
            // call is what counts.
            auto before = SteadyClock::now();
            client.Poll();
            slowest = std::max(slowest, SteadyClock::now() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(outcome);
        ASSERT_TRUE(outcome->IsFailed());
        EXPECT_EQ(outcome->Failure().FunctionsCode(), c.error) << outcome->Failure().message;
        EXPECT_LT(slowest, std::chrono::milliseconds(50)) << "a poll never waits for the network";
    }
    EXPECT_EQ(Json::parse(Testing::CallFunction(client, "wrapped", "{}", true).Value()),
              Json({{"old", true}}));

    // Quitting with a call under way ends it at once, and its callback never runs.
    bool called = false;
    client.Functions().Call("slow", "{}", [&](const CloudOutcome<std::string>&) { called = true; });
    client.Poll();
    auto before = SteadyClock::now();
    client.Shutdown();
    // The bound equals the client's timeout, so a shutdown that waited for the stalled call to
    // time out would break it.
    EXPECT_LT(SteadyClock::now() - before, std::chrono::milliseconds(500));
    // Callbacks are delivered while polling, so one more poll shows that the ended call left
    // nothing behind to deliver.
    client.Poll();
    EXPECT_FALSE(called);
}

TEST_F(CloudNetworkTest, AServerThatIsDownFailsEveryService) {
    Engine::CloudSettings settings{.apiKey = "test-key",
                                   .functionsUrl = Testing::LoopbackServer::ClosedAddress("/functions"),
                                   .authEmulatorHost = Testing::LoopbackServer::ClosedAddress("").substr(7)};
    Engine::CloudClient client(settings, folder_ / "device", clock_);
    std::optional<CloudOutcome<Engine::CloudUser>> signedIn;
    client.Auth().SignInAnonymously(Testing::Into(signedIn));
    const auto& failed = Testing::AwaitOutcome(client, signedIn, true);
    ASSERT_TRUE(failed.IsFailed());
    EXPECT_EQ(failed.Failure().AuthCode(), Engine::AuthError::NetworkRequestFailed);
    EXPECT_EQ(failed.Failure().message.find("test-key"), std::string::npos) << "the key is never shown";
    // The failed sign-in left no user, so the call is reported as Unauthenticated and not as a
    // network failure.
    EXPECT_EQ(Testing::CallFunction(client, "app_start", "{}", true).Failure().FunctionsCode(),
              FunctionsError::Unauthenticated);
}

TEST_F(CloudNetworkTest, ConfigurationIsFetchedKeptAndActivatedOverSockets) {
    backend_.SetConfiguration("speed", "0.25");
    Engine::CloudSettings settings = Settings("/functions");
    Engine::CloudEndpoints endpoints = Engine::CloudEndpoints::ForNetwork(settings);
    // The settings have no field for this address, so it is set on the endpoints, and the client
    // is built from those directly.
    endpoints.remoteConfig = server_.Address("/v1/projects/local/namespaces/firebase:fetch");
    // Each call opens a new client on the same device folder, as a restart would. The endpoints
    // are captured by reference, so a later change to them applies to the next client opened.
    auto open = [&] {
        return std::make_unique<Engine::CloudClient>(std::make_unique<Engine::NetworkTransport>(), endpoints,
                                                     settings, folder_ / "device", clock_,
                                                     Engine::CloudClient::Options{});
    };
    using Source = Engine::CloudConfigValue::Source;
    auto client = open();
    Engine::CloudRemoteConfig& config = client->RemoteConfig();
    config.SetDefaults({{"speed", "1"}, {"title", "Grove"}});
    EXPECT_EQ(config.GetValue("speed").GetSource(), Source::Default);

    std::optional<CloudOutcome<Engine::CloudRemoteConfig::Values>> fetched;
    config.Fetch(Testing::Into(fetched));
    ASSERT_TRUE(Testing::AwaitOutcome(*client, fetched, true).Succeeded());
    EXPECT_EQ(config.GetValue("speed").StringValue(), "1") << "fetched values wait for activation";
    std::optional<CloudOutcome<bool>> activated;
    config.Activate(Testing::Into(activated));
    EXPECT_TRUE(Testing::AwaitOutcome(*client, activated).Value());
    EXPECT_EQ(config.GetValue("speed").StringValue(), "0.25");
    EXPECT_EQ(config.GetValue("speed").GetSource(), Source::Remote);
    EXPECT_EQ(config.GetValue("title").StringValue(), "Grove");
    // A key that was neither given a default nor fetched still yields a value, marked Static.
    EXPECT_EQ(config.GetValue("absent").GetSource(), Source::Static);

    // The next run applies the kept values at once and asks again only after the interval.
    backend_.SetConfiguration("speed", "0.5");
    // `config` belongs to the client replaced here and must not be used afterwards, so the code
    // below asks the new client each time.
    client = open();
    EXPECT_EQ(client->RemoteConfig().GetValue("speed").StringValue(), "0.25");
    // A value left in the optional would look like an answer that had already come, and the wait
    // would end at once with the old result.
    fetched.reset();
    client->RemoteConfig().Fetch(Testing::Into(fetched));
    // The backend already holds 0.5, but the interval since the last fetch has not passed, so the
    // kept 0.25 is returned.
    EXPECT_EQ(Testing::AwaitOutcome(*client, fetched).Value().at("speed"), "0.25");
    clock_.Advance(13 * 3600);
    fetched.reset();
    client->RemoteConfig().Fetch(Testing::Into(fetched));
    // This fetches 0.5 without activating it; the last part of the test depends on that.
    EXPECT_EQ(Testing::AwaitOutcome(*client, fetched, true).Value().at("speed"), "0.5");

    // With the server gone, a fetch fails and activation still applies what was fetched before.
    clock_.Advance(13 * 3600);
    endpoints.remoteConfig =
        Testing::LoopbackServer::ClosedAddress("/v1/projects/local/namespaces/firebase:fetch");
    client = open();
    fetched.reset();
    // Another 13 hours have passed, so this fetch has to go to the server; within the interval the
    // kept values would have answered it.
    client->RemoteConfig().Fetch(Testing::Into(fetched));
    EXPECT_TRUE(Testing::AwaitOutcome(*client, fetched, true).IsFailed());
    activated.reset();
    client->RemoteConfig().Activate(Testing::Into(activated));
    // True because the 0.5 fetched by the previous client was kept in the device folder and had
    // not been activated yet.
    EXPECT_TRUE(Testing::AwaitOutcome(*client, activated).Value());
    EXPECT_EQ(client->RemoteConfig().GetValue("speed").StringValue(), "0.5");
}

}  // namespace
