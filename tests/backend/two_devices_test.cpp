#include <gtest/gtest.h>

#include "backend/backend_fixture.h"
#include "platform/cloud/local_backend.h"
#include "support/local_backend_route.h"
#include "support/loopback_server.h"

namespace {

using Ostrello::FirebasePlayerDataManager;
using Ostrello::PersistentData::GetString;
using Ostrello::PersistentData::SetString;

// Two devices of one player and one backend, the built-in one served on loopback as a hosted one is.
class TwoDevicesTest : public Testing::BackendTest {
protected:
    Environment Device() const {
        std::string host = server_.Address("");
        return {{"AMBERGROVE_FIREBASE_API_KEY", "test-key"},
                {"AMBERGROVE_FUNCTIONS_URL", server_.Address("/functions")},
                {"FIREBASE_AUTH_EMULATOR_HOST", host.substr(std::string("http://").size())},
                {"AMBERGROVE_FACEBOOK_ACCESS_TOKEN", "fern"}};
    }
    /// Starts the device on its data folder and waits for "app_start" to have been answered.
    void Open(const std::filesystem::path& data) {
        Start(Device(), {}, &data);
        FirebasePlayerDataManager::OnDataConflict().Subscribe(nullptr, [this] { ++conflicts_; });
        Ostrello::FirebaseManager::Instance()->Initialize();
        Ostrello::FirebaseAccountManager::Instance()->Initialize();
        ASSERT_TRUE(FramesUntil([] { return FirebasePlayerDataManager::PlayerGameProfile().has_value(); }));
    }
    void Upload() {
        bool done = false;
        FirebasePlayerDataManager::Instance()->SavePlayerDataToServer(
            false, [&done](const auto&) { done = true; }, nullptr);
        ASSERT_TRUE(FramesUntil([&done] { return done; }));
    }

    Testing::TemporaryFolder serverFolder_;
    Engine::ManualClock serverClock_{
        Engine::DateTime::Create(2026, 3, 2, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::LocalBackend backend_{serverFolder_.Path(), serverClock_};
    Testing::LoopbackServer server_{
        [this](httplib::Server& routes) { Testing::RouteToLocalBackend(routes, backend_); }};
    Testing::TemporaryFolder phone_;
    Testing::TemporaryFolder tablet_;
    int conflicts_ = 0;
};

TEST_F(TwoDevicesTest, TheGardenFollowsThePlayerAndAConflictKeepsTheChosenOne) {
    // The phone plays first and uploads its garden.
    Open(phone_.Path());
    std::string account = Auth().CurrentUser()->id;
    SetString("Garden", "phone oak");
    Upload();
    EXPECT_EQ(FirebasePlayerDataManager::LocalPlayerDataVersion(), 1);
    Stop();

    // The tablet signs in to the same account, is asked, and takes the garden.
    Open(tablet_.Path());
    EXPECT_EQ(Auth().CurrentUser()->id, account);
    EXPECT_EQ(conflicts_, 1);
    SetString("Garden", "tablet seedling");
    FirebasePlayerDataManager::Instance()->ResolveConflict(false);
    EXPECT_EQ(GetString("Garden"), "phone oak");
    // It plays on and uploads.
    SetString("Garden", "tablet elm");
    Upload();
    EXPECT_EQ(FirebasePlayerDataManager::LocalPlayerDataVersion(), 2);
    Stop();

    // The phone has played on too: it is asked, and keeps its own garden, which then goes up.
    conflicts_ = 0;
    Open(phone_.Path());
    EXPECT_EQ(conflicts_, 1);
    EXPECT_EQ(GetString("Garden"), "phone oak") << "nothing changes before the player chooses";
    SetString("Garden", "phone willow");
    FirebasePlayerDataManager::Instance()->ResolveConflict(true);
    ASSERT_TRUE(FramesUntil([] { return FirebasePlayerDataManager::LocalPlayerDataVersion() == 3; }));
    EXPECT_EQ(GetString("Garden"), "phone willow");
    Stop();

    // The tablet is asked in turn; taking the server's garden leaves exactly the phone's.
    conflicts_ = 0;
    Open(tablet_.Path());
    EXPECT_EQ(conflicts_, 1);
    EXPECT_EQ(GetString("Garden"), "tablet elm");
    FirebasePlayerDataManager::Instance()->ResolveConflict(false);
    EXPECT_EQ(GetString("Garden"), "phone willow");
    EXPECT_EQ(FirebasePlayerDataManager::LocalPlayerDataVersion(), 3);
}

}  // namespace
