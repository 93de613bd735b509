#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/cloud/cloud_outcome.h"
#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/cloud_transport.h"

namespace Engine {

// The providers' ids as the authentication service names them.
inline constexpr std::string_view FacebookProviderId = "facebook.com";
inline constexpr std::string_view GoogleProviderId = "google.com";
inline constexpr std::string_view GameCenterProviderId = "gc.apple.com";

/// The signed-in account as the game sees it.
struct CloudUser {
    std::string id;
    std::string displayName;
    std::vector<std::string> providers;  // provider ids; none for an anonymous account
};

/// What Game Center's identity check hands over for the backend to verify.
struct GameCenterProof {
    std::string playerId;
    std::string publicKeyUrl;
    std::string signature;  // base64
    std::string salt;       // base64
    std::int64_t timestamp = 0;
    std::string displayName;
};

/// A provider's proof of who the player is, to sign in or link with.
class CloudCredential {
public:
    static CloudCredential Facebook(std::string accessToken);
    static CloudCredential Google(std::string idToken, std::string authCode);
    static CloudCredential GameCenter(GameCenterProof proof);

    std::string_view ProviderId() const { return providerId_; }
    bool IsGameCenter() const { return providerId_ == GameCenterProviderId; }
    /// The form-encoded proof of a Facebook or Google credential.
    std::string PostBody() const;
    const GameCenterProof& Proof() const { return proof_; }

private:
    std::string providerId_;
    std::string token_;
    std::string authCode_;
    GameCenterProof proof_;
};

/// The account service: anonymous and provider sign-in, linking, unlinking and the current user, whose
/// session is kept in a file only its owner may read. Tokens are never logged. Every answer arrives in a
/// later poll of the transport.
class CloudAuth {
public:
    static constexpr const char* SessionFileName = "cloud_session.json";

    CloudAuth(CloudTransport& transport, const CloudEndpoints& endpoints, const Clock& clock,
              const std::filesystem::path& folder, double timeoutSeconds);

    /// The user kept from the last run or signed in since; empty when signed out.
    const std::optional<CloudUser>& CurrentUser() const { return user_; }
    bool IsSignedIn() const { return user_.has_value(); }

    void SignInAnonymously(CloudCallback<CloudUser> onDone);
    void SignInWithCredential(const CloudCredential& credential, CloudCallback<CloudUser> onDone);
    /// Links the credential to the current user; fails with NoSignedInUser when there is none.
    void LinkWithCredential(const CloudCredential& credential, CloudCallback<CloudUser> onDone);
    void Unlink(std::string_view providerId, CloudCallback<CloudUser> onDone);
    /// Reads the current user again from the service.
    void Reload(CloudCallback<CloudUser> onDone);
    /// Forgets the user here and in the session file; answers still under way are then ignored.
    void SignOut();

    /// Gives an id token that has not expired, refreshing it first when it has. Used by the other
    /// services before each call.
    void WithIdToken(std::function<void(const CloudOutcome<std::string>&)> onToken);

private:
    struct Session {
        std::string idToken;
        std::string refreshToken;
        DateTime expiresAt;
    };
    using Reply = std::function<void(const CloudOutcome<std::string>&)>;

    /// `address` is https, or plain HTTP only from the emulator setting.
    void Post(const std::string& address, std::string body, bool form, const Reply& onReply);
    void Authenticate(const std::string& method, std::string body, CloudCallback<CloudUser> onDone);
    void Lookup(std::uint64_t generation, const CloudCallback<CloudUser>& onDone);
    void Refresh();
    /// Fails in a later poll, as every answer does.
    void FailLater(AuthError error, std::string message, CloudCallback<CloudUser> onDone);
    void Load();
    void Store();

    CloudTransport& transport_;
    const CloudEndpoints& endpoints_;
    const Clock& clock_;
    std::filesystem::path file_;
    double timeoutSeconds_;
    std::optional<CloudUser> user_;
    Session session_;
    // Changes whenever another user is signed in or out, so late answers of the old one are dropped.
    std::uint64_t generation_ = 0;
    bool refreshing_ = false;
    std::vector<std::function<void(const CloudOutcome<std::string>&)>> waitingForToken_;
};

}  // namespace Engine
