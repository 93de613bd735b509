#include "platform/cloud/local_accounts.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "base/random.h"
#include "platform/sql_database.h"

namespace Engine {
namespace {

// Stored format of the local backend's accounts; tokens are stored as their SHA-256 in hex.
constexpr const char* CreateTables =
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY NOT NULL, display_name TEXT NOT NULL, "
    "created_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS providers (provider_id TEXT NOT NULL, federated_id TEXT NOT NULL, "
    "account_id TEXT NOT NULL, display_name TEXT NOT NULL, PRIMARY KEY (provider_id, federated_id));"
    "CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY NOT NULL, account_id TEXT NOT NULL, "
    "refresh INTEGER NOT NULL, expires_at INTEGER NOT NULL);";

// Long enough that guessing one is hopeless.
constexpr std::size_t TokenBytes = 32;
constexpr std::size_t AccountIdBytes = 14;

std::string Hex(const unsigned char* bytes, std::size_t count) {
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) text += fmt::format("{:02x}", bytes[i]);
    return text;
}

std::string RandomHex(std::size_t count) {
    std::vector<std::uint8_t> bytes = RandomBytes(count);
    return Hex(bytes.data(), bytes.size());
}

std::string HashToken(std::string_view token) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("cannot hash a token");
    }
    return Hex(digest.data(), length);
}

}  // namespace

LocalAccounts::LocalAccounts(SqlConnection& database, std::int64_t tokenLifetimeSeconds)
    : database_(database), tokenLifetimeSeconds_(tokenLifetimeSeconds) {
    database_.Exec(CreateTables);
}

LocalAccounts::Session LocalAccounts::Issue(const std::string& accountId, std::int64_t now, bool isNewUser) {
    Session session{.accountId = accountId,
                    .idToken = RandomHex(TokenBytes),
                    .refreshToken = RandomHex(TokenBytes),
                    .expiresInSeconds = tokenLifetimeSeconds_,
                    .isNewUser = isNewUser};
    SqlStatement expired(database_, "DELETE FROM tokens WHERE refresh = 0 AND expires_at <= ?1");
    expired.Bind(1, now);
    expired.Step();
    SqlStatement insert(database_,
                        "INSERT INTO tokens (hash, account_id, refresh, expires_at) VALUES (?1, ?2, ?3, ?4)");
    std::string idHash = HashToken(session.idToken);
    insert.Bind(1, idHash);
    insert.Bind(2, accountId);
    insert.Bind(3, std::int64_t{0});
    insert.Bind(4, now + tokenLifetimeSeconds_);
    insert.Step();
    insert.Reset();
    std::string refreshHash = HashToken(session.refreshToken);
    insert.Bind(1, refreshHash);
    insert.Bind(2, accountId);
    insert.Bind(3, std::int64_t{1});
    insert.Bind(4, std::numeric_limits<std::int64_t>::max());
    insert.Step();
    return session;
}

LocalAccounts::Answer<LocalAccounts::Session> LocalAccounts::SignUp(std::int64_t now) {
    SqlTransaction transaction(database_);
    std::string id = RandomHex(AccountIdBytes);
    SqlStatement insert(database_, "INSERT INTO accounts (id, display_name, created_at) VALUES (?1, '', ?2)");
    insert.Bind(1, id);
    insert.Bind(2, now);
    insert.Step();
    Session session = Issue(id, now, true);
    transaction.Commit();
    return {AuthError::None, session};
}

std::optional<std::string> LocalAccounts::AccountOf(std::string_view idToken, std::int64_t now) {
    if (idToken.empty()) return std::nullopt;
    SqlStatement find(database_,
                      "SELECT account_id FROM tokens WHERE hash = ?1 AND refresh = 0 AND expires_at > ?2");
    std::string hash = HashToken(idToken);
    find.Bind(1, hash);
    find.Bind(2, now);
    if (!find.Step()) return std::nullopt;
    return std::string(find.Text(0));
}

