/*
 * Stands in for three sign-in providers, each client answering from strings given at construction
 * instead of contacting a service. Every answer is handed to the transport's `Later`, so no
 * callback runs inside the call that asked. The Facebook and Game Center clients settle their
 * state when the queued task runs, while the Google client fixes its answer at the call. The
 * queued tasks of the first two hold `this`, so the client must still exist when they run.
 */
#include "platform/cloud/provider_clients.h"

#include <utility>

namespace Engine {

FacebookClient::FacebookClient(CloudTransport& transport, std::string accessToken)
    : transport_(transport), token_(std::move(accessToken)) {}

void FacebookClient::Init(std::function<void()> onInitComplete,
                          const std::function<void(bool)>& /*onHideGame*/) {
    transport_.Later([this, onInitComplete = std::move(onInitComplete)] {
        // Both flags are set before the callback, which may therefore already read the login state
        // and the token.
        initialized_ = true;
        // A provider login is kept across runs: a player named by the setting is already logged in.
        loggedIn_ = !token_.empty();
        if (onInitComplete) onInitComplete();
    });
}

void FacebookClient::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                              std::function<void()> onDone) {
    transport_.Later([this, onDone = std::move(onDone)] {
        // Judged when the task runs: if the one queued by `Init` has not run by then, the login
        // fails even with a token.
        loggedIn_ = initialized_ && !token_.empty();
        if (onDone) onDone();
    });
}

// The braces follow the member order of `GoogleUser`, display name first, not the parameter order;
// all three are strings, so a mix-up would still compile.
GoogleSignInClient::GoogleSignInClient(CloudTransport& transport, std::string idToken, std::string authCode,
                                       std::string displayName)
    : transport_(transport), user_{std::move(displayName), std::move(idToken), std::move(authCode)} {}

void GoogleSignInClient::SignInSilently(CloudCallback<GoogleUser> onDone) { Answer(std::move(onDone)); }

void GoogleSignInClient::SignIn(CloudCallback<GoogleUser> onDone) {
    // Only this call undoes `SignOut`; until then `SignInSilently` keeps failing with
    // `NoSignedInUser`.
    signedOut_ = false;
    Answer(std::move(onDone));
}

void GoogleSignInClient::Answer(CloudCallback<GoogleUser> onDone) {
    std::optional<CloudOutcome<GoogleUser>> outcome;
    if (!configuration_) {
        outcome = CloudOutcome<GoogleUser>::Failed(
            CloudFailure::Auth(AuthError::Failure, "the Google sign-in has no configuration"));
    } else if (user_.idToken.empty() || signedOut_) {
        outcome = CloudOutcome<GoogleUser>::Failed(
            CloudFailure::Auth(AuthError::NoSignedInUser, "nobody is signed in to Google on this device"));
    } else {
        // Works on a copy, so a token withheld now is still there if a later configuration
        // requests it. With only `requestIdToken` set, the answer has the id token and an empty
        // `authCode`.
        GoogleUser user = user_;
        if (!configuration_->requestIdToken) user.idToken.clear();
        if (!configuration_->requestAuthCode) user.authCode.clear();
        outcome = CloudOutcome<GoogleUser>::Success(std::move(user));
    }
    transport_.Later([onDone = std::move(onDone), answer = std::move(*outcome)] {
        if (onDone) onDone(answer);
    });
}

GameCenterClient::GameCenterClient(CloudTransport& transport, std::string playerId, std::string displayName)
    : transport_(transport), playerId_(std::move(playerId)), displayName_(std::move(displayName)) {}

void GameCenterClient::Authenticate(std::function<void(bool)> onDone) {
    transport_.Later([this, onDone = std::move(onDone)] {
        authenticated_ = !playerId_.empty();
        if (onDone) onDone(authenticated_);
    });
}

void GameCenterClient::GetCredential(CloudCallback<CloudCredential> onDone) {
    transport_.Later([this, onDone = std::move(onDone)] {
        if (!onDone) return;
        // Checked on delivery, so an `Authenticate` whose task ran after this request was made
        // still counts.
        if (!authenticated_) {
            onDone(CloudOutcome<CloudCredential>::Failed(CloudFailure::Auth(
                AuthError::NoSignedInUser, "the Game Center player is not authenticated")));
            return;
        }
        GameCenterProof proof;
        proof.playerId = playerId_;
        proof.displayName = displayName_;
        onDone(CloudOutcome<CloudCredential>::Success(CloudCredential::GameCenter(std::move(proof))));
    });
}

}  // namespace Engine
