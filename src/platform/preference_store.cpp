/*
 * Holds the preferences in memory and saves their changes to an SQLite file from a second thread.
 * The constructor loads the rows into values_, setting a damaged file aside, and reads are
 * answered from there without touching the disk. Setters change values_ and note the change in
 * frame_; EndFrame hands frame_ to the Writer, which merges it into incoming_, then into batch_,
 * and commits batch_ in one transaction. Flush takes the same path but waits for the outcome. Once
 * the store is built, only the writer thread uses the connection, and the Writer's mutex guards
 * the hand-over.
 */
#include "platform/preference_store.h"

#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <fmt/std.h>

#include "base/log.h"
#include "platform/sql_database.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// Stored format: one row a key; `kind` says how to read `value`. Changing either changes every
// player's saved game, so a change must come with a new `user_version` and a migration.
enum Kind : int { IntKind = 0, FloatKind = 1, StringKind = 2 };  // a float's NaN is kept as NULL
// The value column has no declared type, so SQLite keeps an integer, real or text just as it was
// bound.
constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS preferences "
    "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* SetVersion = "PRAGMA user_version = 1";

// Makes the table in a new file; an existing one is left untouched, so a read-only file still opens.
void EnsureTable(SqlConnection& connection) {
    SqlStatement exists(connection, "SELECT count(*) FROM sqlite_schema WHERE name = 'preferences'");
    if (exists.Step() && exists.Int(0) != 0) return;
    connection.Exec("BEGIN IMMEDIATE");
    connection.Exec(CreateTable);
    connection.Exec(SetVersion);
    connection.Exec("COMMIT");
}

std::unique_ptr<SqlConnection> OpenForWriting(const fs::path& file) {
    auto connection = std::make_unique<SqlConnection>(file);
    EnsureTable(*connection);
    return connection;
}

// Ticks count from the first day of year 1. A clock 93784 seconds past that start is one day, 2 h,
// 3 min and 4 s on, which gives .damaged-00010102-020304.
std::string DamagedSuffix(const Clock& clock) {
    using namespace std::chrono;
    DateTime now = clock.LocalNow();
    auto time = sys_days{year{1} / January / 1} + seconds{now.ticks / TimeSpan::TicksPerSecond};
    auto day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss clockTime{time - day};
    return fmt::format(".damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clockTime.hours().count(), clockTime.minutes().count(), clockTime.seconds().count());
}

// Renames the damaged file, and a journal that belongs to it, to a name not yet taken.
fs::path SetAside(const fs::path& file, const Clock& clock) {
    std::string base = file.string() + DamagedSuffix(clock);
    fs::path aside = base;
    std::error_code error;
    // Tries the plain name, then -2, -3 and so on, because a rename could overwrite a file already
    // there.
    for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}-{}", base, n);
    fs::rename(file, aside, error);
    if (error) {
        throw StoreError(fmt::format("The preferences in {} are damaged and cannot be moved aside: {}", file,
                                     error.message()));
    }
    // SQLite finds a journal by its name. Left behind, it could be played back into the new file;
    // renamed to match, it stays with the damaged one.
    fs::path journal = file.string() + "-journal";
    if (fs::exists(journal, error)) fs::rename(journal, aside.string() + "-journal", error);
    return aside;
}

}  // namespace

/// Commits handed-over changes on its own thread, a batch of whole frames at a time; a batch that
/// fails stays and is tried again with whatever came after it.
class PreferenceStore::Writer {
public:
    Writer(fs::path file, std::unique_ptr<SqlConnection> connection, Options options)
        : file_(std::move(file)),
          connection_(std::move(connection)),
          commitDelay_(std::chrono::duration_cast<SteadyClock::duration>(
              std::chrono::duration<double>(options.commitDelaySeconds))),
          retryDelay_(std::chrono::duration_cast<SteadyClock::duration>(
              std::chrono::duration<double>(options.retrySeconds))),
          thread_([this] { Run(); }) {}

