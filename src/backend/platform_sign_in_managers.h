#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/social_platform_manager.h"
#include "engine/scene/world.h"
#include "platform/cloud/provider_clients.h"

namespace Ostrello {

/// Sign-in through Facebook.
class FacebookManager : public SocialPlatformManager {
public:
    static void Describe(Engine::TypeBuilder<FacebookManager>& type);

    bool Initialized() const override;
    bool IsLoggedIn() const override;
    /// Starts the client, or reports an activation when it has already started.
    void Initialize() override;
    void Login(LoginType loginType) override;
    using SocialPlatformManager::Login;
    /// Only while logged in: logs out, unlinks, and once the client agrees raises `onLogout`.
    void Logout() override;
    /// The client's screens cover the game (false) or uncover it: the game stops or runs on.
    void OnHideGame(bool isGameShown);

    std::vector<std::string> permissions{"public_profile", "email"};
    Engine::Event<> onFacebookInitializeFailed;

private:
    static Engine::Task LogoutRoutine(Engine::Ref<FacebookManager> self);
    void LinkToAccount() override;
    void SignInToAccount() override;
};

/// Sign-in through Google.
class GoogleSignInManager : public SocialPlatformManager {
public:
    static void Describe(Engine::TypeBuilder<GoogleSignInManager>& type);

    /// The player signed in to Google, shared by every instance for the run.
    static const std::optional<Engine::GoogleUser>& User() { return State().user; }
    /// Whether the silent sign-in begun by `Initialize` has finished, whatever came of it.
    static bool IsInitialized() { return State().isInitialized; }

    bool Initialized() const override { return IsInitialized(); }
    bool IsLoggedIn() const override { return User().has_value(); }
    /// Configures the client for an id token and a server auth code, then signs in silently.
    void Initialize() override;
    void LoginSilently(bool forLogin);
    void Login(LoginType loginType) override;
    using SocialPlatformManager::Login;
    /// Only while signed in: signs out, unlinks and raises `onLogout`.
    void Logout() override;
    void Log(std::string_view message) const;

    std::string webClientId;
    Engine::GoogleSignInClient::Configuration configuration;

private:
    struct RunState {
        std::optional<Engine::GoogleUser> user;
        bool isInitialized = false;
    };
    static RunState& State() { return Engine::World::Current().RunStatic<RunState>(); }
    void LinkToAccount() override;
    void SignInToAccount() override;
};

/// Sign-in through Game Center; a player who logged in once is authenticated again at every start.
class GameCenterManager : public SocialPlatformManager {
public:
    static void Describe(Engine::TypeBuilder<GameCenterManager>& type);

    /// 1 after a login, 0 after a logout.
    static constexpr std::string_view PreferenceKey = "GameCenterLoginStatus";

    static bool IsInitialized() { return State().isInitialized; }
    /// Logged in here before, and authenticated on the platform now.
    static bool LoggedIn();

    bool Initialized() const override { return IsInitialized(); }
    bool IsLoggedIn() const override { return LoggedIn(); }
    /// Authenticates again when the player logged in before; else nothing.
    void Initialize() override;
    void Login(LoginType loginType) override;
    using SocialPlatformManager::Login;
    /// Always: forgets the login, unlinks and raises `onLogout`.
    void Logout() override;
    void OnAuthenticateComplete(bool success, LoginType loginType);

private:
    struct RunState {
        bool isInitialized = false;
    };
    static RunState& State() { return Engine::World::Current().RunStatic<RunState>(); }
    void Authenticate(LoginType loginType);
    void LinkToAccount() override;
    void SignInToAccount() override;
};

}  // namespace Ostrello
