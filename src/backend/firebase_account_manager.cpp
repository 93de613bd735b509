/*
 * Signs the player in to the backend, and links or unlinks providers on the account. Each provider
 * path first obtains a credential, then joins a shared sign-in or link call whose outcome arrives
 * in a callback. Successful sign-ins end in one handler that raises the login event, while link
 * and unlink results do not raise it. The event list lives in the world's run state rather than in
 * the asset, so static callers reach it without an instance. Callbacks and the login chain hold a
 * `Ref` to the asset and test it before use, since the asset can go away while they wait.
 */
#include "backend/firebase_account_manager.h"

#include <fmt/format.h>

#include "backend/backend_client.h"
#include "backend/firebase_manager.h"
#include "backend/platform_sign_in_managers.h"
#include "base/log.h"
#include "platform/cloud/cloud_client.h"

namespace Ostrello {
namespace {

// A user named Fern with id 42 reads as "Fern (42)".
std::string WhoIs(const Engine::CloudUser& user) { return fmt::format("{} ({})", user.displayName, user.id); }

}  // namespace

void FirebaseAccountManager::Describe(Engine::TypeBuilder<FirebaseAccountManager>& type) {
    DescribeBase(type);
    type.Method("Initialize", &FirebaseAccountManager::Initialize)
        .Method("Login", &FirebaseAccountManager::Login)
        .Method("Logout", &FirebaseAccountManager::Logout)
        .Method("SignInAnonymously", &FirebaseAccountManager::SignInAnonymously)
        .Method("SignInWithFacebook", &FirebaseAccountManager::SignInWithFacebook)
        .Method("SignInWithGoogle", &FirebaseAccountManager::SignInWithGoogle)
        .Method("SignInWithGameCenter", &FirebaseAccountManager::SignInWithGameCenter);
}

bool FirebaseAccountManager::IsLoggedIn() {
    Engine::CloudAuth* auth = Auth();
    return FirebaseManager::IsReady() && auth && auth->IsSignedIn();
}

// Can be null, so callers test the result before using it.
Engine::CloudAuth* FirebaseAccountManager::Auth() { return FirebaseManager::auth(); }

void FirebaseAccountManager::Initialize() {
    Engine::Ref<FirebaseAccountManager> self(this);
    // The lambda may run much later, when the backend becomes ready. Announcing an existing
    // account needs only the shared run state, so that branch works without the asset; starting a
    // login does not.
    FirebaseManager::RegisterOnReadyEvent([self] {
        if (IsLoggedIn()) {
            // The service already holds this account, so the flag is false: restoring a session
            // does not ask for the server's save.
            if (State().onAccountLogin.Count() > 0) State().onAccountLogin.Raise(false);
        } else if (self) {
            self->Login();
        }
    });
}

CallbackListOf<bool>::Id FirebaseAccountManager::RegisterOnAccountLoginEvent(
    const std::function<void(bool)>& callback, const Engine::Object* owner) {
    // The immediate call lets a subscriber that arrives after the sign-in still learn of it.
    return State().onAccountLogin.SubscribeAndCallIf(IsLoggedIn(), owner, callback, false);
}

void FirebaseAccountManager::Login() { LoginChain(Engine::Ref<FirebaseAccountManager>(this)); }

// Static, with the reference taken by value, so that the coroutine's frame keeps its own `Ref`
// across suspensions. A member coroutine would keep only a bare `this`, which could not be tested
// once the asset is gone.
Engine::Task FirebaseAccountManager::LoginChain(Engine::Ref<FirebaseAccountManager> self) {
    // Frame by frame, also while the game's time stands still; the chain ends with the asset.
    while (self && !FirebaseManager::IsReady()) co_await Engine::TaskFrame{};
    Engine::CloudClient* client = BackendClient();
    // The client is asked for only after the backend is ready; without one the chain ends and
    // nobody is signed in.
    if (!self || !client) co_return;
    while (self && !client->Facebook().IsInitialized()) co_await Engine::TaskFrame{};
    // The wait above ends either because the provider is ready or because the asset is gone, so
    // the two must be told apart here before `self` is used.
    if (!self) co_return;
    // Facebook has the first claim: a login there ends the chain, and Google and the anonymous
    // account are tried only without one.
    if (client->Facebook().IsLoggedIn()) {
        if (std::optional<Engine::CloudCredential> credential = self->GetFacebookAuthCredential())
            self->SignInWithCredential(*credential, false);
        co_return;
    }
    while (self && !GoogleSignInManager::IsInitialized()) co_await Engine::TaskFrame{};
    if (!self) co_return;
    if (GoogleSignInManager::User()) {
        if (std::optional<Engine::CloudCredential> credential = self->GetGoogleAuthCredential())
            self->SignInWithCredential(*credential, false);
    } else {
        // Reached only when neither Facebook nor Google has a player.
        self->SignInAnonymously();
    }
}

void FirebaseAccountManager::Logout() {
    // Only the backend session is ended here. Facebook and Google are not called, so a later
    // `Login` can sign in again through a provider that still has its player.
    if (Engine::CloudAuth* auth = Auth()) auth->SignOut();
}

void FirebaseAccountManager::SignInAnonymously() {
    Engine::CloudAuth* auth = Auth();
    if (!auth) {
        Log("SignIn encountered an error: the backend is not ready");
        return;
    }
    Engine::Ref<FirebaseAccountManager> self(this);
    auth->SignInAnonymously([self](const Engine::CloudOutcome<Engine::CloudUser>& task) {
        // An anonymous sign-in never asks for the server's save, hence the fixed false.
        if (self) self->FirebaseSignInHandler(task, false);
    });
}

void FirebaseAccountManager::SignInWithFacebook(bool forceUpdate) {
    if (std::optional<Engine::CloudCredential> credential = GetFacebookAuthCredential())
        SignInWithCredential(*credential, forceUpdate);
}

void FirebaseAccountManager::SignInWithGoogle(bool forceUpdate) {
    if (std::optional<Engine::CloudCredential> credential = GetGoogleAuthCredential())
        SignInWithCredential(*credential, forceUpdate);
}

// Unlike the Facebook and Google credentials, which are read at once, this one arrives through a
// callback, so the sign-in goes on from there and `forceUpdate` travels with it.
void FirebaseAccountManager::SignInWithGameCenter(bool forceUpdate) {
    Engine::Ref<FirebaseAccountManager> self(this);
    WithGameCenterCredential([self, forceUpdate](const Engine::CloudCredential& credential) {
        if (self) self->SignInWithCredential(credential, forceUpdate);
    });
}

// The shared last step of the provider sign-ins. `forceUpdate` is not used by the service call; it
// is carried to the handler, which passes it to the login event's subscribers.
void FirebaseAccountManager::SignInWithCredential(const Engine::CloudCredential& credential,
                                                  bool forceUpdate) {
    Engine::CloudAuth* auth = Auth();
    if (!auth) {
        Log("SignIn encountered an error: the backend is not ready");
        return;
    }
    Engine::Ref<FirebaseAccountManager> self(this);
    auth->SignInWithCredential(credential,
                               [self, forceUpdate](const Engine::CloudOutcome<Engine::CloudUser>& task) {
                                   if (self) self->FirebaseSignInHandler(task, forceUpdate);
                               });
}

void FirebaseAccountManager::FirebaseSignInHandler(const Engine::CloudOutcome<Engine::CloudUser>& task,
                                                   bool forceUpdate) {
    Log(task, "SignIn");
    // A failed sign-in is logged and goes no further, so subscribers hear only of successes.
    if (!task.Succeeded()) return;
    Log("User signed in successfully: " + WhoIs(task.Value()));
    if (State().onAccountLogin.Count() > 0) State().onAccountLogin.Raise(forceUpdate);
}

void FirebaseAccountManager::LinkWithFacebook(AuthErrorCallback onAuthError,
                                              std::function<void()> onGeneralError) {
    std::optional<Engine::CloudCredential> credential = GetFacebookAuthCredential();
    // Without a credential there is no request to the service, so the general handler is told
    // directly and the authentication handler is not involved.
    if (!credential) {
        if (onGeneralError) onGeneralError();
        return;
    }
    LinkAuthProviders(*credential, std::move(onAuthError), std::move(onGeneralError));
}

void FirebaseAccountManager::LinkWithGoogle(AuthErrorCallback onAuthError,
                                            std::function<void()> onGeneralError) {
    std::optional<Engine::CloudCredential> credential = GetGoogleAuthCredential();
    if (!credential) {
        if (onGeneralError) onGeneralError();
        return;
    }
    LinkAuthProviders(*credential, std::move(onAuthError), std::move(onGeneralError));
}

void FirebaseAccountManager::LinkWithGameCenter(AuthErrorCallback onAuthError,
                                                std::function<void()> onGeneralError) {
    Engine::Ref<FirebaseAccountManager> self(this);
    WithGameCenterCredential(
        [self, onAuthError = std::move(onAuthError),
         onGeneralError = std::move(onGeneralError)](const Engine::CloudCredential& credential) {
            // The handlers are captured by the lambda and copied on from it, since a non-mutable
            // lambda sees its captures as const and cannot move them out.
            if (self) self->LinkAuthProviders(credential, onAuthError, onGeneralError);
        });
}

// Adds a provider to the account that is signed in. Both handlers report failure only; a success
// is written to the log and calls neither.
void FirebaseAccountManager::LinkAuthProviders(const Engine::CloudCredential& credential,
                                               AuthErrorCallback onAuthError,
                                               std::function<void()> onGeneralError) {
    Engine::CloudAuth* auth = Auth();
    if (!IsLoggedIn() || !auth) {
        Log("LinkWithCredentialAsync encountered an error: no account is signed in");
        if (onGeneralError) onGeneralError();
        return;
    }
    Engine::Ref<FirebaseAccountManager> self(this);
    auth->LinkWithCredential(
        credential, [self, onAuthError = std::move(onAuthError), onGeneralError = std::move(onGeneralError)](
                        const Engine::CloudOutcome<Engine::CloudUser>& task) {
            // Only logging depends on the asset. The error handlers still run when it has gone, so
            // whatever they capture must be able to outlive it.
            if (self) self->Log(task, "LinkWithCredentialAsync");
            if (task.Succeeded()) {
                if (self)
                    self->Log("Credentials successfully linked to Firebase user: " + WhoIs(task.Value()));
                return;
            }
            // Only an authentication failure carries a code to map; any other goes to the general handler.
            const std::vector<Engine::CloudFailure>& inner = task.InnerFailures();
            // Only the first inner failure decides. If it comes from another service, the general
            // handler runs even when an authentication failure follows it in the list. An
            // authentication failure with no `onAuthError` set calls neither handler.
            if (task.IsFailed() && !inner.empty() && inner.front().service == Engine::CloudService::Auth) {
                if (onAuthError) onAuthError(inner.front().AuthCode());
            } else if (onGeneralError) {
                onGeneralError();
            }
        });
}

void FirebaseAccountManager::Unlink(std::string_view providerId) {
    Engine::CloudAuth* auth = Auth();
    if (!IsLoggedIn() || !auth) return;
    Engine::Ref<FirebaseAccountManager> self(this);
    // The outcome is only logged, so a caller gets no signal of success or failure.
    auth->Unlink(providerId, [self](const Engine::CloudOutcome<Engine::CloudUser>& task) {
        if (!self) return;
        self->Log(task, "UnlinkAsync");
        if (task.Succeeded())
            self->Log("Credentials successfully unlinked from user: " + WhoIs(task.Value()));
    });
}

std::optional<Engine::CloudCredential> FirebaseAccountManager::GetFacebookAuthCredential() const {
    Engine::CloudClient* client = BackendClient();
    std::string token = client ? client->Facebook().AccessToken() : std::string();
    // An empty token stands for both cases: no backend client, and nobody logged in to Facebook.
    if (token.empty()) {
        Engine::Log::Error("There is no Facebook credential: nobody is logged in to Facebook");
        return std::nullopt;
    }
    return Engine::CloudCredential::Facebook(std::move(token));
}

std::optional<Engine::CloudCredential> FirebaseAccountManager::GetGoogleAuthCredential() const {
    const std::optional<Engine::GoogleUser>& user = GoogleSignInManager::User();
    // A user without an id token counts as not signed in, because the credential is built on that
    // token. The `authCode` is passed on unchecked.
    if (!user || user->idToken.empty()) {
        Engine::Log::Error("There is no Google credential: nobody is signed in to Google");
        return std::nullopt;
    }
    return Engine::CloudCredential::Google(user->idToken, user->authCode);
}

void FirebaseAccountManager::WithGameCenterCredential(
    std::function<void(const Engine::CloudCredential&)> then) {
    Engine::CloudClient* client = BackendClient();
    if (!client) {
        Log("GameCenter GetCredentialAsync encountered an error: the backend client is not running");
        return;
    }
    Engine::Ref<FirebaseAccountManager> self(this);
    client->GameCenter().GetCredential(
        [self, then = std::move(then)](const Engine::CloudOutcome<Engine::CloudCredential>& task) {
            // Once the asset is gone `then` is not run either, so callers can count on it being
            // alive when their continuation starts.
            if (!self) return;
            self->Log(task, "GameCenter GetCredentialAsync");
            if (task.Succeeded()) then(task.Value());
        });
}

}  // namespace Ostrello
