#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/cloud_outcome.h"

namespace Engine {

class SqlConnection;

/// The accounts of the local backend: anonymous ones, the providers linked to them, and their tokens.
/// Tokens are random and kept only as hashes, so the file gives none away. Times are Unix seconds.
class LocalAccounts {
public:
    struct Session {
        std::string accountId;
        std::string idToken;
        std::string refreshToken;
        std::int64_t expiresInSeconds = 0;
        bool isNewUser = false;
    };
    struct Provider {
        std::string providerId;
        std::string federatedId;
        std::string displayName;
    };
    struct Account {
        std::string id;
        std::string displayName;
        std::vector<Provider> providers;
    };
    template <class T>
    struct Answer {
        AuthError error = AuthError::None;
        T value{};
    };

    LocalAccounts(SqlConnection& database, std::int64_t tokenLifetimeSeconds);

    Answer<Session> SignUp(std::int64_t now);
    /// Signs in with the provider's account, making a new account for one never seen; with
    /// `linkToIdToken`, links the provider to that token's account instead.
    Answer<Session> SignInWithProvider(const Provider& provider, std::string_view linkToIdToken,
                                       std::int64_t now);
    Answer<Session> Refresh(std::string_view refreshToken, std::int64_t now);
    Answer<Account> Unlink(std::string_view idToken, const std::vector<std::string>& providerIds,
                           std::int64_t now);
    Answer<Account> Lookup(std::string_view idToken, std::int64_t now);
    /// The account of an id token that has not expired.
    std::optional<std::string> AccountOf(std::string_view idToken, std::int64_t now);

private:
    Session Issue(const std::string& accountId, std::int64_t now, bool isNewUser);
    Account Load(const std::string& accountId);

    SqlConnection& database_;
    std::int64_t tokenLifetimeSeconds_;
};

}  // namespace Engine