LocalAccounts::Answer<LocalAccounts::Session> LocalAccounts::SignInWithProvider(
    const Provider& provider, std::string_view linkToIdToken, std::int64_t now) {
    if (provider.providerId.empty() || provider.federatedId.empty())
        return {AuthError::InvalidCredential, {}};
    // The federated id may be the provider's token itself, so only its hash is kept.
    std::string federatedId = HashToken(provider.federatedId);
    SqlTransaction transaction(database_);
    SqlStatement owner(database_,
                       "SELECT account_id FROM providers WHERE provider_id = ?1 AND federated_id = ?2");
    owner.Bind(1, provider.providerId);
    owner.Bind(2, federatedId);
    std::optional<std::string> ownerId;
    if (owner.Step()) ownerId = std::string(owner.Text(0));

    std::string accountId;
    bool isNew = false;
    if (!linkToIdToken.empty()) {
        std::optional<std::string> current = AccountOf(linkToIdToken, now);
        if (!current) return {AuthError::InvalidUserToken, {}};
        if (ownerId && *ownerId != *current) return {AuthError::CredentialAlreadyInUse, {}};
        if (!ownerId) {
            SqlStatement linked(database_,
                                "SELECT 1 FROM providers WHERE account_id = ?1 AND provider_id = ?2");
            linked.Bind(1, *current);
            linked.Bind(2, provider.providerId);
            if (linked.Step()) return {AuthError::ProviderAlreadyLinked, {}};
        }
        accountId = *current;
    } else if (ownerId) {
        accountId = *ownerId;
    } else {
        accountId = RandomHex(AccountIdBytes);
        isNew = true;
        SqlStatement insert(database_,
                            "INSERT INTO accounts (id, display_name, created_at) VALUES (?1, ?2, ?3)");
        insert.Bind(1, accountId);
        insert.Bind(2, provider.displayName);
        insert.Bind(3, now);
        insert.Step();
    }
    if (!ownerId) {
        SqlStatement link(database_,
                          "INSERT INTO providers (provider_id, federated_id, account_id, display_name) "
                          "VALUES (?1, ?2, ?3, ?4)");
        link.Bind(1, provider.providerId);
        link.Bind(2, federatedId);
        link.Bind(3, accountId);
        link.Bind(4, provider.displayName);
        link.Step();
        SqlStatement name(database_,
                          "UPDATE accounts SET display_name = ?2 WHERE id = ?1 AND display_name = ''");
        name.Bind(1, accountId);
        name.Bind(2, provider.displayName);
        name.Step();
    }
    Session session = Issue(accountId, now, isNew);
    transaction.Commit();
    return {AuthError::None, session};
}

LocalAccounts::Answer<LocalAccounts::Session> LocalAccounts::Refresh(std::string_view refreshToken,
                                                                     std::int64_t now) {
    if (refreshToken.empty()) return {AuthError::InvalidUserToken, {}};
    SqlTransaction transaction(database_);
    SqlStatement find(database_, "SELECT account_id FROM tokens WHERE hash = ?1 AND refresh = 1");
    std::string hash = HashToken(refreshToken);
    find.Bind(1, hash);
    if (!find.Step()) return {AuthError::InvalidUserToken, {}};
    std::string accountId(find.Text(0));
    // The old refresh token is used up: a copied one works only until its owner refreshes.
    SqlStatement remove(database_, "DELETE FROM tokens WHERE hash = ?1");
    remove.Bind(1, hash);
    remove.Step();
    Session session = Issue(accountId, now, false);
    transaction.Commit();
    return {AuthError::None, session};
}

LocalAccounts::Account LocalAccounts::Load(const std::string& accountId) {
    Account account{.id = accountId, .displayName = {}, .providers = {}};
    SqlStatement name(database_, "SELECT display_name FROM accounts WHERE id = ?1");
    name.Bind(1, accountId);
    if (name.Step()) account.displayName = name.Text(0);
    SqlStatement providers(
        database_,
        "SELECT provider_id, federated_id, display_name FROM providers WHERE account_id = ?1 "
        "ORDER BY provider_id");
    providers.Bind(1, accountId);
    while (providers.Step()) {
        account.providers.push_back(
            {std::string(providers.Text(0)), std::string(providers.Text(1)), std::string(providers.Text(2))});
    }
    return account;
}

LocalAccounts::Answer<LocalAccounts::Account> LocalAccounts::Unlink(
    std::string_view idToken, const std::vector<std::string>& providerIds, std::int64_t now) {
    std::optional<std::string> accountId = AccountOf(idToken, now);
    if (!accountId) return {AuthError::InvalidUserToken, {}};
    Account account = Load(*accountId);
    for (const std::string& providerId : providerIds) {
        bool linked =
            std::any_of(account.providers.begin(), account.providers.end(),
                        [&](const Provider& provider) { return provider.providerId == providerId; });
        if (!linked) return {AuthError::NoSuchProvider, {}};
    }
    SqlTransaction transaction(database_);
    SqlStatement remove(database_, "DELETE FROM providers WHERE account_id = ?1 AND provider_id = ?2");
    for (const std::string& providerId : providerIds) {
        remove.Bind(1, *accountId);
        remove.Bind(2, providerId);
        remove.Step();
        remove.Reset();
    }
    transaction.Commit();
    return {AuthError::None, Load(*accountId)};
}

LocalAccounts::Answer<LocalAccounts::Account> LocalAccounts::Lookup(std::string_view idToken,
                                                                    std::int64_t now) {
    std::optional<std::string> accountId = AccountOf(idToken, now);
    if (!accountId) return {AuthError::InvalidUserToken, {}};
    return {AuthError::None, Load(*accountId)};
}

}  // namespace Engine
