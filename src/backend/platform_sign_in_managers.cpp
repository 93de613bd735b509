/*
 * Logs the player in to Facebook, Google and Game Center and carries the result on to the backend
 * account. A successful login ends in the base's `OnLogin`, which calls back into the
 * `LinkToAccount` or `SignInToAccount` overrides here; a failed one raises `onLoginError`.
 * Provider clients are reached through `BackendClient()`, which may give null, and a missing
 * client counts as a failed login. Answers can arrive after the asset has gone, so callbacks hold
 * a `Ref` and test it before touching the manager. Google and Game Center keep their state per
 * run, outside the instance, while Facebook's state is asked of its client.
 */
#include "backend/platform_sign_in_managers.h"

#include "backend/backend_client.h"
#include "backend/firebase_account_manager.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "foundation/application/persistent_data.h"
#include "platform/cloud/cloud_client.h"

namespace Ostrello {
namespace {

Engine::FacebookClient* Facebook() {
    Engine::CloudClient* client = BackendClient();
    return client ? &client->Facebook() : nullptr;
}

Engine::GoogleSignInClient* Google() {
    Engine::CloudClient* client = BackendClient();
    return client ? &client->Google() : nullptr;
}

Engine::GameCenterClient* GameCenter() {
    Engine::CloudClient* client = BackendClient();
    return client ? &client->GameCenter() : nullptr;
}

FirebaseAccountManager* Account() {
    FirebaseAccountManager* account = FirebaseAccountManager::Instance();
    // The missing manager is logged here, so callers only test the pointer and skip the account
    // step. A login still raises `onLogin` and a logout `onLogout` without it.
    if (!account)
        Engine::Log::Error("No FirebaseAccountManager is loaded, so the backend account is not touched");
    return account;
}

}  // namespace

// Facebook

void FacebookManager::Describe(Engine::TypeBuilder<FacebookManager>& type) {
    type.Field("permissions", &FacebookManager::permissions)
        .Field("onFacebookInitializeFailed", &FacebookManager::onFacebookInitializeFailed)
        .Method("OnHideGame", &FacebookManager::OnHideGame);
}

bool FacebookManager::Initialized() const {
    Engine::FacebookClient* facebook = Facebook();
    return facebook && facebook->IsInitialized();
}

bool FacebookManager::IsLoggedIn() const {
    Engine::FacebookClient* facebook = Facebook();
    return facebook && facebook->IsLoggedIn();
}

void FacebookManager::Initialize() {
    Engine::FacebookClient* facebook = Facebook();
    if (!facebook) {
        onFacebookInitializeFailed.Invoke();
        return;
    }
    // A client that has already started is not given a second `Init`, only the activation.
    if (facebook->IsInitialized()) {
        facebook->ActivateApp();
        return;
    }
    Engine::Ref<FacebookManager> self(this);
    facebook->Init(
        [self, facebook] {
            // The callback carries no result, so the client's own flag tells success from failure.
            // The activation needs only the client, which is why `self` is tested on the failure
            // branch alone.
            if (facebook->IsInitialized()) {
                facebook->ActivateApp();
            } else if (self) {
                self->onFacebookInitializeFailed.Invoke();
            }
        },
        [self](bool isGameShown) {
            if (self) self->OnHideGame(isGameShown);
        });
}

void FacebookManager::OnHideGame(bool isGameShown) { Engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void FacebookManager::Login(LoginType loginType) {
    // A player already logged in skips the provider's dialog but still goes through `OnLogin`:
    // `Login(FirebaseLink)` then links at once.
    if (IsLoggedIn()) {
        OnLogin(loginType);
        return;
    }
    Engine::FacebookClient* facebook = Facebook();
    if (!facebook) {
        onLoginError.Invoke();
        return;
    }
    Engine::Ref<FacebookManager> self(this);
    facebook->LogInWithReadPermissions(permissions, [self, loginType] {
        if (!self) return;
        // This callback has no result either; whatever left the player logged out, a refusal or an
        // error, ends in `onLoginError`.
        if (self->IsLoggedIn()) {
            self->OnLogin(loginType);
        } else {
            self->onLoginError.Invoke();
        }
    });
}

// The routine is static and takes the `Ref` by value, so the coroutine holds its own handle across
// frames instead of a bare `this`.
void FacebookManager::Logout() { LogoutRoutine(Engine::Ref<FacebookManager>(this)); }

Engine::Task FacebookManager::LogoutRoutine(Engine::Ref<FacebookManager> self) {
    Engine::FacebookClient* facebook = Facebook();
    if (!facebook || !facebook->IsLoggedIn()) co_return;
    facebook->LogOut();
    // Unlinking does not wait for the client. The loop after it polls once a frame until
    // `IsLoggedIn` turns false, so listeners of `onLogout` find the player logged out.
    // `IsLoggedIn` is also false without a backend client, which ends the wait too; if the asset
    // goes first, no event is raised.
    if (FirebaseAccountManager* account = Account()) account->Unlink(Engine::FacebookProviderId);
    while (self && self->IsLoggedIn()) co_await Engine::TaskFrame{};
    if (self) self->onLogout.Invoke();
}

void FacebookManager::LinkToAccount() {
    if (FirebaseAccountManager* account = Account())
        account->LinkWithFacebook(AuthErrorHandler(), GeneralErrorHandler());
}

void FacebookManager::SignInToAccount() {
    if (FirebaseAccountManager* account = Account()) account->SignInWithFacebook(true);
}

// Google

void GoogleSignInManager::Describe(Engine::TypeBuilder<GoogleSignInManager>& type) {
    type.Field("webClientId", &GoogleSignInManager::webClientId)
        .Method("LoginSilently", &GoogleSignInManager::LoginSilently);
}

void GoogleSignInManager::Initialize() {
    configuration = {.webClientId = webClientId, .requestIdToken = true, .requestAuthCode = true};
    // The client must have its configuration before the silent sign-in below starts.
    if (Engine::GoogleSignInClient* google = Google()) google->SetConfiguration(configuration);
    // With false, a restored player raises no `onLogin`; a failure still raises `onLoginError`.
    LoginSilently(false);
}

void GoogleSignInManager::LoginSilently(bool forLogin) {
    Engine::GoogleSignInClient* google = Google();
    if (!google) {
        // Set even without a client, because `SetToggleState` waits for this flag and would
        // otherwise keep waiting.
        State().isInitialized = true;
        onLoginError.Invoke();
        return;
    }
    Engine::Ref<GoogleSignInManager> self(this);
    google->SignInSilently([self, forLogin](const Engine::CloudOutcome<Engine::GoogleUser>& outcome) {
        // The run state is written before `self` is tested: it is shared by all instances, so the
        // result counts even when the asset that asked has gone. A failed attempt clears the user.
        RunState& state = State();
        state.user = outcome.Succeeded() ? std::optional(outcome.Value()) : std::nullopt;
        state.isInitialized = true;
        if (!self) return;
        if (!state.user) {
            self->onLoginError.Invoke();
        } else if (forLogin) {
            self->onLogin.Invoke();
        }
    });
}

void GoogleSignInManager::Login(LoginType loginType) {
    if (User()) {
        OnLogin(loginType);
        return;
    }
    Engine::GoogleSignInClient* google = Google();
    if (!google) {
        Log("Google sign-in failed: the backend client is not running");
        onLoginError.Invoke();
        return;
    }
    Engine::Ref<GoogleSignInManager> self(this);
    google->SignIn([self, loginType](const Engine::CloudOutcome<Engine::GoogleUser>& outcome) {
        State().user = outcome.Succeeded() ? std::optional(outcome.Value()) : std::nullopt;
        if (!self) return;
        if (State().user) {
            self->OnLogin(loginType);
        } else {
            // The failure is read only from an outcome that holds one; `onLoginError` is raised
            // for whatever else left no user.
            if (outcome.IsFailed()) self->Log("Google sign-in failed: " + outcome.Failure().message);
            self->onLoginError.Invoke();
        }
    });
}

void GoogleSignInManager::Logout() {
    if (!User()) return;
    if (Engine::GoogleSignInClient* google = Google()) google->SignOut();
    // Cleared at once rather than when the client answers, so `IsLoggedIn` is already false when
    // the account is unlinked and `onLogout` runs.
    State().user.reset();
    if (FirebaseAccountManager* account = Account()) account->Unlink(Engine::GoogleProviderId);
    onLogout.Invoke();
}

void GoogleSignInManager::Log(std::string_view message) const {
    if (debug) Engine::Log::Info("{}", message);
}

void GoogleSignInManager::LinkToAccount() {
    if (FirebaseAccountManager* account = Account())
        account->LinkWithGoogle(AuthErrorHandler(), GeneralErrorHandler());
}

void GoogleSignInManager::SignInToAccount() {
    if (FirebaseAccountManager* account = Account()) account->SignInWithGoogle(true);
}

// Game Center

void GameCenterManager::Describe(Engine::TypeBuilder<GameCenterManager>& type) {
    (void)type;  // nothing of its own to describe
}

bool GameCenterManager::LoggedIn() {
    Engine::GameCenterClient* gameCenter = GameCenter();
    // Both halves are needed. After a logout the preference is 0, so this is false even if the
    // platform still reports the player as authenticated; a preference never written also reads as
    // 0.
    return PersistentData::GetInt(PreferenceKey, 0) == 1 && gameCenter && gameCenter->IsAuthenticated();
}

void GameCenterManager::Initialize() {
    if (PersistentData::GetInt(PreferenceKey, 0) == 1) Authenticate(LoginType::Login);
}

void GameCenterManager::Login(LoginType loginType) {
    if (LoggedIn()) {
        PersistentData::SetInt(PreferenceKey, 1);
        OnLogin(loginType);
        return;
    }
    Authenticate(loginType);
}

void GameCenterManager::Authenticate(LoginType loginType) {
    Engine::GameCenterClient* gameCenter = GameCenter();
    if (!gameCenter) {
        // A missing client takes the same path as a refused authentication, so the run is still
        // marked as initialized.
        OnAuthenticateComplete(false, loginType);
        return;
    }
    Engine::Ref<GameCenterManager> self(this);
    gameCenter->Authenticate([self, loginType](bool success) {
        if (self) self->OnAuthenticateComplete(success, loginType);
    });
}

void GameCenterManager::OnAuthenticateComplete(bool success, LoginType loginType) {
    // Marked before the result is looked at: a failed attempt is a finished one and releases
    // whoever waits on `Initialized`.
    State().isInitialized = true;
    if (!success) {
        // The preference is left as it was, so a player who logged in before (1) is tried again at
        // the next start.
        onLoginError.Invoke();
        return;
    }
    // Stored before `OnLogin`, so that listeners of `onLogin` that ask `LoggedIn` already read 1.
    PersistentData::SetInt(PreferenceKey, 1);
    OnLogin(loginType);
}

void GameCenterManager::Logout() {
    // Only the stored preference ends the login here; the Game Center client is not called.
    // Clearing it first makes `LoggedIn` false for the unlinking and for listeners of `onLogout`.
    PersistentData::SetInt(PreferenceKey, 0);
    if (FirebaseAccountManager* account = Account()) account->Unlink(Engine::GameCenterProviderId);
    onLogout.Invoke();
}

void GameCenterManager::LinkToAccount() {
    if (FirebaseAccountManager* account = Account())
        account->LinkWithGameCenter(AuthErrorHandler(), GeneralErrorHandler());
}

void GameCenterManager::SignInToAccount() {
    if (FirebaseAccountManager* account = Account()) account->SignInWithGameCenter(true);
}

}  // namespace Ostrello
