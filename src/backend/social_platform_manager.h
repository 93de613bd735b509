#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/content/asset.h"
#include "engine/object/event.h"
#include "engine/scene/task.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/application/callback_list.h"
#include "platform/cloud/cloud_outcome.h"

namespace Ostrello {

/// The base of the sign-in providers' assets: each logs the player in to its provider and then, as the
/// login's mode says, does nothing more, signs in to the backend or links the provider to the account.
/// Scenes hear of it through the bindable events.
class SocialPlatformManager : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<SocialPlatformManager>& type);

    /// What a successful provider login leads to on the backend.
    enum class LoginType : std::int32_t { Login = 0, FirebaseLogin = 1, FirebaseLink = 2 };

    /// The provider's client has finished starting.
    virtual bool Initialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Starts the provider's client.
    virtual void Initialize() {}
    virtual void Login(LoginType loginType) = 0;
    /// Logs out of the provider and unlinks it from the account.
    virtual void Logout() = 0;

    /// For bindings: the name of a `LoginType`; any other text is an error in the log.
    void Login(const std::string& loginType);
    /// On while logged out raises `onToggleOn`; off while logged in raises `onToggleOff`.
    void Toggle(bool on);
    /// Once the provider's client has started, sets the toggle to whether the provider has a player.
    void SetToggleState(Engine::Toggle* toggle);

    /// The link failed because the address or the credential belongs to another account.
    CallbackList& OnAccountAlreadyClaimed() { return onAccountAlreadyClaimed_; }
    /// Any other link failure, after the provider has been logged out.
    CallbackList& OnGeneralFirebaseAuthError() { return onGeneralFirebaseAuthError_; }

    bool debug = false;
    Engine::Event<> onLogin;
    Engine::Event<> onLoginError;
    Engine::Event<> onLogout;
    Engine::Event<> onToggleOn;
    Engine::Event<> onToggleOff;

protected:
    /// Maps a link failure's code: already linked or none is fine, an address or credential in use
    /// means another account has it, anything else logs the provider out.
    void OnFirebaseAuthError(Engine::AuthError code);
    void GeneralFirebaseAuthError();
    /// The two above as link callbacks that end with this asset.
    std::function<void(Engine::AuthError)> AuthErrorHandler();
    std::function<void()> GeneralErrorHandler();
    /// What every provider does once its login succeeded.
    void OnLogin(LoginType loginType);

private:
    static Engine::Task WaitThenSetToggle(Engine::Ref<SocialPlatformManager> self,
                                          Engine::Ref<Engine::Toggle> toggle);
    /// Links the provider's player to the signed-in account, its failures mapped as above.
    virtual void LinkToAccount() = 0;
    /// Signs in to the backend as the provider's player, taking the server's save.
    virtual void SignInToAccount() = 0;

    CallbackList onAccountAlreadyClaimed_;
    CallbackList onGeneralFirebaseAuthError_;
};

}  // namespace Ostrello
