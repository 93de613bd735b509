/*
 * Drives sign-in through Facebook, Google and Game Center, whose players come from environment
 * variables passed to Start, and checks the backend account that results. A platform manager is an
 * asset found by its path; its Login mode decides whether the backend is left alone, signed in to
 * or linked. SignInTest collects the force flag of each account login, so a test can tell an
 * ordinary sign-in from one that takes the server's save, and both from a link, which reports
 * none. Listeners must be added after Start and before the step they observe.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/backend_fixture.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/toggle.h"

namespace {

using Engine::Log::Level;
using Ostrello::FacebookManager;
using Ostrello::FirebaseAccountManager;
using Ostrello::GameCenterManager;
using Ostrello::GoogleSignInManager;
using LoginType = Ostrello::SocialPlatformManager::LoginType;

// Finds the loaded asset of type T at a content path, written without its extension. A path that
// matches nothing throws, so the test fails at the lookup instead of going on without a manager.
template <class T>
T& Asset(const std::string& path) {
    for (T* each : Ostrello::AssetManager::LoadAll<T>())
        if (each->ContentPath() == path) return *each;
    throw std::logic_error("no asset at " + path);
}

// Tells whether the current user is linked to the provider. It reads the user without a check, so
// somebody must be signed in when it is called.
bool HasProvider(const Engine::CloudAuth& auth, std::string_view provider) {
    const auto& providers = auth.CurrentUser()->providers;
    return std::find(providers.begin(), providers.end(), provider) != providers.end();
}

class SignInTest : public Testing::BackendTest {
protected:
    // Counts the logins that carried this flag: with logins_ holding false and true, Logins(true)
    // is 1 and logins_.size() is 2.
    int Logins(bool forceUpdate) const {
        return static_cast<int>(std::count(logins_.begin(), logins_.end(), forceUpdate));
    }
    // The callback keeps a pointer to the fixture and appends to logins_, so a test that wants a
    // fresh count clears the vector afterwards.
    void CountLogins() {
        FirebaseAccountManager::RegisterOnAccountLoginEvent([this](bool force) { logins_.push_back(force); });
    }
    std::vector<bool> logins_;
};

TEST_F(SignInTest, TheChainPrefersFacebookThenGoogle) {
    struct Case {
        Environment environment;
        std::string_view provider;
    } cases[] = {
        {{{"AMBERGROVE_FACEBOOK_ACCESS_TOKEN", "fb-player"}, {"AMBERGROVE_GOOGLE_ID_TOKEN", "g-player"}},
         Engine::FacebookProviderId},
        {{{"AMBERGROVE_GOOGLE_ID_TOKEN", "g-player"}, {"AMBERGROVE_GOOGLE_AUTH_CODE", "code"}},
         Engine::GoogleProviderId},
    };
    for (const Case& c : cases) {
        // Each case gets its own data folder; an account kept from the Facebook case would
        // otherwise be found again in the Google case and the chain would have nothing to choose.
        Testing::TemporaryFolder data;
        Start(c.environment, {}, &data.Path());
        // Registered between Start and StartBackend, so the login made by the chain is heard. The
        // second case registers again and still expects one login, which relies on Stop ending the
        // first registration.
        CountLogins();
        StartBackend();
        ASSERT_TRUE(FirebaseAccountManager::IsLoggedIn()) << c.provider;
        EXPECT_TRUE(HasProvider(Auth(), c.provider)) << c.provider;
        EXPECT_EQ(Logins(false), 1) << c.provider;
        logins_.clear();
        Stop();
    }
}

TEST_F(SignInTest, LinkingAddsTheProviderAndAnnouncesNoLogin) {
    Start({{"AMBERGROVE_GOOGLE_ID_TOKEN", "g-player"}, {"AMBERGROVE_GOOGLE_AUTH_CODE", "code"}});
    // Google's silent sign-in would otherwise be the chain's choice: sign in anonymously first.
    FirebaseAccountManager& account = *FirebaseAccountManager::Instance();
    // Only FirebaseManager is initialized, which makes the backend ready without running the
    // sign-in chain. The frames let its readiness check answer before the anonymous sign-in.
    Ostrello::FirebaseManager::Instance()->Initialize();
    Frames(2);
    account.SignInAnonymously();
    Frames(2);
    ASSERT_TRUE(FirebaseAccountManager::IsLoggedIn());
    CountLogins();
    // Starts from an empty list even if registering has already reported the anonymous login, so
    // any entry seen later would come from the link.
    logins_.clear();

    auto& google = Asset<GoogleSignInManager>("assets/backend/google");
    int loggedIn = 0;
    google.onLogin.AddListener([&loggedIn] { ++loggedIn; });
    // The text form of Login takes the name of a LoginType value, as a scene's event would pass
    // it.
    google.Login(std::string("FirebaseLink"));
    EXPECT_EQ(loggedIn, 1) << "the platform's login is reported before the backend answers";
    Frames(3);
    EXPECT_TRUE(HasProvider(Auth(), Engine::GoogleProviderId));
    EXPECT_TRUE(logins_.empty()) << "a link is no sign-in";
    EXPECT_TRUE(log_.Contains(Level::Info, "Credentials successfully linked to Firebase user"));

    // Logging out of the platform unlinks it from the account.
    int loggedOut = 0;
    google.onLogout.AddListener([&loggedOut] { ++loggedOut; });
    google.Logout();
    Frames(3);
    EXPECT_EQ(loggedOut, 1);
    EXPECT_FALSE(GoogleSignInManager::User());
    EXPECT_FALSE(HasProvider(Auth(), Engine::GoogleProviderId));
    google.Logout();  // logged out already: nothing
    EXPECT_EQ(loggedOut, 1);

    // "Link" is not the name of a mode, so the call logs an error instead of throwing.
    google.Login(std::string("Link"));
    EXPECT_TRUE(log_.Contains(Level::Error, "Parse: Can't convert Link to enum, please check the spell."));
}

TEST_F(SignInTest, APlatformLoginOfTheModeFirebaseLoginTakesTheServersSave) {
    Start({{"AMBERGROVE_FACEBOOK_ACCESS_TOKEN", "fb-player"}});
    CountLogins();
    StartBackend();
    ASSERT_EQ(Logins(false), 1);
    // The player is already signed in through the chain, which reported false; this mode signs in
    // again and reports true, the flag that makes the server's save win.
    Asset<FacebookManager>("assets/backend/facebook").Login(LoginType::FirebaseLogin);
    Frames(3);
    EXPECT_EQ(Logins(true), 1);
    Asset<FacebookManager>("assets/backend/facebook").Login(LoginType::Login);
    Frames(3);
    EXPECT_EQ(logins_.size(), 2U) << "a plain platform login leaves the backend alone";
}

TEST_F(SignInTest, ACredentialOfAnotherAccountIsClaimedAndOtherFailuresLogThePlatformOut) {
    Environment facebook{{"AMBERGROVE_FACEBOOK_ACCESS_TOKEN", "fb-player"}};
    Start(facebook);
    StartBackend();  // the Facebook player's account
    FirebaseAccountManager& account = *FirebaseAccountManager::Instance();
    // Leaves the Facebook player's account and opens an anonymous one. The token still belongs to
    // the first account, so linking it to the second must collide.
    account.Logout();
    account.SignInAnonymously();
    Frames(2);
    ASSERT_FALSE(HasProvider(Auth(), Engine::FacebookProviderId));

    auto& manager = Asset<FacebookManager>("assets/backend/facebook");
    int claimed = 0;
    int general = 0;
    manager.OnAccountAlreadyClaimed().Subscribe(nullptr, [&claimed] { ++claimed; });
    manager.OnGeneralFirebaseAuthError().Subscribe(nullptr, [&general] { ++general; });
    manager.Login(LoginType::FirebaseLink);
    Frames(3);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(general, 0);
    EXPECT_TRUE(manager.IsLoggedIn()) << "a claimed account leaves the platform logged in";

    // Linking while the backend has no user is a general failure, which logs the platform out.
    account.Logout();
    int loggedOut = 0;
    manager.onLogout.AddListener([&loggedOut] { ++loggedOut; });
    manager.Login(LoginType::FirebaseLink);
    Frames(3);
    EXPECT_EQ(general, 1);
    EXPECT_FALSE(manager.IsLoggedIn());
    EXPECT_EQ(loggedOut, 1);
}

TEST_F(SignInTest, GameCenterRemembersItsLoginAcrossRuns) {
    Environment gameCenter{{"AMBERGROVE_GAME_CENTER_PLAYER_ID", "G:1"}};
    Start(gameCenter);
    StartBackend();
    auto& manager = Asset<GameCenterManager>("assets/backend/game-center");
    // The first run has no stored login, so Game Center stays untouched even though a player id is
    // configured.
    EXPECT_FALSE(GameCenterManager::IsInitialized()) << "no login before, so nothing at start";
    int loggedIn = 0;
    manager.onLogin.AddListener([&loggedIn] { ++loggedIn; });
    manager.Login(LoginType::Login);
    Frames(2);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_TRUE(GameCenterManager::LoggedIn());
    // This stored 1 is what the second run goes by when it logs in without being asked.
    EXPECT_EQ(Ostrello::PersistentData::GetInt(GameCenterManager::PreferenceKey), 1);
    EXPECT_FALSE(HasProvider(Auth(), Engine::GameCenterProviderId)) << "Login alone leaves the backend";

    manager.Login(LoginType::FirebaseLink);
    Frames(4);
    EXPECT_TRUE(HasProvider(Auth(), Engine::GameCenterProviderId));

    Stop();
    Start(gameCenter);
    // Looked up again after the restart, so the listeners below are added to the second run's
    // asset.
    auto& again = Asset<GameCenterManager>("assets/backend/game-center");
    int reauthenticated = 0;
    again.onLogin.AddListener([&reauthenticated] { ++reauthenticated; });
    StartBackend();
    // The same check was false after the first StartBackend; now the remembered login has started
    // Game Center without a call to Login.
    EXPECT_TRUE(GameCenterManager::IsInitialized());
    EXPECT_TRUE(GameCenterManager::LoggedIn());
    int loggedOut = 0;
    again.onLogout.AddListener([&loggedOut] { ++loggedOut; });
    again.Logout();
    Frames(3);
    EXPECT_EQ(loggedOut, 1);
    EXPECT_FALSE(GameCenterManager::LoggedIn());
    // Logging out of the platform also unlinks it, so the provider linked in the first run is gone
    // from the account.
    EXPECT_FALSE(HasProvider(Auth(), Engine::GameCenterProviderId));
}

TEST_F(SignInTest, TogglesFollowThePlatform) {
    Start({{"AMBERGROVE_GAME_CENTER_PLAYER_ID", "G:1"}});
    auto& manager = Asset<GameCenterManager>("assets/backend/game-center");
    Engine::SceneObject& object = Engine::World::Current().ActiveScene()->CreateObject("Link toggle");
    auto& toggle = object.AddComponent<Engine::Toggle>();
    // Asked before any login, so the toggle cannot be set yet; the manager keeps it and sets it
    // when Game Center has started.
    manager.SetToggleState(&toggle);
    Frames(3);
    EXPECT_FALSE(toggle.IsOn()) << "waits while Game Center has not started";
    manager.Login(LoginType::Login);
    Frames(2);
    EXPECT_TRUE(toggle.IsOn()) << "set once it has";

    int on = 0;
    int off = 0;
    manager.onToggleOn.AddListener([&on] { ++on; });
    manager.onToggleOff.AddListener([&off] { ++off; });
    // Asking for the state the platform is already in raises nothing, so on stays 0; the change to
    // false raises onToggleOff once.
    manager.Toggle(true);  // logged in already
    manager.Toggle(false);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(off, 1);
}

}  // namespace
