/*
 * Checks the backend's start and the calls made through it: readiness, the sign-in chain, the
 * profile that "app_start" brings, and the way a failed cloud call reports to its caller. The
 * order is Start, which prepares the run, then the managers' initialization, then frames, since
 * answers arrive in later frames and not inside the call. Most checks therefore run Frames first
 * and then read static manager state or counters that callbacks raised.
 */
#include <gtest/gtest.h>

#include "backend/backend_fixture.h"
#include "backend/firebase_dynamic_link_listener.h"
#include "engine/scene/world.h"

namespace {

using Engine::Log::Level;
using Ostrello::FirebaseAccountManager;
using Ostrello::FirebaseCloudFunction;
using Ostrello::FirebaseManager;
using Ostrello::FirebasePlayerDataManager;
using Ostrello::HttpsCallableError;

class BackendStartTest : public Testing::BackendTest {};

TEST_F(BackendStartTest, ReadyOnceAndForEveryLateSubscriber) {
    Start();
    int early = 0;
    int late = 0;
    // Subscribed before readiness, so it must wait; the late one further down subscribes
    // afterwards and must still hear once. Running three more frames shows that neither is called
    // twice.
    FirebaseManager::RegisterOnReadyEvent([&early] { ++early; });
    EXPECT_FALSE(FirebaseManager::IsReady());
    FirebaseManager::Instance()->Initialize();
    EXPECT_FALSE(FirebaseManager::IsReady()) << "the check answers in a later frame, never inside the call";
    Frames(1);
    EXPECT_TRUE(FirebaseManager::IsReady());
    EXPECT_EQ(early, 1);
    EXPECT_TRUE(
        log_.Contains(Level::Info, "Firebase Ostrello.Firebase.FirebaseManager: Firebase is ready to use."));
    FirebaseManager::RegisterOnReadyEvent([&late] { ++late; });
    Frames(3);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
    // Compares addresses: the manager hands out the running backend and its auth themselves, not
    // copies.
    EXPECT_EQ(FirebaseManager::app(), &Cloud());
    EXPECT_EQ(FirebaseManager::auth(), &Auth());
}

TEST_F(BackendStartTest, WithoutAFunctionsAddressTheBackendNeverBecomesReady) {
    // Names a project but no address for cloud functions, which makes the dependency check fail;
    // the failure is logged and readiness never comes.
    Start({{"AMBERGROVE_FIREBASE_PROJECT", "ambergrove-test"}});
    FirebaseManager::Instance()->Initialize();
    Frames(3);
    EXPECT_FALSE(FirebaseManager::IsReady());
    EXPECT_TRUE(
        log_.Contains(Level::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
}

TEST_F(BackendStartTest, TheChainSignsInAnonymouslyAndAppStartFollowsEachLogin) {
    Start();
    int logins = 0;
    // Registered before StartBackend so that the chain's login is heard. The flag must be false,
    // because an ordinary sign-in does not force the server's save on the player.
    FirebaseAccountManager::RegisterOnAccountLoginEvent([&logins](bool forceUpdate) {
        EXPECT_FALSE(forceUpdate);
        ++logins;
    });
    EXPECT_FALSE(FirebaseAccountManager::IsLoggedIn());
    StartBackend();
    ASSERT_TRUE(FirebaseAccountManager::IsLoggedIn());
    EXPECT_TRUE(Auth().CurrentUser()->providers.empty()) << "nobody is signed in to a provider";
    EXPECT_EQ(logins, 1);
    // "app_start" answered: the profile it gave is the player data's.
    ASSERT_TRUE(FirebasePlayerDataManager::PlayerGameProfile());
    EXPECT_EQ(FirebasePlayerDataManager::PlayerGameProfile()->Id, Auth().CurrentUser()->id);
    // Copied, because the comparison comes after Stop has ended the run that owned this user.
    std::string user = Auth().CurrentUser()->id;

    // The next run finds the kept account and announces it once, without signing in again.
    Stop();
    Start();
    int again = 0;
    FirebaseAccountManager::RegisterOnAccountLoginEvent([&again](bool) { ++again; });
    // One announcement with the same id shows that the kept account was reused; a new anonymous
    // sign-in would have given another id.
    StartBackend();
    EXPECT_EQ(again, 1);
    EXPECT_EQ(Auth().CurrentUser()->id, user);
    ASSERT_TRUE(FirebasePlayerDataManager::PlayerGameProfile());
    EXPECT_EQ(FirebasePlayerDataManager::PlayerGameProfile()->Id, user);
}

TEST_F(BackendStartTest, CallsWhileSignedOutAreDropped) {
    Start();
    FirebaseManager::Instance()->Initialize();
    // Makes the backend ready but leaves it without a user, since the account manager is not
    // initialized here.
    Frames(2);
    ASSERT_FALSE(FirebaseAccountManager::IsLoggedIn());
    int heard = 0;
    // Both callbacks raise the same counter, so 0 means that neither success nor failure was
    // reported: a caller must not wait for an answer while signed out.
    FirebaseCloudFunction::Instance()->GetGameProfile([&heard](const auto&) { ++heard; },
                                                      [&heard](const auto&) { ++heard; });
    Frames(5);
    EXPECT_EQ(heard, 0);
}

TEST_F(BackendStartTest, FailuresReachTheCallerAsErrorRecords) {
    Start();
    StartBackend();
    FirebaseCloudFunction& functions = *FirebaseCloudFunction::Instance();
    // What one call reported: how often it completed, and each error as it was handed over. An
    // entry may be empty, so tests check it before reading the record.
    struct Outcome {
        int completed = 0;
        std::vector<std::optional<HttpsCallableError>> errors;
    };
    // Makes one call, runs three frames for its answer and returns a copy of what was collected.
    // The callbacks refer to the shared Outcome, which ends with this function, so they must have
    // run within those frames.
    auto call = [this](const std::function<void(Outcome&)>& make) {
        auto outcome = std::make_shared<Outcome>();
        make(*outcome);
        Frames(3);
        return *outcome;
    };

    // A refused update: the server's record with its details, and the call's code.
    Outcome refused = call([&functions](Outcome& out) {
        // A new account's profile is at version 0, so claiming version 41 is refused. The message
        // names both numbers, and the details carry the server's 0 for a caller that wants to
        // catch up.
        functions.UpdateGameProfile(
            Ostrello::Json{{"PlayerData", "{}"}}, 41, false, [&out](const auto&) { ++out.completed; },
            [&out](const std::optional<HttpsCallableError>& error) { out.errors.push_back(error); });
    });
    EXPECT_EQ(refused.completed, 0);
    ASSERT_EQ(refused.errors.size(), 1U);
    ASSERT_TRUE(refused.errors[0]);
    EXPECT_EQ(refused.errors[0]->Message, "The profile is at version 0, not 41");
    EXPECT_EQ(refused.errors[0]->Details["version_number"], 0);
    EXPECT_EQ(refused.errors[0]->Status, Engine::FunctionsError::FailedPrecondition);

    // A completion that throws hands its message to the same call's error callback.
    Outcome thrown = call([&functions](Outcome& out) {
        functions.GetGameProfile(
            [&out](const auto&) {
                ++out.completed;
                throw std::runtime_error("the screen could not show it");
            },
            [&out](const std::optional<HttpsCallableError>& error) { out.errors.push_back(error); });
    });
    // The completion did run, so the call counts as both completed and failed; the status is None
    // because the server itself answered well.
    EXPECT_EQ(thrown.completed, 1);
    ASSERT_EQ(thrown.errors.size(), 1U);
    EXPECT_EQ(thrown.errors[0]->Message, "the screen could not show it");
    EXPECT_EQ(thrown.errors[0]->Status, Engine::FunctionsError::None);

    // A failure whose message is no record, such as a transport failure, still reaches the caller.
    Cloud().Shutdown();
    Outcome cut = call([&functions](Outcome& out) {
        functions.GetLeaderboard(
            [&out](const auto&) { ++out.completed; },
            [&out](const std::optional<HttpsCallableError>& error) { out.errors.push_back(error); });
    });
    ASSERT_EQ(cut.errors.size(), 1U);
    ASSERT_TRUE(cut.errors[0]);
    EXPECT_EQ(cut.errors[0]->Message, "the backend cannot be reached");
    EXPECT_EQ(cut.errors[0]->Status, Engine::FunctionsError::Unavailable);
    EXPECT_FALSE(log_.Contains(Level::Error, "completion failed"));
}

TEST_F(BackendStartTest, EveryCallCarriesOneClientDescription) {
    Start();
    const Ostrello::Json& info = FirebaseCloudFunction::ClientInfo();
    EXPECT_EQ(info["game_slug"], "ambergrove");
    EXPECT_EQ(info["device_platform"], "GOOGLE");
    EXPECT_EQ(info["device_id"].get<std::string>().size(), 32U);
    EXPECT_FALSE(info["device_os_version"].get<std::string>().empty());
    // The description is built once and then kept, so a later change of the slug has no effect in
    // this run. The address check below shows that the same object is returned.
    FirebaseCloudFunction::Instance()->gameSlug = "changed";
    EXPECT_EQ(FirebaseCloudFunction::ClientInfo()["game_slug"], "ambergrove") << "kept for the run";
    EXPECT_EQ(&FirebaseCloudFunction::ClientInfo(), &info);
}

TEST_F(BackendStartTest, TheLinkListenerStaysSubscribedBeyondItsComponent) {
    Start();
    Engine::SceneObject& object = Engine::World::Current().ActiveScene()->CreateObject("Links");
    // One frame lets the component start and subscribe before the first link is raised.
    object.AddComponent<Ostrello::FirebaseDynamicLinkListener>();
    Frames(1);
    Cloud().DynamicLinkReceived().Raise("https://ambergrove.example/gift");
    // Destroys the object at once, so the second link reaches a subscription whose component is
    // gone; handling it must not touch the component or log an error.
    Engine::World::Current().DestroyImmediate(object);
    Cloud().DynamicLinkReceived().Raise("https://ambergrove.example/gift");
    EXPECT_EQ(log_.Count(Level::Error), 0);
}

}  // namespace
