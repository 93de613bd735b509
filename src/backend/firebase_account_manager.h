#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "backend/firebase_asset.h"
#include "engine/scene/task.h"
#include "foundation/application/callback_list.h"
#include "platform/cloud/cloud_auth.h"

namespace Ostrello {

/// The player's account on the backend: signs in (by itself at start, through the first provider that
/// has a player, else anonymously), links and unlinks providers, and announces every sign-in through
/// `OnAccountLogin`, whose flag says whether the next player-data update takes the server's save.
class FirebaseAccountManager : public BaseFirebaseAsset<FirebaseAccountManager> {
public:
    static constexpr std::string_view FullName = "Ostrello.Firebase.FirebaseAccountManager";
    static void Describe(Engine::TypeBuilder<FirebaseAccountManager>& type);

    using AuthErrorCallback = std::function<void(Engine::AuthError)>;

    /// Once the backend is ready: announces the account the service already holds, or signs in.
    void Initialize();
    /// Subscribes `callback`, and calls it at once with false when an account is signed in.
    static CallbackListOf<bool>::Id RegisterOnAccountLoginEvent(const std::function<void(bool)>& callback,
                                                                const Engine::Object* owner = nullptr);
    static void UnregisterOnAccountLoginEvent(CallbackListOf<bool>::Id id) {
        State().onAccountLogin.Unsubscribe(id);
    }
    static CallbackListOf<bool>& OnAccountLogin() { return State().onAccountLogin; }
    /// False until the backend is ready; then whether the service has a current user.
    static bool IsLoggedIn();
    static Engine::CloudAuth* Auth();

    /// The automatic sign-in chain; it goes on across frames.
    void Login();
    void Logout();
    void SignInAnonymously();
    void SignInWithFacebook(bool forceUpdate);
    void SignInWithGoogle(bool forceUpdate);
    void SignInWithGameCenter(bool forceUpdate);
    void SignInWithCredential(const Engine::CloudCredential& credential, bool forceUpdate);
    void LinkWithFacebook(AuthErrorCallback onAuthError, std::function<void()> onGeneralError);
    void LinkWithGoogle(AuthErrorCallback onAuthError, std::function<void()> onGeneralError);
    void LinkWithGameCenter(AuthErrorCallback onAuthError, std::function<void()> onGeneralError);
    /// Without a signed-in user, `onGeneralError` runs.
    void LinkAuthProviders(const Engine::CloudCredential& credential, AuthErrorCallback onAuthError,
                           std::function<void()> onGeneralError);
    /// Without a signed-in user nothing happens.
    void Unlink(std::string_view providerId);
    /// Null, with an error logged, while the provider has nobody signed in.
    std::optional<Engine::CloudCredential> GetFacebookAuthCredential() const;
    std::optional<Engine::CloudCredential> GetGoogleAuthCredential() const;

private:
    struct RunState {
        CallbackListOf<bool> onAccountLogin;
    };
    static RunState& State() { return Engine::World::Current().RunStatic<RunState>(); }

    static Engine::Task LoginChain(Engine::Ref<FirebaseAccountManager> self);
    void FirebaseSignInHandler(const Engine::CloudOutcome<Engine::CloudUser>& task, bool forceUpdate);
    /// Runs `then` with the Game Center credential; a failed fetch is only logged.
    void WithGameCenterCredential(std::function<void(const Engine::CloudCredential&)> then);
};

}  // namespace Ostrello
