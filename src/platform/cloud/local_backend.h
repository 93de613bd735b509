#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/http_client.h"

namespace Engine {

class SqlConnection;
class LocalAccounts;

/// One thing a prize gives.
struct LocalPrizeItem {
    std::string objectId;
    std::string objectName;
    double value = 1;
};

/// A prize of a leaderboard and who wins it: `rule` is "RANK", "RANK_BETWEEN_INCLUSIVE",
/// "RANK_LESS_EQUAL" or "SCORE_BETTER_EQUAL"; `value` holds one number, or two for a range.
struct LocalPrize {
    std::string text;
    std::string rule;
    std::vector<std::int64_t> value;
    std::vector<LocalPrizeItem> items;
};

/// A seasonal leaderboard of one statistic, higher being better.
struct LocalLeaderboard {
    std::string slug;
    std::string statsName;
    std::int64_t maxEntries = 100;
    std::vector<LocalPrize> prizes;
};

/// The built-in backend the game uses when no hosted one is set up. It answers the same HTTP
/// requests as the hosted one (accounts, tokens, the game's functions, configuration, analytics), so
/// the same client talks to it in this process or over loopback. Everything lives in one SQLite file.
/// `Handle` may be called from any thread.
class LocalBackend {
public:
    static constexpr const char* FileName = "local_backend.db";

    struct Options {
        std::vector<LocalLeaderboard> leaderboards{};
        /// Configuration values put into a new file; later changes are the file's.
        std::vector<std::pair<std::string, std::string>> configuration{};
        std::int64_t tokenLifetimeSeconds = 3600;
        std::int64_t seasonSeconds = 7 * 24 * 3600;
        std::int64_t firstSeasonStart = 1767571200;  // Unix seconds: Monday 2026-01-05 00:00 UTC
        std::size_t analyticsLogLimit = 1000;        // the oldest events go first
        std::size_t maxRequestBytes = std::size_t{1} << 20;
    };

    /// Opens or makes `FileName` in `folder`; throws `SqlError` when it cannot.
    LocalBackend(const std::filesystem::path& folder, const Clock& clock, Options options);
    LocalBackend(const std::filesystem::path& folder, const Clock& clock)
        : LocalBackend(folder, clock, Options{}) {}
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    /// Answers one request; only the path of its address counts. Never throws.
    HttpResponse Handle(const HttpRequest& request);

    void SetConfiguration(const std::string& key, const std::string& value);

    /// The analytics log, oldest first: each event's name and its parameters as JSON.
    std::vector<std::pair<std::string, std::string>> AnalyticsLog();

    /// An answer before it is written out; defined where it is made.
    struct Reply;

private:
    Reply Route(const std::string& path, const HttpRequest& request);
    Reply Auth(const std::string& method, const std::string& body);
    Reply RefreshToken(const std::string& body);
    Reply Function(const std::string& name, const HttpRequest& request);
    Reply FetchConfiguration();
    Reply CollectAnalytics(const std::string& body);

    std::int64_t Now() const;

    std::mutex mutex_;
    const Clock& clock_;
    Options options_;
    std::unique_ptr<SqlConnection> database_;
    std::unique_ptr<LocalAccounts> accounts_;
};

}  // namespace Engine
