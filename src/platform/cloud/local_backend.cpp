/*
 * Answers HTTP requests for sign-in, game functions, configuration and analytics out of a local
 * SQL database instead of a remote server. Handle locks the backend, cuts the address down to a
 * path and lets Route pick a handler; the handler returns a Reply, which Handle turns into the
 * response. Game calls first have their bearer token resolved to an account, then run in a
 * GameFunctions object built for that one request. Failures inside the game functions travel as
 * thrown FunctionFailure values and become replies in Function, while other exceptions end in
 * Handle as status 500. Leaderboards are split into numbered seasons computed from the clock, and
 * prizes for ended seasons are handed out when the player next calls app_start.
 */
#include "platform/cloud/local_backend.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/date_time.h"
#include "base/log.h"
#include "base/random.h"
#include "platform/cloud/cloud_outcome.h"
#include "platform/cloud/json_depth.h"
#include "platform/cloud/local_accounts.h"
#include "platform/sql_database.h"

namespace Engine {

using Json = nlohmann::json;

// What a handler gives back to Handle. The body stays a Json value until Handle writes it out as
// text, and a status of 204 makes Handle leave the body out altogether.
struct LocalBackend::Reply {
    int status = 200;
    Json body;
};

namespace {

// Stored format of the game's data in the local backend's file. `extra_data` is a JSON object as text.
constexpr const char* CreateTables =
    "CREATE TABLE IF NOT EXISTS profiles (account_id TEXT PRIMARY KEY NOT NULL, nickname TEXT NOT NULL, "
    "extra_data TEXT NOT NULL, version INTEGER NOT NULL, created_at INTEGER NOT NULL, "
    "updated_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, season INTEGER NOT NULL, "
    "account_id TEXT NOT NULL, value REAL NOT NULL, scored_at INTEGER NOT NULL, "
    "PRIMARY KEY (leaderboard, season, account_id));"
    "CREATE TABLE IF NOT EXISTS awarded (account_id TEXT NOT NULL, leaderboard TEXT NOT NULL, "
    "season INTEGER NOT NULL, PRIMARY KEY (account_id, leaderboard, season));"
    "CREATE TABLE IF NOT EXISTS prizes (id TEXT PRIMARY KEY NOT NULL, account_id TEXT NOT NULL, "
    "leaderboard TEXT NOT NULL, season INTEGER NOT NULL, object_id TEXT NOT NULL, object_name TEXT NOT NULL, "
    "value REAL NOT NULL, rank INTEGER NOT NULL, score REAL NOT NULL, scored_at INTEGER NOT NULL, "
    "created_at INTEGER NOT NULL, acknowledged_at INTEGER);"
    "CREATE TABLE IF NOT EXISTS configuration (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS analytics (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
    "parameters TEXT NOT NULL, at INTEGER NOT NULL);";

// The tick count of DateTime at Unix time 0. Iso adds it and Now subtracts it, so both must use
// the same value for stored seconds to come back as the same moment.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::size_t MaxNicknameLength = 32;    // bytes
constexpr std::size_t MaxEventsPerRequest = 25;  // as the measurement protocol allows
// Compared with std::string::size(), so it too counts bytes. A longer name makes CollectAnalytics
// skip the event; the name is not cut short.
constexpr std::size_t MaxEventNameLength = 40;

// Stored times are whole Unix seconds and become ISO 8601 text in UTC only on their way into a
// reply.
std::string Iso(std::int64_t unixSeconds) {
    return FormatIso8601(
        DateTime{UnixEpochTicks + unixSeconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc});
}

// Gives nullopt for text that is nested too deeply as well as for text that is not JSON, so
// callers cannot tell the two apart.
std::optional<Json> ParseBounded(std::string_view text) {
    // The depth is measured on the raw text, before a Json exists, because writing a Json value
    // out again with dump() recurses once per level.
    if (JsonNestingDepth(text) > MaxCloudJsonDepth) return std::nullopt;
    // The last argument turns exceptions off: bad text, empty text included, yields a discarded
    // value, which the next line tests.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Decodes percent escapes, so "a%20b" becomes "a b". A length of 0 makes curl measure the text up
// to its terminating zero, so an empty view must still point at zero-terminated text, as the
// std::string passed by FormValue does.
std::string Unescape(std::string_view text) {
    int length = 0;
    // curl allocates the result, so it has to be released with curl_free and not with delete.
    std::unique_ptr<char, decltype(&curl_free)> plain(
        curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), &curl_free);
    // The size comes from curl and not from a search for the end, so a decoded %00 inside the
    // value does not cut it short. A failed decode gives empty text.
    return plain ? std::string(plain.get(), static_cast<std::size_t>(length)) : std::string();
}

// One value of form-encoded text such as "access_token=...&providerId=facebook.com".
std::string FormValue(std::string_view form, std::string_view name) {
    // Takes one pair off the front per round. The first pair with the name wins, and names are
    // compared as sent, without decoding. An absent name and an empty value both give empty text.
    while (!form.empty()) {
        std::string_view pair = form.substr(0, form.find('&'));
        // The extra 1 drops the '&'. The last pair has none, so the minimum keeps the cut within
        // the text: with 5 characters left and a pair of 5, it removes 5 and not 6.
        form.remove_prefix(std::min(form.size(), pair.size() + 1));
        auto equals = pair.find('=');
        // Without '=' the position is npos and substr yields the whole pair, so the second test is
        // what keeps a bare name from counting as a value.
        if (pair.substr(0, equals) == name && equals != std::string_view::npos) {
            std::string value(pair.substr(equals + 1));
            // Must come before the percent decoding: "a+b%2Bc" has to become "a b+c". In the other
            // order the decoded plus would turn into a space as well.
            std::replace(value.begin(), value.end(), '+', ' ');
            return Unescape(value);
        }
    }
    return {};
}

// Reads a text field without throwing. A value that is no object, a missing field and a field of
// another type all come back as empty text, so callers can use it on unchecked input.
std::string TextOf(const Json& object, const char* name) {
    if (!object.is_object()) return {};
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Sign-in errors share status 400; what tells them apart is the message text.
LocalBackend::Reply AuthFailure(AuthError error) {
    return {400, Json{{"error", {{"code", 400}, {"message", std::string(AuthErrorProtocolText(error))}}}}};
}

// Several codes fall on one status, for example InvalidArgument and FailedPrecondition on 400, so
// a client that must tell them apart has to read the "status" text that FunctionReply adds.
int HttpStatusOf(FunctionsError code) {
    switch (code) {
        case FunctionsError::InvalidArgument:
        case FunctionsError::FailedPrecondition:
        case FunctionsError::OutOfRange:
            return 400;
        case FunctionsError::Unauthenticated:
            return 401;
        case FunctionsError::PermissionDenied:
            return 403;
        case FunctionsError::NotFound:
            return 404;
        case FunctionsError::AlreadyExists:
        case FunctionsError::Aborted:
            return 409;
        case FunctionsError::ResourceExhausted:
            return 429;
        case FunctionsError::Unimplemented:
            return 501;
        case FunctionsError::Unavailable:
            return 503;
        case FunctionsError::DeadlineExceeded:
            return 504;
        // Any code without a case of its own counts as a server error.
        default:
            return 500;
    }
}

// A failure of one of the game's functions; with "error_as_json" the message is itself a JSON record.
struct FunctionFailure {
    // The struct does not derive from std::exception, so the catch in Handle would not stop it. It
    // may be thrown only in code that runs inside the try block of Function.
    FunctionsError code;
    std::string message;
    // Null means no details, and FunctionReply then leaves the field out.
    Json details = nullptr;
};

// Puts the message and details in one of two places. Plainly, they are separate fields of "error".
// With errorAsJson, "message" holds text such as {"details":{"version_number":3},"message":"..."},
// which the client has to parse a second time.
LocalBackend::Reply FunctionReply(const FunctionFailure& failure, bool errorAsJson) {
    Json error{{"status", std::string(FunctionsStatusText(failure.code))}};
    if (errorAsJson) {
        Json record{{"message", failure.message}};
        if (!failure.details.is_null()) record["details"] = failure.details;
        error["message"] = record.dump();
    } else {
        error["message"] = failure.message;
        if (!failure.details.is_null()) error["details"] = failure.details;
    }
    return {HttpStatusOf(failure.code), Json{{"error", error}}};
}

// Decides whether a finished season's rank and score meet one prize's rule. A prize without values
// and a rule name not listed here are never won.
bool PrizeWon(const LocalPrize& prize, std::int64_t rank, double score) {
    const std::vector<std::int64_t>& v = prize.value;
    if (v.empty()) return false;
    if (prize.rule == "RANK") return rank == v[0];
    if (prize.rule == "RANK_LESS_EQUAL") return rank <= v[0];
    // Both ends count: with values 2 and 10, ranks 2 and 10 win and rank 11 does not. The size
    // test must come first, as v[1] does not exist for a single value.
    if (prize.rule == "RANK_BETWEEN_INCLUSIVE") return v.size() >= 2 && rank >= v[0] && rank <= v[1];
    if (prize.rule == "SCORE_BETTER_EQUAL") return score >= static_cast<double>(v[0]);
    return false;
}

// The six functions of the game, for one account at one moment.
class GameFunctions {
public:
    // Keeps references to the database and options, so the object must not outlive them. The time
    // is fixed here, which gives one call a single season and a single timestamp even if the clock
    // passes a season's end meanwhile.
    GameFunctions(SqlConnection& database, const LocalBackend::Options& options, std::string accountId,
                  std::int64_t now)
        : database_(database), options_(options), accountId_(std::move(accountId)), now_(now) {}

    // Expects data to be an object, since the functions look up fields in it; Function passes an
    // empty object in place of anything else.
    Json Call(const std::string& name, const Json& data) {
        if (name == "app_start") return AppStart();
        if (name == "get_game_profile") return Json{{"profile", Profile()}};
        if (name == "update_game_profile") return UpdateProfile(data);
        if (name == "update_player_stats") return UpdateStats(data);
        if (name == "get_leaderboard") return Leaderboards();
        if (name == "acknowledge_prizes") return AcknowledgePrizes(data);
        throw FunctionFailure{FunctionsError::NotFound, "There is no function named " + name};
    }

private:
    // Seasons count from 1 and follow one another without gaps. With seasons of 100 seconds, 99
    // seconds after the start is 99 / 100 + 1 = 1 and 100 seconds after it is season 2. Times
    // before the first start count as season 1. The division needs a season length other than
    // zero.
    std::int64_t Season() const {
        std::int64_t since = now_ - options_.firstSeasonStart;
        return since < 0 ? 1 : since / options_.seasonSeconds + 1;
    }
    // The inverse of Season: season 1 starts at firstSeasonStart, and the start of season + 1 is
    // the moment this one ends.
    std::int64_t SeasonStart(std::int64_t season) const {
        return options_.firstSeasonStart + (season - 1) * options_.seasonSeconds;
    }

    // Can be called any number of times: OR IGNORE leaves an existing row as it is. A new row gets
    // version 0, and ?2 fills both times with the same moment.
    void EnsureProfile() {
        SqlStatement insert(
            database_,
            "INSERT OR IGNORE INTO profiles (account_id, nickname, extra_data, version, created_at, "
            "updated_at) VALUES (?1, '', '{}', 0, ?2, ?2)");
        insert.Bind(1, accountId_);
        insert.Bind(2, now_);
        insert.Step();
    }

    // Creates the row when it is missing, so the read below has one to find and callers need no
    // case for a new player. It can therefore write, even though it reads like a getter.
    Json Profile() {
        EnsureProfile();
        SqlStatement read(database_,
                          "SELECT nickname, extra_data, version, created_at, updated_at FROM profiles "
                          "WHERE account_id = ?1");
        read.Bind(1, accountId_);
        read.Step();
        // Stored text that cannot be parsed or is no object is shown as an empty map, so the
        // profile can still be returned.
        std::optional<Json> extra = ParseBounded(read.Text(1));
        return Json{{"id", accountId_},
                    {"nickname", std::string(read.Text(0))},
                    {"extra_data", extra && extra->is_object() ? *extra : Json::object()},
                    {"version_number", read.Int(2)},
                    {"created_at", Iso(read.Int(3))},
                    {"last_updated_at", Iso(read.Int(4))}};
    }

    // The order matters: prizes of ended seasons must be added before PendingPrizes reads the
    // table, or the player would see them only on the next start. Bests gets an empty list, so no
    // best is marked as new here.
    Json AppStart() {
        SqlTransaction transaction(database_);
        EnsureProfile();
        AwardEndedSeasons();
        Json answer{{"profile", Profile()}, {"player_best", Bests({})}, {"pending_prizes", PendingPrizes()}};
        transaction.Commit();
        return answer;
    }

    // Changes the profile under optimistic locking: the client sends the version it last saw, and
    // a change raises it by one. With version 3 stored, sending 3 saves version 4, while sending 2
    // is refused and the answer's details carry 3.
    Json UpdateProfile(const Json& data) {
        // value() throws a Json exception if the field exists with another type, such as "yes"
        // instead of true; Function answers that as InvalidArgument.
        bool force = data.value("force_update", false);
        bool partial = data.value("partial_update", false);
        SqlTransaction transaction(database_);
        // Read inside the transaction, so that the version compared below belongs to the same
        // transaction as the update.
        Json profile = Profile();
        std::int64_t version = profile["version_number"].get<std::int64_t>();
        // force_update skips only the comparison. The version still goes up, so other clients
        // holding the old number will notice the change.
        if (!force) {
            auto sent = data.find("version_number");
            if (sent == data.end() || !sent->is_number_integer()) {
                throw FunctionFailure{FunctionsError::InvalidArgument,
                                      "version_number must be a whole number"};
            }
            if (sent->get<std::int64_t>() != version) {
                throw FunctionFailure{
                    FunctionsError::FailedPrecondition,
                    fmt::format("The profile is at version {}, not {}", version, sent->get<std::int64_t>()),
                    Json{{"version_number", version}}};
            }
        }
        std::string nickname = profile["nickname"].get<std::string>();
        // A missing or null nickname keeps the stored one; empty text is accepted and clears it.
        if (auto sent = data.find("nickname"); sent != data.end() && !sent->is_null()) {
            if (!sent->is_string() || sent->get<std::string>().size() > MaxNicknameLength) {
                throw FunctionFailure{
                    FunctionsError::InvalidArgument,
                    fmt::format("nickname must be text of at most {} bytes", MaxNicknameLength)};
            }
            nickname = sent->get<std::string>();
        }
        // Starts from the stored map, so a request without extra_data keeps it unchanged whatever
        // partial_update says.
        Json extra = profile["extra_data"];
        if (auto sent = data.find("extra_data"); sent != data.end() && !sent->is_null()) {
            if (!sent->is_object())
                throw FunctionFailure{FunctionsError::InvalidArgument, "extra_data must be a map"};
            // A full update starts from nothing, a partial one merges. With {"a":1,"b":2} stored
            // and {"b":null,"c":3} sent, partial gives {"a":1,"c":3} and full gives {"c":3}.
            if (!partial) extra = Json::object();
            for (const auto& [key, value] : sent->items()) {
                // Null is the sign to remove a key, so a null at the top level is never stored.
                // The merge goes one level deep: a nested map replaces the old one whole.
                if (value.is_null()) {
                    extra.erase(key);
                } else {
                    extra[key] = value;
                }
            }
        }
        SqlStatement write(
            database_,
            "UPDATE profiles SET nickname = ?2, extra_data = ?3, version = ?4, updated_at = ?5 "
            "WHERE account_id = ?1");
        std::string extraText = extra.dump();
        write.Bind(1, accountId_);
        write.Bind(2, nickname);
        write.Bind(3, extraText);
        write.Bind(4, version + 1);
        write.Bind(5, now_);
        write.Step();
        // Reads the row back, so the answer shows the new version and time as stored.
        Json answer{{"profile", Profile()}};
        transaction.Commit();
        return answer;
    }

    // Records scores for the current season. Leaderboards choose what they need by statsName: one
    // stat can feed several of them, and a stat that none uses is accepted and ignored.
    Json UpdateStats(const Json& data) {
        auto stats = data.find("stats");
        if (stats == data.end() || !stats->is_object()) {
            throw FunctionFailure{FunctionsError::InvalidArgument, "stats must be a map of whole numbers"};
        }
        // Checks every stat before the first write, so one bad value refuses the whole request.
        for (const auto& [name, value] : stats->items()) {
            if (!value.is_number_integer()) {
                throw FunctionFailure{FunctionsError::InvalidArgument,
                                      "the stat " + name + " is not a whole number"};
            }
        }
        SqlTransaction transaction(database_);
        std::vector<std::string> improved;
        std::int64_t season = Season();
        for (const LocalLeaderboard& board : options_.leaderboards) {
            auto value = stats->find(board.statsName);
            if (value == stats->end()) continue;
            double score = value->get<double>();
            std::optional<double> best = ScoreOf(board.slug, season, accountId_);
            // An equal score is not written again. That keeps the earlier scored_at, which decides
            // ties: a player who repeats a best of 50 does not fall behind others with 50.
            if (best && *best >= score) continue;
            // The primary key is leaderboard, season and account, so REPLACE keeps one row per
            // player and season, and that row is the best.
            SqlStatement write(
                database_,
                "INSERT OR REPLACE INTO scores (leaderboard, season, account_id, value, scored_at) "
                "VALUES (?1, ?2, ?3, ?4, ?5)");
            write.Bind(1, board.slug);
            write.Bind(2, season);
            write.Bind(3, accountId_);
            write.Bind(4, score);
            write.Bind(5, now_);
            write.Step();
            improved.push_back(board.slug);
        }
        // The slugs collected above let Bests mark which entries this very call has improved.
        Json answer{{"player_best", Bests(improved)}};
        transaction.Commit();
        return answer;
    }

    // No row means the account has not scored there in that season. That is kept apart from a
    // score of 0, so a first score of 0 or below is still recorded.
    std::optional<double> ScoreOf(const std::string& slug, std::int64_t season, const std::string& account) {
        SqlStatement read(
            database_, "SELECT value FROM scores WHERE leaderboard = ?1 AND season = ?2 AND account_id = ?3");
        read.Bind(1, slug);
        read.Bind(2, season);
        read.Bind(3, account);
        if (!read.Step()) return std::nullopt;
        return read.Double(0);
    }

    // The player's bests of the current season, one per leaderboard played.
    Json Bests(const std::vector<std::string>& improved) {
        Json bests = Json::array();
        std::int64_t season = Season();
        for (const LocalLeaderboard& board : options_.leaderboards) {
            SqlStatement read(
                database_,
                "SELECT value, scored_at FROM scores WHERE leaderboard = ?1 AND season = ?2 AND "
                "account_id = ?3");
            read.Bind(1, board.slug);
            read.Bind(2, season);
            read.Bind(3, accountId_);
            if (!read.Step()) continue;
            bests.push_back(
                {{"is_new_best", std::find(improved.begin(), improved.end(), board.slug) != improved.end()},
                 {"leaderboard_slug", board.slug},
                 {"scored_at", Iso(read.Int(1))},
                 {"stats_name", board.statsName},
                 {"stats_value", read.Double(0)}});
        }
        return bests;
    }

    // Rank 1 is the best score; equal scores go by who scored first.
    std::int64_t RankOf(const std::string& slug, std::int64_t season, double score, std::int64_t scoredAt) {
        SqlStatement count(database_,
                           "SELECT count(*) FROM scores WHERE leaderboard = ?1 AND season = ?2 AND "
                           "(value > ?3 OR (value = ?3 AND scored_at < ?4))");
        count.Bind(1, slug);
        count.Bind(2, season);
        count.Bind(3, score);
        count.Bind(4, scoredAt);
        count.Step();
        return count.Int(0) + 1;
    }

    // Settles the ended seasons in which this player has a score and that are not yet in awarded.
    // Several seasons may be due at once after a long absence. It relies on the transaction opened
    // by AppStart to keep the prizes and their marks together.
    void AwardEndedSeasons() {
        std::int64_t current = Season();
        for (const LocalLeaderboard& board : options_.leaderboards) {
            SqlStatement seasons(
                database_,
                "SELECT season, value, scored_at FROM scores WHERE leaderboard = ?1 AND "
                "account_id = ?2 AND season < ?3 AND season NOT IN (SELECT season FROM awarded "
                "WHERE account_id = ?2 AND leaderboard = ?1)");
            seasons.Bind(1, board.slug);
            seasons.Bind(2, accountId_);
            seasons.Bind(3, current);
            // The rows are gathered first because the loop below inserts into awarded, the table
            // this query's own subquery reads.
            std::vector<std::tuple<std::int64_t, double, std::int64_t>> ended;
            while (seasons.Step()) ended.emplace_back(seasons.Int(0), seasons.Double(1), seasons.Int(2));
            for (const auto& [season, score, scoredAt] : ended) {
                std::int64_t rank = RankOf(board.slug, season, score, scoredAt);
                // Each prize is tested on its own, so one result can win several: rank 1 meets
                // both RANK with 1 and RANK_LESS_EQUAL with 3.
                for (const LocalPrize& prize : board.prizes) {
                    if (!PrizeWon(prize, rank, score)) continue;
                    for (const LocalPrizeItem& item : prize.items) {
                        AddPrize(board.slug, season, item, rank, score, scoredAt);
                    }
                }
                // Written even when nothing was won, so the season is not looked at again. Without
                // this row each app_start would hand out the same prizes once more.
                SqlStatement mark(
                    database_, "INSERT INTO awarded (account_id, leaderboard, season) VALUES (?1, ?2, ?3)");
                mark.Bind(1, accountId_);
                mark.Bind(2, board.slug);
                mark.Bind(3, season);
                mark.Step();
            }
        }
    }

    // Stores one item as its own row, so that each can be acknowledged by itself. acknowledged_at
    // is left out and stays NULL, which is what marks the prize as pending.
    void AddPrize(const std::string& slug, std::int64_t season, const LocalPrizeItem& item, std::int64_t rank,
                  double score, std::int64_t scoredAt) {
        std::vector<std::uint8_t> bytes = RandomBytes(10);
        std::string id;
        // Two digits per byte, with a leading zero where needed (10 gives "0a"), so an id always
        // has 20 characters.
        for (std::uint8_t b : bytes) id += fmt::format("{:02x}", b);
        SqlStatement insert(
            database_,
            "INSERT INTO prizes (id, account_id, leaderboard, season, object_id, object_name, value, "
            "rank, score, scored_at, created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
            "?11)");
        insert.Bind(1, id);
        insert.Bind(2, accountId_);
        insert.Bind(3, slug);
        insert.Bind(4, season);
        insert.Bind(5, item.objectId);
        insert.Bind(6, item.objectName);
        insert.Bind(7, item.value);
        insert.Bind(8, rank);
        insert.Bind(9, score);
        insert.Bind(10, scoredAt);
        insert.Bind(11, now_);
        insert.Step();
    }

    Json PendingPrizes() {
        // The nickname is the present one, not the one the player had when scoring.
        std::string nickname = Profile()["nickname"].get<std::string>();
        // Prizes added by one call share the same created_at second, so rowid is needed to keep
        // them in the order they were inserted.
        SqlStatement read(
            database_,
            "SELECT id, leaderboard, season, object_id, object_name, value, rank, score, scored_at, "
            "created_at FROM prizes WHERE account_id = ?1 AND acknowledged_at IS NULL ORDER BY "
            "created_at, rowid");
        read.Bind(1, accountId_);
        Json prizes = Json::array();
        while (read.Step()) {
            prizes.push_back({{"id", std::string(read.Text(0))},
                              {"created_at", Iso(read.Int(9))},
                              {"last_updated_at", Iso(read.Int(9))},
                              {"leaderboard_slug", std::string(read.Text(1))},
                              {"object_id", std::string(read.Text(3))},
                              {"object_name", std::string(read.Text(4))},
                              {"season_number", read.Int(2)},
                              {"value", read.Double(5)},
                              {"leaderboard_entry",
                               {{"rank", read.Int(6)},
                                {"scored_at", Iso(read.Int(8))},
                                {"stats_value", read.Double(7)},
                                {"user_id", accountId_},
                                {"user_nickname", nickname}}}});
        }
        return prizes;
    }

    // Builds the public view of one leaderboard in one season: the top entries, the prizes on
    // offer and the season's limits.
    Json Board(const LocalLeaderboard& board, std::int64_t season) {
        // A left join, because UpdateStats creates no profile: a player without one is still
        // listed, with an empty nickname. The order matches the one RankOf counts by.
        SqlStatement read(database_,
                          "SELECT s.account_id, s.value, s.scored_at, coalesce(p.nickname, '') FROM scores s "
                          "LEFT JOIN profiles p ON p.account_id = s.account_id WHERE s.leaderboard = ?1 AND "
                          "s.season = ?2 ORDER BY s.value DESC, s.scored_at ASC LIMIT ?3");
        read.Bind(1, board.slug);
        read.Bind(2, season);
        read.Bind(3, board.maxEntries);
        Json entries = Json::array();
        std::int64_t rank = 0;
        while (read.Step()) {
            entries.push_back({{"rank", ++rank},
                               {"scored_at", Iso(read.Int(2))},
                               {"stats_value", read.Double(1)},
                               {"user_id", std::string(read.Text(0))},
                               {"user_nickname", std::string(read.Text(3))}});
        }
        Json prizes = Json::array();
        for (const LocalPrize& prize : board.prizes) {
            Json items = Json::array();
            for (const LocalPrizeItem& item : prize.items) {
                items.push_back(
                    {{"object_id", item.objectId}, {"object_name", item.objectName}, {"value", item.value}});
            }
            // One value is sent as a bare number and several as a list: 1 for a rank of 1, [2,10]
            // for a range.
            Json value = prize.value.size() == 1 ? Json(prize.value[0]) : Json(prize.value);
            prizes.push_back({{"prize_text", prize.text},
                              {"items", items},
                              {"criteria", {{"rule", prize.rule}, {"value", value}}}});
        }
        // A season is final from the second the next one starts, so the previous season in
        // Leaderboards is always finalised.
        std::int64_t ends = SeasonStart(season + 1);
        return Json{{"entries_generated_at", Iso(now_)},
                    {"is_finalised", ends <= now_},
                    {"leaderboard_max_entries", board.maxEntries},
                    {"leaderboard_slug", board.slug},
                    {"season_ends_at", Iso(ends)},
                    {"season_number", season},
                    {"season_starts_at", Iso(SeasonStart(season))},
                    {"stats_name", board.statsName},
                    {"entries", entries},
                    {"prizes", prizes}};
    }

    Json Leaderboards() {
        Json current = Json::object();
        Json previous = Json::object();
        std::int64_t season = Season();
        for (const LocalLeaderboard& board : options_.leaderboards) {
            current[board.slug] = Board(board, season);
            // Season 1 has none before it, so its leaderboards are missing from "previous" instead
            // of appearing empty.
            if (season > 1) previous[board.slug] = Board(board, season - 1);
        }
        return Json{{"current", current}, {"previous", previous}};
    }

    // Succeeds even if no id matched, so a client may repeat the call. Entries that are not text
    // are passed over.
    Json AcknowledgePrizes(const Json& data) {
        auto ids = data.find("prize_id_list");
        if (ids == data.end() || !ids->is_array()) {
            throw FunctionFailure{FunctionsError::InvalidArgument, "prize_id_list must be a list of texts"};
        }
        SqlTransaction transaction(database_);
        // The account in the condition keeps a player from acknowledging someone else's prize, and
        // the NULL test keeps the time of the first acknowledgement when an id is sent again.
        SqlStatement mark(database_,
                          "UPDATE prizes SET acknowledged_at = ?3 WHERE id = ?1 AND account_id = ?2 AND "
                          "acknowledged_at IS NULL");
        for (const Json& id : *ids) {
            if (!id.is_string()) continue;
            std::string text = id.get<std::string>();
            mark.Bind(1, text);
            mark.Bind(2, accountId_);
            mark.Bind(3, now_);
            mark.Step();
            // The statement is run once per id and has to be reset before the next values are
            // bound.
            mark.Reset();
        }
        transaction.Commit();
        return Json{{"success", true}};
    }

    SqlConnection& database_;
    const LocalBackend::Options& options_;
    std::string accountId_;
    std::int64_t now_;
};

}  // namespace

// Opens or creates the database in the folder. The tables must exist before the configuration is
// inserted, and accounts_ is given a reference to the connection, so the connection has to be
// created first.
LocalBackend::LocalBackend(const std::filesystem::path& folder, const Clock& clock, Options options)
    : clock_(clock), options_(std::move(options)) {
    std::filesystem::create_directories(folder);
    database_ = std::make_unique<SqlConnection>(folder / FileName);
    database_->Exec(CreateTables);
    accounts_ = std::make_unique<LocalAccounts>(*database_, options_.tokenLifetimeSeconds);
    // The options are only defaults: OR IGNORE keeps a value already in the file, so what
    // SetConfiguration stored survives the next start.
    SqlStatement insert(*database_, "INSERT OR IGNORE INTO configuration (key, value) VALUES (?1, ?2)");
    for (const auto& [key, value] : options_.configuration) {
        insert.Bind(1, key);
        insert.Bind(2, value);
        insert.Step();
        insert.Reset();
    }
}

// Defined here, where the headers of SqlConnection and LocalAccounts are included, because
// destroying the objects needs their complete types.
LocalBackend::~LocalBackend() = default;

// Whole seconds; the part of a second that is left over is dropped.
std::int64_t LocalBackend::Now() const {
    return (clock_.UtcNow().ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

// The single entry point for requests. Failures of a handler come back as a response with an HTTP
// status, not as an exception.
HttpResponse LocalBackend::Handle(const HttpRequest& request) {
    std::string_view address = request.address;
    auto scheme = address.find("://");
    std::string_view path = scheme == std::string_view::npos ? address : address.substr(scheme + 3);
    // Cuts off the host: "host/functions/app_start?x=1" becomes "/functions/app_start" once the
    // query is gone too. Without a slash, find gives npos and the minimum turns that into the end
    // of the text, so the path is empty and not out of range.
    path = path.substr(std::min(path.size(), path.find('/')));
    path = path.substr(0, path.find('?'));
    Reply reply;
    // Held for the whole request, so handlers run one at a time and need no locking of their own.
    // SetConfiguration and AnalyticsLog take the same mutex, so a handler must not call them.
    std::lock_guard lock(mutex_);
    try {
        // Checked before any parsing, so an oversized body costs no more than this comparison.
        if (request.body.size() > options_.maxRequestBytes) {
            reply = {413, Json{{"error", {{"code", 413}, {"message", "the request is too large"}}}}};
        } else {
            reply = Route(std::string(path), request);
        }
    } catch (const std::exception& error) {
        // The exception's text goes to the log only; the client gets a general message.
        Log::Error("The local backend failed a request to {}: {}", path, error.what());
        reply = {500,
                 Json{{"error", {{"code", 500}, {"status", "INTERNAL"}, {"message", "internal error"}}}}};
    }
    HttpResponse response{.done = true, .status = reply.status, .contentType = "application/json"};
    if (reply.status == 204) {
        // Status 204 means no content, so neither a body nor a content type is sent.
        response.contentType.clear();
    } else {
        response.body = reply.body.dump();
    }
    if (reply.status >= 400) response.error = "HTTP status " + std::to_string(reply.status);
    return response;
}

// The first match wins, and the method is checked before the path, so a GET to an unknown path
// gets 405 and not 404.
LocalBackend::Reply LocalBackend::Route(const std::string& path, const HttpRequest& request) {
    constexpr std::string_view AuthPrefix = "/identitytoolkit.googleapis.com/v1/accounts:";
    constexpr std::string_view FunctionsPrefix = "/functions/";
    if (request.method != HttpMethod::Post)
        return {405, Json{{"error", {{"code", 405}, {"message", "use POST"}}}}};
    if (path.starts_with(AuthPrefix)) return Auth(path.substr(AuthPrefix.size()), request.body);
    if (path == "/securetoken.googleapis.com/v1/token") return RefreshToken(request.body);
    if (path.starts_with(FunctionsPrefix)) return Function(path.substr(FunctionsPrefix.size()), request);
    if (path.ends_with("/namespaces/firebase:fetch")) return FetchConfiguration();
    if (path == "/mp/collect") return CollectAnalytics(request.body);
    return {404, Json{{"error", {{"code", 404}, {"message", "not found"}}}}};
}

namespace {

// The lifetime is sent as text, not as a number: 3600 seconds become "3600". RefreshToken does the
// same under its own field names.
Json SessionJson(const LocalAccounts::Session& session) {
    return Json{{"localId", session.accountId},
                {"idToken", session.idToken},
                {"refreshToken", session.refreshToken},
                {"expiresIn", std::to_string(session.expiresInSeconds)},
                {"isNewUser", session.isNewUser}};
}

Json AccountJson(const LocalAccounts::Account& account) {
    Json providers = Json::array();
    for (const LocalAccounts::Provider& provider : account.providers) {
        providers.push_back({{"providerId", provider.providerId},
                             {"federatedId", provider.federatedId},
                             {"displayName", provider.displayName}});
    }
    return Json{
        {"localId", account.id}, {"displayName", account.displayName}, {"providerUserInfo", providers}};
}

}  // namespace

// Handles the account calls by the name after the colon in the path. The body must be a JSON
// object for each of them; an unknown name gives OperationNotAllowed.
LocalBackend::Reply LocalBackend::Auth(const std::string& method, const std::string& body) {
    std::optional<Json> request = ParseBounded(body);
    if (!request || !request->is_object()) return AuthFailure(AuthError::Failure);
    std::int64_t now = Now();
    if (method == "signUp") {
        auto answer = accounts_->SignUp(now);
        return {200, SessionJson(answer.value)};
    }
    if (method == "signInWithIdp" || method == "signInWithGameCenter") {
        LocalAccounts::Provider provider;
        if (method == "signInWithIdp") {
            // postBody is form-encoded text inside the JSON, so it takes a second decoding by
            // FormValue.
            std::string form = TextOf(*request, "postBody");
            provider.providerId = FormValue(form, "providerId");
            // The provider's token stands for its user: there is nobody here to ask who it is.
            provider.federatedId = FormValue(form, "id_token");
            // Providers send different kinds of token. The first that is not empty is used, in the
            // order id_token, access_token, code.
            if (provider.federatedId.empty()) provider.federatedId = FormValue(form, "access_token");
            if (provider.federatedId.empty()) provider.federatedId = FormValue(form, "code");
        } else {
            provider.providerId = "gc.apple.com";
            provider.federatedId = TextOf(*request, "playerId");
            provider.displayName = TextOf(*request, "displayName");
        }
        // Without an idToken in the request, TextOf passes empty text and there is no account to
        // link to.
        auto answer = accounts_->SignInWithProvider(provider, TextOf(*request, "idToken"), now);
        if (answer.error != AuthError::None) return AuthFailure(answer.error);
        Json reply = SessionJson(answer.value);
        reply["providerId"] = provider.providerId;
        return {200, reply};
    }
    if (method == "update") {
        std::vector<std::string> remove;
        if (auto list = request->find("deleteProvider"); list != request->end() && list->is_array()) {
            for (const Json& id : *list) {
                if (id.is_string()) remove.push_back(id.get<std::string>());
            }
        }
        auto answer = accounts_->Unlink(TextOf(*request, "idToken"), remove, now);
        if (answer.error != AuthError::None) return AuthFailure(answer.error);
        return {200, AccountJson(answer.value)};
    }
    if (method == "lookup") {
        auto answer = accounts_->Lookup(TextOf(*request, "idToken"), now);
        if (answer.error != AuthError::None) return AuthFailure(answer.error);
        return {200, Json{{"users", Json::array({AccountJson(answer.value)})}}};
    }
    return AuthFailure(AuthError::OperationNotAllowed);
}

// Unlike the calls in Auth, the body here is form-encoded and the reply uses names with
// underscores.
LocalBackend::Reply LocalBackend::RefreshToken(const std::string& body) {
    if (FormValue(body, "grant_type") != "refresh_token") return AuthFailure(AuthError::InvalidUserToken);
    auto answer = accounts_->Refresh(FormValue(body, "refresh_token"), Now());
    if (answer.error != AuthError::None) return AuthFailure(answer.error);
    const LocalAccounts::Session& session = answer.value;
    return {200, Json{{"id_token", session.idToken},
                      {"refresh_token", session.refreshToken},
                      {"expires_in", std::to_string(session.expiresInSeconds)},
                      {"token_type", "Bearer"},
                      {"user_id", session.accountId},
                      {"project_id", "local"}}};
}

LocalBackend::Reply LocalBackend::Function(const std::string& name, const HttpRequest& request) {
    // Parsed before the sign-in check, because error_as_json in the body decides the shape even of
    // the Unauthenticated reply.
    std::optional<Json> body = ParseBounded(request.body);
    bool errorAsJson = false;
    if (body && body->is_object()) {
        const Json& data = (*body)["data"];
        errorAsJson = data.is_object() && data.value("error_as_json", false);
    }
    std::string token;
    for (const auto& [header, value] : request.headers) {
        // Header names ignore case. "authorization" has 13 letters, and testing the size first
        // keeps std::equal from reading past the end of it.
        if (header.size() == 13 &&
            std::equal(header.begin(), header.end(), "authorization",
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
            // Skips the 7 characters of "Bearer ". A value with another scheme leaves the token as
            // it was.
            if (value.starts_with("Bearer ")) token = value.substr(7);
        }
    }
    std::optional<std::string> account = accounts_->AccountOf(token, Now());
    try {
        // The sign-in is tested before the body, so a caller without a valid token learns nothing
        // about the rest of the request.
        if (!account)
            throw FunctionFailure{FunctionsError::Unauthenticated, "The request has no valid sign-in"};
        if (!body || !body->is_object() || !body->contains("data")) {
            throw FunctionFailure{FunctionsError::InvalidArgument, "The request is not {\"data\": ...}"};
        }
        const Json& data = (*body)["data"];
        GameFunctions functions(*database_, options_, *account, Now());
        return {200, Json{{"result", functions.Call(name, data.is_object() ? data : Json::object())}}};
    } catch (const FunctionFailure& failure) {
        // Turns a refusal by a game function into its own status and code; without this catch it
        // would leave Handle as an exception.
        return FunctionReply(failure, errorAsJson);
    } catch (const Json::exception& error) {
        // Fields of the wrong type end here as a client error. Json::exception derives from
        // std::exception, so without this catch Handle would report them as status 500.
        return FunctionReply({FunctionsError::InvalidArgument, error.what()}, errorAsJson);
    }
}

// Reads the table on each call, so a value written by SetConfiguration shows up in the next fetch.
// The state tells the client whether there are any entries at all.
LocalBackend::Reply LocalBackend::FetchConfiguration() {
    Json entries = Json::object();
    SqlStatement read(*database_, "SELECT key, value FROM configuration ORDER BY key");
    while (read.Step()) entries[std::string(read.Text(0))] = std::string(read.Text(1));
    return {200, Json{{"entries", entries}, {"state", entries.empty() ? "NO_TEMPLATE" : "UPDATE"}}};
}

// Stores the usable events and answers 204 even if some were dropped, so the sender is not told
// which.
LocalBackend::Reply LocalBackend::CollectAnalytics(const std::string& body) {
    std::optional<Json> request = ParseBounded(body);
    if (!request || !request->is_object() || !(*request)["events"].is_array()) {
        return {400, Json{{"error", {{"code", 400}, {"message", "no events"}}}}};
    }
    SqlTransaction transaction(*database_);
    SqlStatement insert(*database_, "INSERT INTO analytics (name, parameters, at) VALUES (?1, ?2, ?3)");
    std::size_t taken = 0;
    for (const Json& event : (*request)["events"]) {
        std::string name = TextOf(event, "name");
        // The count goes up only for events with a usable name, since || stops at the first true
        // test. Of 30 events with 3 unnamed, 27 count, the first 25 are stored and 2 are dropped.
        // Events that are no objects have an empty name and stop here, before their fields are
        // read.
        if (name.empty() || name.size() > MaxEventNameLength || ++taken > MaxEventsPerRequest) continue;
        std::string parameters = event.contains("params") ? event["params"].dump() : "{}";
        insert.Bind(1, name);
        insert.Bind(2, parameters);
        insert.Bind(3, Now());
        insert.Step();
        insert.Reset();
    }
    // Keeps the newest entries by id. With a limit of 1000 and a highest id of 1500, ids up to 500
    // go. In an empty table max(id) is NULL, the comparison is never true and nothing is deleted.
    SqlStatement trim(*database_, "DELETE FROM analytics WHERE id <= (SELECT max(id) FROM analytics) - ?1");
    trim.Bind(1, static_cast<std::int64_t>(options_.analyticsLogLimit));
    trim.Step();
    transaction.Commit();
    return {204, nullptr};
}

// Adds the key or replaces its value, in the database and so beyond this run.
void LocalBackend::SetConfiguration(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    SqlStatement write(*database_, "INSERT OR REPLACE INTO configuration (key, value) VALUES (?1, ?2)");
    write.Bind(1, key);
    write.Bind(2, value);
    write.Step();
}

// Oldest event first, with the parameters as JSON text. It returns a copy, which the caller can
// read without holding the lock.
std::vector<std::pair<std::string, std::string>> LocalBackend::AnalyticsLog() {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, std::string>> log;
    SqlStatement read(*database_, "SELECT name, parameters FROM analytics ORDER BY id");
    while (read.Step()) log.emplace_back(std::string(read.Text(0)), std::string(read.Text(1)));
    return log;
}

}  // namespace Engine
