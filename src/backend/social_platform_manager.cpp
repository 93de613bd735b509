/*
 * Holds what the sign-in providers share: turning a login's mode into a backend step, mapping link
 * failures and keeping a toggle in line with the login state. A provider's `Login` ends in
 * `OnLogin`, which starts the link or sign-in and then raises `onLogin`. Link failures come back
 * through the two handlers, which may log the provider out and raise one of the callback lists.
 */
#include "backend/social_platform_manager.h"

#include "base/log.h"

namespace Ostrello {

void SocialPlatformManager::Describe(Engine::TypeBuilder<SocialPlatformManager>& type) {
    type.Field("debug", &SocialPlatformManager::debug)
        .Field("onLogin", &SocialPlatformManager::onLogin)
        .Field("onLoginError", &SocialPlatformManager::onLoginError)
        .Field("onLogout", &SocialPlatformManager::onLogout)
        .Field("onToggleOn", &SocialPlatformManager::onToggleOn)
        .Field("onToggleOff", &SocialPlatformManager::onToggleOff)
        .Method("Initialize", &SocialPlatformManager::Initialize)
        .Method("Login",
                static_cast<void (SocialPlatformManager::*)(LoginType)>(&SocialPlatformManager::Login))
        .Method("Login", static_cast<void (SocialPlatformManager::*)(const std::string&)>(
                             &SocialPlatformManager::Login))
        .Method("Logout", &SocialPlatformManager::Logout)
        .Method("Toggle", &SocialPlatformManager::Toggle)
        .Method("SetToggleState", &SocialPlatformManager::SetToggleState);
}

void SocialPlatformManager::Login(const std::string& loginType) {
    struct Named {
        const char* text;
        LoginType type;
    };
    for (Named each : {Named{"Login", LoginType::Login}, Named{"FirebaseLogin", LoginType::FirebaseLogin},
                       Named{"FirebaseLink", LoginType::FirebaseLink}}) {
        // The match is exact, including case: "FirebaseLink" is found, "firebaselink" falls
        // through to the error.
        if (loginType == each.text) {
            Login(each.type);
            return;
        }
    }
    Engine::Log::Error("Parse: Can't convert {} to enum, please check the spell.", loginType);
}

void SocialPlatformManager::Toggle(bool on) {
    // An event is raised only when the toggle disagrees with the login state. When
    // `SetToggleState` turns a toggle on for a logged-in player, a resulting `Toggle(true)`
    // therefore does not start another login.
    if (on && !IsLoggedIn()) {
        onToggleOn.Invoke();
    } else if (!on && IsLoggedIn()) {
        onToggleOff.Invoke();
    }
}

void SocialPlatformManager::SetToggleState(Engine::Toggle* toggle) {
    // The waiting task is static and gets both objects as `Ref`s, since either may go before the
    // provider has started.
    WaitThenSetToggle(Engine::Ref<SocialPlatformManager>(this), Engine::Ref<Engine::Toggle>(toggle));
}

Engine::Task SocialPlatformManager::WaitThenSetToggle(Engine::Ref<SocialPlatformManager> self,
                                                      Engine::Ref<Engine::Toggle> toggle) {
    // Waits frame by frame, also at a time scale of 0; it ends with the asset or the toggle.
    while (self && !self->Initialized()) co_await Engine::TaskFrame{};
    if (self && toggle) toggle->SetIsOn(self->IsLoggedIn());
}

void SocialPlatformManager::OnFirebaseAuthError(Engine::AuthError code) {
    switch (code) {
        case Engine::AuthError::None:
        case Engine::AuthError::ProviderAlreadyLinked:
            return;
        case Engine::AuthError::EmailAlreadyInUse:
        case Engine::AuthError::CredentialAlreadyInUse:
            // The provider stays logged in here, unlike in the default case.
            onAccountAlreadyClaimed_.Raise();
            return;
        default:
            // The logout is asked for before the listeners hear of the failure. Facebook's may
            // take further frames, so its `onLogout` can come after this callback.
            Logout();
            onGeneralFirebaseAuthError_.Raise();
    }
}

void SocialPlatformManager::GeneralFirebaseAuthError() {
    Logout();
    onGeneralFirebaseAuthError_.Raise();
}

std::function<void(Engine::AuthError)> SocialPlatformManager::AuthErrorHandler() {
    Engine::Ref<SocialPlatformManager> self(this);
    return [self](Engine::AuthError code) {
        if (self) self->OnFirebaseAuthError(code);
    };
}

std::function<void()> SocialPlatformManager::GeneralErrorHandler() {
    Engine::Ref<SocialPlatformManager> self(this);
    return [self] {
        if (self) self->GeneralFirebaseAuthError();
    };
}

void SocialPlatformManager::OnLogin(LoginType loginType) {
    if (loginType == LoginType::FirebaseLink) {
        LinkToAccount();
    } else if (loginType == LoginType::FirebaseLogin) {
        SignInToAccount();
    }
    // Raised in all three modes, once the backend call has been started. It reports the provider's
    // login, not the account's: a link can still fail afterwards and reach the error handlers.
    onLogin.Invoke();
}

}  // namespace Ostrello