    // Run makes one last pass after seeing stopping_, so changes handed over before this still get
    // an attempt.
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Hand(Changes& frame) {
        {
            std::lock_guard lock(mutex_);
            incoming_.Merge(std::move(frame));
        }
        wake_.notify_one();
    }

    // Waits for the writer's pass that takes this frame and returns how it went. An empty frame
    // still causes a pass, which also retries a batch that failed earlier.
    bool Flush(Changes& frame) {
        std::unique_lock lock(mutex_);
        incoming_.Merge(std::move(frame));
        std::uint64_t ticket = ++flushesAsked_;
        wake_.notify_one();
        done_.wait(lock, [&] { return flushesDone_ >= ticket; });
        return flushOk_;
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            // A stop or an unanswered flush ends the wait at once; ordinary changes wait until
            // nextAttempt_. The conditions are tested again after each wake, since a wake may come
            // too early.
            while (!stopping_ && flushesAsked_ == flushesDone_) {
                bool work = !incoming_.Empty() || !batch_.Empty();
                if (work && SteadyClock::now() >= nextAttempt_) break;
                if (work) {
                    wake_.wait_until(lock, nextAttempt_);
                } else {
                    wake_.wait(lock);
                }
            }
            bool stop = stopping_;
            // Noted under the same lock as taking the changes. A flush asked for during the commit
            // has changes that are not in this batch: if 1 is noted here and flush 2 arrives
            // meanwhile, flushesDone_ becomes 1 and the next round starts at once for 2.
            std::uint64_t ticket = flushesAsked_;
            batch_.Merge(std::move(incoming_));
            // The disk may be slow, and the main thread must be able to hand over a frame
            // meanwhile.
            lock.unlock();

            bool ok = batch_.Empty() || Commit();
            if (ok) batch_ = {};

            lock.lock();
            nextAttempt_ = SteadyClock::now() + (ok ? commitDelay_ : retryDelay_);
            flushesDone_ = ticket;
            flushOk_ = ok;
            done_.notify_all();
            // Uses the value read before the commit, so a stop that arrives during it still gets a
            // round for the changes that came in with it.
            if (stop) return;
        }
    }

    // Runs without the mutex, touching only what belongs to the writer thread. On failure batch_
    // is left as it was, for Run to retry.
    bool Commit() {
        try {
            if (!connection_) connection_ = OpenForWriting(file_);
            connection_->Exec("BEGIN IMMEDIATE");
            try {
                Write();
                connection_->Exec("COMMIT");
            } catch (const SqlError&) {
                // The result is ignored: after some errors SQLite has already rolled back and
                // would refuse this, and the first error is the one to report.
                sqlite3_exec(connection_->Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        } catch (const SqlError& error) {
            // Reopened for the next try: a file that was read-only, or a disk that was full, may have
            // been put right since, and a connection that opened read-only stays so.
            connection_.reset();
            // A fault that lasts, such as a full disk, is logged once rather than at each retry.
            if (error.what() != lastError_) {
                lastError_ = error.what();
                Log::Error("Cannot save the preferences in {}: {}; trying again", file_, lastError_);
            }
            return false;
        }
        if (!lastError_.empty()) {
            lastError_.clear();
            Log::Info("The preferences in {} are saved again", file_);
        }
        return true;
    }

    void Write() {
        // Must come first: the values in the batch were set after the deletion and have to survive
        // it.
        if (batch_.deleteAll) connection_->Exec("DELETE FROM preferences");
        SqlStatement replace(*connection_,
                             "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)");
        SqlStatement remove(*connection_, "DELETE FROM preferences WHERE key = ?1");
        for (const auto& [key, value] : batch_.values) {
            SqlStatement& statement = value ? replace : remove;
            // Both statements are reused from row to row, and SQLite refuses new bindings on one
            // that has run until it is reset.
            statement.Reset();
            statement.Bind(1, std::string_view(key));
            if (value) {
                // The index of the held type doubles as the stored kind, 0 int, 1 float, 2 string,
                // so the order of types in the variant is part of the file format.
                statement.Bind(2, std::int64_t{static_cast<Kind>(value->index())});
                if (const auto* i = std::get_if<std::int32_t>(&*value)) {
                    statement.Bind(3, std::int64_t{*i});
                } else if (const auto* f = std::get_if<float>(&*value)) {
                    if (std::isnan(*f)) {
                        statement.BindNull(3);
                    } else {
                        statement.Bind(3, static_cast<double>(*f));
                    }
                } else {
                    statement.Bind(3, std::string_view(std::get<std::string>(*value)));
                }
            }
            statement.Step();
        }
    }

    const fs::path file_;
    std::unique_ptr<SqlConnection> connection_;  // the writer thread's alone; none after a failure
    const SteadyClock::duration commitDelay_;
    const SteadyClock::duration retryDelay_;
    Changes batch_;  // the writer thread's alone
    std::string lastError_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    Changes incoming_;
    std::uint64_t flushesAsked_ = 0;
    std::uint64_t flushesDone_ = 0;
    bool flushOk_ = true;
    bool stopping_ = false;
    SteadyClock::time_point nextAttempt_{};

    std::thread thread_;  // last, so that it starts after everything above is made
};

// Folds later changes into these, the later one winning for a key. With a=1 and b=2 here, a later
// removal of b and c=3 give a=1, b removed, c=3; a later deletion of everything followed by b=3
// leaves just that deletion and b=3.
void PreferenceStore::Changes::Merge(Changes&& later) {
    if (later.deleteAll) {
        deleteAll = true;
        values = std::move(later.values);
    } else if (values.empty()) {
        values = std::move(later.values);
    } else {
        while (!later.values.empty()) {
            auto node = later.values.extract(later.values.begin());
            auto it = values.find(node.key());
            if (it != values.end()) {
                it->second = std::move(node.mapped());
            } else {
                values.insert(std::move(node));
            }
        }
    }
    // A moved-from map may hold anything, and the caller goes on using it as its next, empty
    // frame.
    later.values.clear();
    later.deleteAll = false;
}

PreferenceStore::PreferenceStore(const fs::path& folder, const Clock& clock, Options options) {
    fs::path file = folder / FileName;
    std::unique_ptr<SqlConnection> connection;
    // Can run twice, the second time on a fresh file, so it starts by clearing what a broken first
    // read left.
    auto load = [&] {
        values_.clear();
        connection = std::make_unique<SqlConnection>(file);
        SqlStatement check(*connection, "PRAGMA integrity_check");
        if (!check.Step() || check.Text(0) != "ok")
            throw SqlError(SQLITE_CORRUPT, "the integrity check failed");
        EnsureTable(*connection);
        SqlStatement rows(*connection, "SELECT key, kind, value FROM preferences");
        while (rows.Step()) {
            std::string key(rows.Text(0));
            switch (rows.Int(1)) {
                case IntKind:
                    values_.insert_or_assign(std::move(key), static_cast<std::int32_t>(rows.Int(2)));
                    break;
                case FloatKind:
                    values_.insert_or_assign(std::move(key), rows.IsNull(2)
                                                                 ? std::numeric_limits<float>::quiet_NaN()
                                                                 : static_cast<float>(rows.Double(2)));
                    break;
                case StringKind:
                    values_.insert_or_assign(std::move(key), std::string(rows.Text(2)));
                    break;
                // The row stays in the file until its key is set or all keys are deleted.
                default:
                    Log::Warning("The preference {:?} in {} has an unknown kind and is ignored", key, file);
            }
        }
    };
    try {
        try {
            load();
        } catch (const SqlError& error) {
            // Other failures, such as a file that cannot be opened, leave the file where it is and
            // become a StoreError below.
            if (!error.IsDamage()) throw;
            connection.reset();
            fs::path aside = SetAside(file, clock);
            recoveryNotice_ = fmt::format(
                "The saved game in {} was damaged. It has been kept as {}, and the game starts afresh.",
                folder.string(), aside.filename().string());
            Log::Warning("{} ({})", recoveryNotice_, error.what());
            load();
        }
    } catch (const SqlError& error) {
        throw StoreError(fmt::format("Cannot open the preferences in {}: {}", file, error.what()));
    }
    writer_ = std::make_unique<Writer>(file, std::move(connection), options);
}

// Saves a frame that EndFrame has not handed over; the writer is then stopped as writer_ is
// destroyed.
PreferenceStore::~PreferenceStore() { Flush(); }

// A key stored as another kind counts as missing: GetInt on a float gives defaultValue, with no
// conversion. GetFloat and GetString do likewise.
std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* value = std::get_if<std::string>(&it->second);
    return std::string(value != nullptr ? std::string_view(*value) : defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.contains(key); }

PreferenceStore::StoredKind PreferenceStore::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return StoredKind::None;
    if (std::holds_alternative<std::int32_t>(it->second)) return StoredKind::Int;
    if (std::holds_alternative<float>(it->second)) return StoredKind::Float;
    return StoredKind::String;
}

