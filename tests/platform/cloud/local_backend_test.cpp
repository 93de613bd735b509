/*
 * Runs the cloud client against the in-process local backend, with a manual clock and a temporary
 * folder in place of real time and real user data. Most tests sign a device in, call backend
 * functions with JSON text and compare the JSON that comes back. Answers arrive through polling,
 * so each call is followed by a wait or by explicit polls. Backend state and sessions are kept in
 * folders, which lets a test reopen a device or put two devices on one backend. The last tests
 * cover address rules, endpoint building and the reading of configuration values, and need no
 * backend.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/cloud/cloud_client.h"
#include "platform/cloud/cloud_test_support.h"
#include "platform/cloud/json_depth.h"
#include "platform/cloud/local_transport.h"
#include "platform/temporary_folder.h"
#include "support/log_capture.h"

namespace {

using Engine::CloudOutcome;
using Engine::FunctionsError;
using Json = nlohmann::json;
using Testing::CallFunction;

// The three prizes use an exact rank, a range of ranks and a minimum score. The rules are
// independent, so one player can win several: rank 1 with 120 points earns both the Golden seed
// and the Acorns, while rank 2 with 80 points earns the Silver seed alone.
Engine::LocalBackend::Options GardenOptions() {
    Engine::LocalBackend::Options options;
    options.leaderboards = {
        {.slug = "weekly_growth",
         .statsName = "growth",
         .maxEntries = 10,
         .prizes = {
             {.text = "Winner", .rule = "RANK", .value = {1}, .items = {{"GoldenSeed", "Golden seed", 1}}},
             {.text = "Top 3",
              .rule = "RANK_BETWEEN_INCLUSIVE",
              .value = {2, 3},
              .items = {{"SilverSeed", "Silver seed", 1}}},
             {.text = "Keen",
              .rule = "SCORE_BETTER_EQUAL",
              .value = {100},
              .items = {{"Acorn", "Acorn", 2}}}}}};
    options.configuration = {{"energy_multiplier", "1.5"}, {"welcome", "hello"}};
    // Small enough for a handful of events to overflow it, which the analytics test relies on.
    options.analyticsLogLimit = 3;
    return options;
}

class LocalBackendTest : public ::testing::Test {
protected:
    Testing::TemporaryFolder folder_;
    // A Monday at noon. Expiry and season changes are reached by advancing this clock, so no test
    // has to sleep.
    Engine::ManualClock clock_{Engine::DateTime::Create(2026, 3, 2, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};

    // The name picks the folder, so asking for the same name again after the first client is gone
    // acts as a restart of the same device.
    std::unique_ptr<Engine::CloudClient> Device(const std::string& name) {
        return std::make_unique<Engine::CloudClient>(Engine::CloudSettings{}, folder_ / name, clock_,
                                                     Engine::CloudClient::Options{.local = GardenOptions()});
    }
    // Two devices share one backend file, as two data folders on one machine would not: the test
    // stands the backend in one folder and each device's session in another.
    std::unique_ptr<Engine::CloudClient> Shared(const std::string& name) {
        // Each device gets a backend object of its own. What the two have in common is the backend
        // folder and the clock, so one device's changes have to reach the other through that
        // folder.
        auto backend = std::make_unique<Engine::LocalBackend>(folder_ / "backend", clock_, GardenOptions());
        // Taken before the move, which leaves the pointer null. The backend itself stays where it
        // is on the heap, so the reference remains good even when the vector grows.
        Engine::LocalBackend& local = *backend;
        backends_.push_back(std::move(backend));
        return std::make_unique<Engine::CloudClient>(
            std::make_unique<Engine::LocalTransport>(local), Engine::CloudEndpoints::ForLocal(),
            Engine::CloudSettings{}, folder_ / name, clock_, Engine::CloudClient::Options{});
    }

    // Owns the backends that the transports were given by reference. The clients are locals of a
    // test body, so they are destroyed before these.
    std::vector<std::unique_ptr<Engine::LocalBackend>> backends_;
};

// A failed call is recorded and gives a null Json. Indexing a mutable null value yields null again
// instead of throwing, so the expectations after it fail one by one and the test runs on.
Json Result(const CloudOutcome<std::string>& outcome) {
    EXPECT_TRUE(outcome.Succeeded()) << outcome.Failure().message;
    return outcome.Succeeded() ? Json::parse(outcome.Value()) : Json();
}

TEST_F(LocalBackendTest, AnswersArriveOnALaterPollAndTheSessionOutlivesTheRun) {
    // Starts before the first client, so that whatever sign-in logs is included in the search for
    // the refresh token below.
    Testing::LogCapture log;
    std::string userId;
    {
        // The block ends the first client's life before the session file is examined and a second
        // client opens the same folder.
        auto device = Device("a");
        EXPECT_TRUE(device->IsLocal());
        std::optional<CloudOutcome<Engine::CloudUser>> signedIn;
        device->Auth().SignInAnonymously(Testing::Into(signedIn));
        EXPECT_FALSE(signedIn) << "never inside the call";
        userId = Testing::AwaitOutcome(*device, signedIn).Value().id;
        EXPECT_TRUE(signedIn->Value().providers.empty());

        Json start = Result(CallFunction(*device, "app_start", R"({"client_info":{},"error_as_json":true})"));
        EXPECT_EQ(start["profile"]["id"], userId);
        EXPECT_EQ(start["profile"]["version_number"], 0);
        EXPECT_TRUE(start["pending_prizes"].empty());
    }
    struct stat info {};
    ASSERT_EQ(::stat((folder_ / "a" / Engine::CloudAuth::SessionFileName).c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: reading and writing for the
    // owner, nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::string stored = Testing::ReadWhole(folder_ / "a" / Engine::CloudAuth::SessionFileName);
    std::string refreshToken = Json::parse(stored)["refreshToken"];
    for (auto level : {Engine::Log::Level::Info, Engine::Log::Level::Warning, Engine::Log::Level::Error}) {
        EXPECT_FALSE(log.Contains(level, refreshToken));
    }

    auto again = Device("a");
    // Nothing has been polled and no sign-in was started on this client, so the user can only come
    // from the stored session.
    ASSERT_TRUE(again->Auth().IsSignedIn());
    EXPECT_EQ(again->Auth().CurrentUser()->id, userId);
    EXPECT_EQ(Result(CallFunction(*again, "get_game_profile", "{}"))["profile"]["id"], userId);
}

TEST_F(LocalBackendTest, ProfileUpdatesCheckTheVersionAndMergePartially) {
    auto device = Device("a");
    Testing::SignInAnonymously(*device);
    Json first = Result(CallFunction(
        *device, "update_game_profile",
        R"({"extra_data":{"PlayerData":"{\"Tree0\":1}","AcknowledgedPrizes":"[]"},"partial_update":true,"version_number":0,"force_update":false})"));
    EXPECT_EQ(first["profile"]["version_number"], 1);

    struct Case {
        const char* what;
        std::string data;
        FunctionsError error;
        int version;  // after the call
    };
    // The rows run in order against one profile, and each version builds on the row before. The
    // first update took it from 0 to 1, the four refused rows leave it at 1, the partial update
    // makes it 2, and the forced one makes it 3 although it sends version 0. Adding or moving a
    // row means working out the later versions again.
    const Case cases[] = {
        {"an old version", R"({"extra_data":{"PlayerData":"x"},"version_number":0,"error_as_json":true})",
         FunctionsError::FailedPrecondition, 1},
        {"no version", R"({"extra_data":{"PlayerData":"x"}})", FunctionsError::InvalidArgument, 1},
        {"extra data that is not a map", R"({"extra_data":[1],"version_number":1})",
         FunctionsError::InvalidArgument, 1},
        {"a long nickname", R"({"nickname":")" + std::string(40, 'n') + R"(","version_number":1})",
         FunctionsError::InvalidArgument, 1},
        {"a partial update",
         R"({"extra_data":{"PlayerData":"{\"Tree0\":2}"},"partial_update":true,"version_number":1})",
         FunctionsError::None, 2},
        {"a forced update of an old version",
         R"({"nickname":"Fern","partial_update":true,"version_number":0,"force_update":true})",
         FunctionsError::None, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloudOutcome<std::string> outcome = CallFunction(*device, "update_game_profile", c.data);
        if (c.error == FunctionsError::None) {
            EXPECT_TRUE(outcome.Succeeded()) << outcome.Failure().message;
        } else {
            // Stops the test here if the call succeeded, because there would then be no failure to
            // read a code from.
            ASSERT_TRUE(outcome.IsFailed());
            EXPECT_EQ(outcome.Failure().FunctionsCode(), c.error) << outcome.Failure().message;
        }
        // Read back after refused calls too, which shows that a rejected update has not moved the
        // version.
        EXPECT_EQ(Result(CallFunction(*device, "get_game_profile", "{}"))["profile"]["version_number"],
                  c.version);
    }
    // With "error_as_json" the message is itself the error record, carrying the server's version.
    Json failed = Json::parse(
        CallFunction(*device, "update_game_profile", R"({"version_number":0,"error_as_json":true})")
            .Failure()
            .message);
    // The call sent version 0 while the profile stood at 3, and the error's details carry the 3.
    EXPECT_EQ(failed["details"]["version_number"], 3);

    Json profile = Result(CallFunction(*device, "get_game_profile", "{}"))["profile"];
    EXPECT_EQ(profile["nickname"], "Fern");
    // An entry's value is a string that happens to hold JSON, so it is compared as text and not as
    // an object. The nickname update that came later sent no extra data and left this entry alone.
    EXPECT_EQ(profile["extra_data"]["PlayerData"], R"({"Tree0":2})");
    EXPECT_EQ(profile["extra_data"]["AcknowledgedPrizes"], "[]")
        << "a partial update keeps the other entries";

    // Leaves out "partial_update" and sends the current version, 3, so it is accepted as a full
    // update.
    Result(CallFunction(*device, "update_game_profile",
                        R"({"extra_data":{"PlayerData":"{}"},"version_number":3})"));
    profile = Result(CallFunction(*device, "get_game_profile", "{}"))["profile"];
    EXPECT_FALSE(profile["extra_data"].contains("AcknowledgedPrizes")) << "a full update replaces the map";
}

TEST_F(LocalBackendTest, EveryCallsTokenIsCheckedAndAnExpiredOneIsRefreshedFirst) {
    auto device = Device("a");
    Testing::SignInAnonymously(*device);
    // The session file is where the test gets at the token, both here and after the refresh.
    std::string oldToken =
        Json::parse(Testing::ReadWhole(folder_ / "a" / Engine::CloudAuth::SessionFileName))["idToken"];

    // The requests go straight to the backend, so the client has no chance to attach its own
    // token. The empty string stands for no Authorization header at all, which is a different case
    // from a header with nothing after "Bearer ".
    for (std::string header : {"", "Bearer ", "Bearer not-a-token"}) {
        Engine::HttpRequest request{.method = Engine::HttpMethod::Post,
                                    .address = "local://backend/functions/get_game_profile",
                                    .body = R"({"data":{}})"};
        if (!header.empty()) request.headers.push_back({"Authorization", header});
        Engine::HttpResponse response = device->Local()->Handle(request);
        EXPECT_EQ(response.status, 401) << header;
        EXPECT_EQ(Json::parse(response.body)["error"]["status"], "UNAUTHENTICATED");
    }

    // Two hours take the first token past its expiry. The call below still succeeds, because the
    // client obtains a new token before sending it; refresh and call together have to fit into the
    // polls that CallFunction allows.
    clock_.Advance(2 * 3600);
    EXPECT_TRUE(CallFunction(*device, "get_game_profile", "{}").Succeeded());
    std::string newToken =
        Json::parse(Testing::ReadWhole(folder_ / "a" / Engine::CloudAuth::SessionFileName))["idToken"];
    EXPECT_NE(newToken, oldToken);
    // Replays the old token by hand, since the client itself has moved on to the new one. This
    // shows that the backend checks expiry too and does not leave it to the client.
    Engine::HttpResponse stale =
        device->Local()->Handle({.method = Engine::HttpMethod::Post,
                                 .address = "local://backend/functions/get_game_profile",
                                 .headers = {{"Authorization", "Bearer " + oldToken}},
                                 .body = R"({"data":{}})"});
    EXPECT_EQ(stale.status, 401) << "an expired token opens nothing";
}

TEST_F(LocalBackendTest, ProvidersLinkToOneAccountAndConflictsHaveTheirCodes) {
    auto first = Shared("a");
    auto second = Shared("b");
    std::string account = Testing::SignInAnonymously(*first).id;
    // The deduced return type is a value, not a reference, so the outcome is copied before the
    // local optional it lives in is destroyed. The same holds for the sign-in helper below.
    auto link = [](Engine::CloudClient& device, const Engine::CloudCredential& credential) {
        std::optional<CloudOutcome<Engine::CloudUser>> outcome;
        device.Auth().LinkWithCredential(credential, Testing::Into(outcome));
        return Testing::AwaitOutcome(device, outcome);
    };
    auto signIn = [](Engine::CloudClient& device, const Engine::CloudCredential& credential) {
        std::optional<CloudOutcome<Engine::CloudUser>> outcome;
        device.Auth().SignInWithCredential(credential, Testing::Into(outcome));
        return Testing::AwaitOutcome(device, outcome);
    };

    auto linked = link(*first, Engine::CloudCredential::Facebook("fb-token-1"));
    ASSERT_TRUE(linked.Succeeded()) << linked.Failure().message;
    EXPECT_EQ(linked.Value().id, account);
    EXPECT_EQ(linked.Value().providers, std::vector<std::string>{"facebook.com"});

    // The second device has not signed in before, so the account it gets is found through the
    // provider's user alone.
    auto other = signIn(*second, Engine::CloudCredential::Facebook("fb-token-1"));
    ASSERT_TRUE(other.Succeeded());
    EXPECT_EQ(other.Value().id, account) << "the same provider user is the same account";

    // Moves the second device to a fresh anonymous account. Without this it would still be on the
    // first device's account, and the first row below would not be linking a credential that
    // belongs to someone else.
    Testing::SignInAnonymously(*second);
    struct Case {
        const char* what;
        // Being a reference, it still gives a mutable client to link with when the row itself is
        // const.
        Engine::CloudClient& device;
        Engine::CloudCredential credential;
        Engine::AuthError error;
    };
    // The first account already holds the Facebook user of "fb-token-1". The second device
    // therefore finds that credential in use, while the first device is refused "fb-token-2"
    // because its account has a Facebook user already.
    const Case cases[] = {
        {"a credential of another account", *second, Engine::CloudCredential::Facebook("fb-token-1"),
         Engine::AuthError::CredentialAlreadyInUse},
        {"a second user of a linked provider", *first, Engine::CloudCredential::Facebook("fb-token-2"),
         Engine::AuthError::ProviderAlreadyLinked},
        {"an empty credential", *first, Engine::CloudCredential::Google("", ""),
         Engine::AuthError::InvalidCredential},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto outcome = link(c.device, c.credential);
        ASSERT_TRUE(outcome.IsFailed());
        EXPECT_EQ(outcome.Failure().AuthCode(), c.error) << outcome.Failure().message;
        // A single failure is also listed among the inner failures, so the list has one entry and
        // is not empty.
        EXPECT_EQ(outcome.InnerFailures().size(), 1u);
    }

    std::optional<CloudOutcome<Engine::CloudUser>> unlinked;
    first->Auth().Unlink(Engine::FacebookProviderId, Testing::Into(unlinked));
    // The change has to show in two places: in the user handed to the callback and in the user the
    // client keeps as current.
    EXPECT_TRUE(Testing::AwaitOutcome(*first, unlinked).Value().providers.empty());
    EXPECT_TRUE(first->Auth().CurrentUser()->providers.empty());

    first->Auth().SignOut();
    std::optional<CloudOutcome<Engine::CloudUser>> signedOut;
    // Without a user the call still reports through its callback. The same condition has a
    // different code in each service: NoSignedInUser from Auth here, Unauthenticated from
    // Functions below.
    first->Auth().Unlink(Engine::FacebookProviderId, Testing::Into(signedOut));
    EXPECT_EQ(Testing::AwaitOutcome(*first, signedOut).Failure().AuthCode(),
              Engine::AuthError::NoSignedInUser);
    EXPECT_EQ(CallFunction(*first, "get_game_profile", "{}").Failure().FunctionsCode(),
              FunctionsError::Unauthenticated);
}

TEST_F(LocalBackendTest, SeasonsRankPlayersAndPrizesAreCollectedInTwoPhases) {
    auto first = Shared("a");
    auto second = Shared("b");
    std::string winner = Testing::SignInAnonymously(*first).id;
    Testing::SignInAnonymously(*second);

    // The one leaderboard follows "growth", so "unrelated" is accepted but adds nothing to the
    // list of bests.
    Json best =
        Result(CallFunction(*first, "update_player_stats", R"({"stats":{"growth":120,"unrelated":5}})"));
    ASSERT_EQ(best["player_best"].size(), 1u);
    EXPECT_TRUE(best["player_best"][0]["is_new_best"]);
    EXPECT_EQ(best["player_best"][0]["stats_value"], 120.0);
    best = Result(CallFunction(*first, "update_player_stats", R"({"stats":{"growth":90}})"));
    EXPECT_FALSE(best["player_best"][0]["is_new_best"]) << "a lower score is no new best";
    Result(CallFunction(*second, "update_player_stats", R"({"stats":{"growth":80}})"));
    // A statistic that is not a number is refused as a bad argument. The earlier best of 120 still
    // decides the ranking below.
    EXPECT_EQ(CallFunction(*first, "update_player_stats", R"({"stats":{"growth":"lots"}})")
                  .Failure()
                  .FunctionsCode(),
              FunctionsError::InvalidArgument);

    // Asked for by the second player, yet both entries are there: 120 points at rank 1 and 80 at
    // rank 2. The later 90 neither replaced the first player's score nor added a third entry.
    Json boards = Result(CallFunction(*second, "get_leaderboard", "{}"));
    Json current = boards["current"]["weekly_growth"];
    ASSERT_EQ(current["entries"].size(), 2u);
    EXPECT_EQ(current["entries"][0]["user_id"], winner);
    EXPECT_EQ(current["entries"][0]["rank"], 1);
    EXPECT_EQ(current["entries"][1]["rank"], 2);
    EXPECT_FALSE(current["is_finalised"]);
    // A criterion with two values is sent as an array, while the single value of the first prize
    // is sent as a bare number.
    EXPECT_EQ(current["prizes"][1]["criteria"]["value"], Json::array({2, 3}));
    EXPECT_EQ(current["prizes"][0]["criteria"]["value"], 1);

    clock_.Advance(7 * 24 * 3600);  // the season ends
    // A week is also well past the token's expiry, so this call depends on the refresh as well.
    // The first player has two prizes, one for rank 1 and one because 120 reaches the 100 points
    // asked for; the second has 80 points and gets only the prize for ranks 2 to 3.
    Json start = Result(CallFunction(*first, "app_start", "{}"));
    Json prizes = start["pending_prizes"];
    ASSERT_EQ(prizes.size(), 2u) << prizes.dump();
    EXPECT_EQ(prizes[0]["object_id"], "GoldenSeed");
    EXPECT_EQ(prizes[1]["object_id"], "Acorn");
    EXPECT_EQ(prizes[0]["leaderboard_entry"]["rank"], 1);
    EXPECT_EQ(Result(CallFunction(*second, "app_start", "{}"))["pending_prizes"][0]["object_id"],
              "SilverSeed");
    // The finished season has moved from "current" to "previous", and its standings are now final.
    EXPECT_EQ(
        Result(CallFunction(*first, "get_leaderboard", "{}"))["previous"]["weekly_growth"]["is_finalised"],
        true);

    // The connection drops before the acknowledgement: the prizes are still pending, and only once.
    EXPECT_EQ(Result(CallFunction(*first, "app_start", "{}"))["pending_prizes"].size(), 2u);
    // These ids belong to the first player. They are kept for the second player's call further
    // down, which must not be able to use them up.
    Json ids = Json::array({prizes[0]["id"], prizes[1]["id"]});
    EXPECT_EQ(
        Result(CallFunction(*first, "acknowledge_prizes", Json{{"prize_id_list", ids}}.dump()))["success"],
        true);
    EXPECT_TRUE(Result(CallFunction(*first, "app_start", "{}"))["pending_prizes"].empty());
    // An empty list is a valid request, and Result fails the test if the backend refuses it.
    Result(CallFunction(*first, "acknowledge_prizes", R"({"prize_id_list":[]})"));
    // Ids that are not the caller's own do not make the call fail; they just have no effect, as
    // the count after it shows.
    EXPECT_EQ(CallFunction(*second, "acknowledge_prizes", Json{{"prize_id_list", ids}}.dump()).Succeeded(),
              true);
    EXPECT_EQ(Result(CallFunction(*second, "app_start", "{}"))["pending_prizes"].size(), 1u)
        << "another player's ids acknowledge nothing of this one";
}

TEST_F(LocalBackendTest, ConfigurationAnalyticsAndCancellation) {
    auto device = Device("a");
    // Overrides one of the two configured values, so the fetch has to return the new greeting next
    // to the untouched multiplier. Nobody is signed in yet, and neither the fetch nor the events
    // below need a user.
    device->Local()->SetConfiguration("welcome", "good morning");
    std::optional<CloudOutcome<Engine::CloudRemoteConfig::Values>> values;
    device->RemoteConfig().Fetch(Testing::Into(values));
    Testing::AwaitOutcome(*device, values);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(values->Value(),
              (Engine::CloudRemoteConfig::Values{{"energy_multiplier", "1.5"}, {"welcome", "good morning"}}));

    // Five events go in here, then one with a bad name and one screen view. With room for three,
    // the log ends as level 3, level 4 and the screen view, so index 1 holds level 4. Had the bad
    // name been accepted, it would stand at index 1 instead.
    for (int i = 0; i < 5; ++i) {
        device->Analytics().LogEvent("level_up", {{"level", std::int64_t{i}},
                                                  {"seed", std::string("oak")},
                                                  {"absent", std::optional<std::string>()},
                                                  {"speed", 0.5}});
    }
    device->Analytics().LogEvent("not a name!", {});
    device->Analytics().SetCurrentScreen("Garden", "HubScreen");
    // The events are logged without a callback to wait for, so a few polls are made to bring them
    // to the backend.
    for (int frame = 0; frame < 3; ++frame) device->Poll();
    auto log = device->Local()->AnalyticsLog();
    ASSERT_EQ(log.size(), 3u) << "the log keeps its newest events only";
    EXPECT_EQ(log[1].first, "level_up");
    // The parameter with no value is missing from the JSON altogether and is not written as null.
    EXPECT_EQ(Json::parse(log[1].second), (Json{{"level", 4}, {"seed", "oak"}, {"speed", 0.5}}));
    EXPECT_EQ(log[2].first, "screen_view");

    Testing::SignInAnonymously(*device);
    std::optional<CloudOutcome<std::string>> cancelled;
    Engine::CloudCallId id = device->Functions().Call("app_start", "{}", Testing::Into(cancelled));
    // Cancelling does not run the callback on the spot. The cancelled outcome comes with a later
    // poll, like an ordinary answer, so the optional must stay alive until then.
    device->Functions().Cancel(id);
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(Testing::AwaitOutcome(*device, cancelled).IsCancelled());

    struct Case {
        const char* name;
        const char* data;
        FunctionsError error;
    };
    // A name of the right form that nobody serves is NotFound, while a name containing a path is
    // refused as an argument. Data that does not parse is a bad argument as well.
    const Case cases[] = {
        {"no_such_function", "{}", FunctionsError::NotFound},
        {"../admin", "{}", FunctionsError::InvalidArgument},
        {"app_start", "{not json", FunctionsError::InvalidArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CallFunction(*device, c.name, c.data).Failure().FunctionsCode(), c.error);
    }
    // One hundred arrays inside each other are well-formed JSON, so the refusal below is not due
    // to a syntax error.
    std::string deep = std::string(100, '[') + std::string(100, ']');
    EXPECT_EQ(Engine::JsonNestingDepth(deep), 100u);
    // The object is level 1 and the array of "b" is level 2; the four brackets in the string would
    // otherwise have made it deeper.
    EXPECT_EQ(Engine::JsonNestingDepth(R"({"a":"[[[[","b":[1]})"), 2u) << "brackets in strings do not count";
    EXPECT_EQ(CallFunction(*device, "app_start", deep).Failure().FunctionsCode(),
              FunctionsError::InvalidArgument);
}

TEST(CloudSettingsTest, PlainHttpIsForLoopbackAndTheEmulatorOnly) {
    struct Case {
        const char* address;
        bool emulator;
        bool allowed;
    };
    // An empty result from the check means the address is allowed. Two rows only look like
    // loopback: in one the digits merely begin a longer host name, in the other they are the user
    // part before the "@". Comparing the start of the address would let both through. The last row
    // shows the emulator flag permitting plain HTTP to a host that is not loopback.
    const Case cases[] = {
        {"https://example.com/fn", false, true},
        {"http://127.0.0.1:5001/p/r", false, true},
        {"http://localhost:5001/p/r", false, true},
        {"http://[::1]:5001/p", false, true},
        {"http://example.com/fn", false, false},
        {"http://127.0.0.1.example.com/fn", false, false},
        {"http://127.0.0.1@example.com/fn", false, false},
        {"ftp://127.0.0.1/fn", false, false},
        {"http://emulator:9099/x", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::CheckCloudAddress(c.address, c.emulator).empty(), c.allowed) << c.address;
    }

    // An environment with none of the cloud variables selects no network use.
    Engine::CloudSettings none = Engine::CloudSettings::FromEnvironment({{"HOME", "/home/player"}});
    EXPECT_FALSE(none.UsesNetwork());
    Engine::CloudSettings emulated = Engine::CloudSettings::FromEnvironment(
        {{"AMBERGROVE_FIREBASE_API_KEY", "k&y"},
         {"FIREBASE_AUTH_EMULATOR_HOST", "127.0.0.1:9099"},
         {"AMBERGROVE_FUNCTIONS_URL", "http://127.0.0.1:5001/demo/us-central1/"}});
    ASSERT_TRUE(emulated.UsesNetwork());
    // The emulator host gets an "http" scheme and the real service's host name becomes the first
    // part of the path. The slash at the end of the functions URL is dropped, and the "&" in the
    // key is escaped so that it cannot start another query parameter.
    Engine::CloudEndpoints endpoints = Engine::CloudEndpoints::ForNetwork(emulated);
    EXPECT_EQ(endpoints.auth, "http://127.0.0.1:9099/identitytoolkit.googleapis.com/v1/accounts:");
    EXPECT_EQ(endpoints.token, "http://127.0.0.1:9099/securetoken.googleapis.com/v1/token");
    EXPECT_EQ(endpoints.functions, "http://127.0.0.1:5001/demo/us-central1");
    EXPECT_EQ(endpoints.keyQuery, "?key=k%26y");
    EXPECT_EQ(Engine::CloudEndpoints::ForNetwork({.apiKey = "k"}).auth,
              "https://identitytoolkit.googleapis.com/v1/accounts:");
}

TEST(CloudConfigValueTest, ReadsAsEachTypeOrFailsCatchably) {
    using Value = Engine::CloudConfigValue;
    Value quarter("0.25", Value::Source::Remote);
    // Exact comparison is fine here because 0.25 has an exact binary form.
    EXPECT_EQ(quarter.DoubleValue(), 0.25);
    // A fraction is an error and is not cut down to 0. The cast to void discards the result on
    // purpose.
    EXPECT_THROW((void)quarter.LongValue(), Engine::CloudConfigValueError);
    EXPECT_THROW((void)quarter.BooleanValue(), Engine::CloudConfigValueError);
    // This is 2^32 + 1, which would come out as 1 if it passed through 32 bits.
    EXPECT_EQ(Value("4294967297", Value::Source::Remote).LongValue(), 4294967297);
    EXPECT_EQ(Value(" -12 ", Value::Source::Remote).LongValue(), -12);
    for (const char* truth : {"1", "true", "T", "Yes", "y", "ON"})
        EXPECT_TRUE(Value(truth, Value::Source::Remote).BooleanValue()) << truth;
    // Empty text counts as false here, although the same text read as a double throws below.
    for (const char* falsehood : {"0", "False", "f", "no", "N", "off", ""})
        EXPECT_FALSE(Value(falsehood, Value::Source::Remote).BooleanValue()) << falsehood;
    // "1.5.2" and "12abc" both begin with a valid number, so the whole text has to be used up for
    // a value to count.
    for (const char* bad : {"", "many", "1.5.2", "12abc"}) {
        EXPECT_THROW((void)Value(bad, Value::Source::Remote).DoubleValue(), Engine::CloudConfigValueError)
            << bad;
    }
    EXPECT_EQ(Value().StringValue(), "");
    EXPECT_EQ(Value().GetSource(), Value::Source::Static);
}

}  // namespace
