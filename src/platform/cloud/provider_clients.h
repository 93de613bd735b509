#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/cloud_outcome.h"
#include "platform/cloud/cloud_transport.h"

namespace Engine {

// The sign-in providers as this desktop build has them. The providers' own login screens do not
// exist here: each client stands for a player who has already signed in to the provider, named by a
// setting holding the provider's token, or for nobody. Every answer arrives in a later poll.

/// The Facebook sign-in client.
class FacebookClient {
public:
    /// `accessToken` empty: nobody is signed in to the provider, and logging in fails.
    FacebookClient(CloudTransport& transport, std::string accessToken);

    /// Starts the client; `onInitComplete` runs in a later poll. `onHideGame` would be told when the
    /// provider's screens cover the game, which never happens without them.
    void Init(std::function<void()> onInitComplete, const std::function<void(bool)>& onHideGame);
    bool IsInitialized() const { return initialized_; }
    /// Counts the activations that would be reported to the provider.
    void ActivateApp() { ++activations_; }
    int Activations() const { return activations_; }
    /// `onDone` runs in a later poll, after which `IsLoggedIn` tells whether it worked.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> onDone);
    bool IsLoggedIn() const { return loggedIn_; }
    void LogOut() { loggedIn_ = false; }
    /// The current access token; empty when nobody is logged in.
    std::string AccessToken() const { return loggedIn_ ? token_ : std::string(); }

private:
    CloudTransport& transport_;
    std::string token_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    int activations_ = 0;
};

/// A player signed in to Google.
struct GoogleUser {
    std::string displayName;
    std::string idToken;
    std::string authCode;
};

/// The Google sign-in client.
class GoogleSignInClient {
public:
    struct Configuration {
        std::string webClientId;
        bool requestIdToken = false;
        bool requestAuthCode = false;
    };

    /// `idToken` empty: nobody is signed in to the provider.
    GoogleSignInClient(CloudTransport& transport, std::string idToken, std::string authCode,
                       std::string displayName);

    void SetConfiguration(const Configuration& configuration) { configuration_ = configuration; }
    const std::optional<Configuration>& GetConfiguration() const { return configuration_; }
    /// Gives the signed-in player, or fails when there is none or no configuration was given.
    void SignInSilently(CloudCallback<GoogleUser> onDone);
    /// The same: the provider's own sign-in screen does not exist here.
    void SignIn(CloudCallback<GoogleUser> onDone);
    void SignOut() { signedOut_ = true; }

private:
    void Answer(CloudCallback<GoogleUser> onDone);

    CloudTransport& transport_;
    GoogleUser user_;
    std::optional<Configuration> configuration_;
    bool signedOut_ = false;
};

/// The Game Center sign-in of the local player.
class GameCenterClient {
public:
    /// `playerId` empty: the local player is not signed in.
    GameCenterClient(CloudTransport& transport, std::string playerId, std::string displayName);

    /// `onDone(success)` runs in a later poll.
    void Authenticate(std::function<void(bool)> onDone);
    bool IsAuthenticated() const { return authenticated_; }
    /// The player's identity proof, for the backend to check; fails while not authenticated.
    void GetCredential(CloudCallback<CloudCredential> onDone);

private:
    CloudTransport& transport_;
    std::string playerId_;
    std::string displayName_;
    bool authenticated_ = false;
};

}  // namespace Engine