namespace {

// The kind must match as well, so setting int 1 over float 1 counts as a change.
bool Holds(const std::variant<std::int32_t, float, std::string>& stored, std::int32_t value) {
    const auto* held = std::get_if<std::int32_t>(&stored);
    return held != nullptr && *held == value;
}
// Bit for bit, so that NaN counts as unchanged and -0 as changed.
bool Holds(const std::variant<std::int32_t, float, std::string>& stored, float value) {
    const auto* held = std::get_if<float>(&stored);
    return held != nullptr && std::bit_cast<std::uint32_t>(*held) == std::bit_cast<std::uint32_t>(value);
}
bool Holds(const std::variant<std::int32_t, float, std::string>& stored, std::string_view value) {
    const auto* held = std::get_if<std::string>(&stored);
    return held != nullptr && *held == value;
}

}  // namespace

// Updates values_ for reads and frame_ for the file. An unchanged value returns early, so setting
// the same value frame after frame causes no writes.
template <class T>
void PreferenceStore::SetValue(std::string_view key, const T& value) {
    using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
    auto it = values_.find(key);
    if (it != values_.end() && Holds(it->second, value)) return;
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), Value(std::in_place_type<Stored>, value)).first;
    } else {
        it->second.template emplace<Stored>(value);
    }
    // Keeps one entry a key: setting 1, 2 and 3 within a frame writes only 3, and a removal noted
    // earlier in the frame is replaced.
    auto change = frame_.values.find(key);
    if (change != frame_.values.end()) {
        change->second = it->second;
    } else {
        frame_.values.emplace(it->first, it->second);
    }
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { SetValue(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { SetValue(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { SetValue(key, value); }

// The removal is noted even for a key first set in this frame, since frame_ does not tell whether
// the file has a row for it. The entry in values_ is erased last because it supplies the key.
void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    auto change = frame_.values.find(key);
    if (change != frame_.values.end()) {
        change->second.reset();
    } else {
        frame_.values.emplace(it->first, std::nullopt);
    }
    values_.erase(it);
}

// Earlier changes of the frame no longer matter and are dropped; those made afterwards are noted
// on top of the deletion.
void PreferenceStore::DeleteAll() {
    values_.clear();
    frame_.values.clear();
    frame_.deleteAll = true;
}

// Handing over a frame whole keeps changes made together in one commit; an empty frame does not
// wake the writer.
void PreferenceStore::EndFrame() {
    if (frame_.Empty()) return;
    writer_->Hand(frame_);
}

// Blocks the caller until the attempt is over. On false the writer keeps the changes for its next
// try.
bool PreferenceStore::Flush() { return writer_->Flush(frame_); }

}  // namespace Engine
