#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/registration.h"
#include "platform/sql_database.h"
#include "platform/temporary_folder.h"
#include "playtest/playtest_runner.h"

// A saved garden whose stored values are spoilt one at a time, and whose calendar jumps a year:
// the game must start every time, and lose no more than the spoilt value.
namespace {

namespace fs = std::filesystem;

struct StoredValue {
    int kind = 0;  // as the store keeps it: 0 whole number, 1 real number, 2 text
    std::string text;
};
using StoredValues = std::map<std::string, StoredValue>;

StoredValues ReadStore(const fs::path& file) {
    Engine::SqlConnection connection(file);
    Engine::SqlStatement rows(connection, "SELECT key, kind, CAST(value AS TEXT) FROM preferences");
    StoredValues values;
    while (rows.Step())
        values[std::string(rows.Text(0))] = {static_cast<int>(rows.Int(1)), std::string(rows.Text(2))};
    return values;
}

/// One way of spoiling a value: the kind and the value it is stored with instead.
struct Spoiling {
    const char* name;  // of the test case
    const char* what;
    int kind;
    const char* value;  // null stores SQL NULL
};

void PrintTo(const Spoiling& spoiling, std::ostream* out) { *out << spoiling.what; }

void Spoil(const fs::path& file, const std::string& key, const Spoiling& spoiling) {
    Engine::SqlConnection connection(file);
    Engine::SqlStatement update(connection, "UPDATE preferences SET kind = ?1, value = ?2 WHERE key = ?3");
    update.Bind(1, static_cast<std::int64_t>(spoiling.kind));
    if (spoiling.value) {
        update.Bind(2, std::string_view(spoiling.value));
    } else {
        update.BindNull(2);
    }
    update.Bind(3, key);
    update.Step();
}

class StoredValuesTest : public testing::Test {
protected:
    StoredValuesTest() {
        setenv("AMBERGROVE_CONTENT_DIR", AMBERGROVE_SOURCE_DIR "/content", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // A garden with a tree grown a while on the second plot, stored by quitting.
        Playtest::Runner runner(Options(saved_.Path(), Start()), out_);
        for (const char* line : {"skip-tutorials", "wait 1", "tap Next", "wait 1", "tap Plant", "wait 1",
                                 "tap Plant Seed", "wait 30", "away 600", "wait 2"})
            EXPECT_TRUE(runner.RunLine(line)) << line << ": " << out_.str();
    }

    static Engine::DateTime Start() {
        return Engine::DateTime::Create(2026, 6, 1, 10, 0, 0, 0, Engine::DateTimeKind::Utc);
    }
    static Playtest::Runner::Options Options(const fs::path& data, Engine::DateTime clock) {
        Playtest::Runner::Options options;
        options.dataDir = data;
        options.clock = clock;
        options.registerTypes = Ambergrove::RegisterEverything;
        return options;
    }

    /// Plays the saved garden, changed by `change`, for a few seconds and through a restart, on a
    /// copy; what is stored afterwards. Errors about the spoilt value may be logged: only a failure
    /// to start or to run counts.
    StoredValues PlayCopy(const std::string& name, Engine::DateTime clock,
                          const std::function<void(const fs::path& store)>& change) {
        fs::path copy = scratch_ / name;
        fs::create_directories(copy);
        fs::copy(saved_.Path(), copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove(copy / "instance.lock");
        change(copy / "store.db");
        {
            Playtest::Runner runner(Options(copy, clock), out_);
            runner.RunLine("wait 2");
            runner.RunLine("restart");
            runner.RunLine("wait 1");
            out_.str({});
            runner.RunLine("dump");
            EXPECT_NE(out_.str().find("/Garden Screen"), std::string::npos)
                << name << ": the garden is not shown";
        }
        StoredValues after = ReadStore(copy / "store.db");
        fs::remove_all(copy);
        return after;
    }

    /// Every key of `before` but `spoilt` is still stored, with its kind.
    static void ExpectKept(const StoredValues& before, const StoredValues& after, const std::string& spoilt,
                           const std::string& what) {
        for (const auto& [key, value] : before) {
            if (key == spoilt) continue;
            auto found = after.find(key);
            if (found == after.end()) {
                ADD_FAILURE() << what << ": lost " << key;
            } else {
                EXPECT_EQ(found->second.kind, value.kind) << what << ": " << key;
            }
        }
    }

    Testing::TemporaryFolder saved_;
    Testing::TemporaryFolder scratch_;
    std::ostringstream out_;
};

class EachValueSpoilt : public StoredValuesTest, public testing::WithParamInterface<Spoiling> {};

TEST_P(EachValueSpoilt, CostsThatValueAlone) {
    const StoredValues before = ReadStore(saved_ / "store.db");
    ASSERT_GT(before.size(), 3u) << "the saved garden should hold the tree and the garden's state";
    const Spoiling& spoiling = GetParam();
    int run = 0;
    for (const auto& stored : before) {
        const std::string& key = stored.first;  // named, not bound, so the lambda may take it
        StoredValues after = PlayCopy(std::to_string(run++), Start(),
                                      [&](const fs::path& store) { Spoil(store, key, spoiling); });
        ExpectKept(before, after, key, key + " as " + spoiling.what);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StoredValues, EachValueSpoilt,
    testing::Values(Spoiling{"Rubbish", "rubbish", 2, "\x01{[\"not a value\xff\xfe"},
                    Spoiling{"Empty", "empty", 2, ""},
                    Spoiling{"NumberAsText", "a number as text", 2, "12 apples"},
                    Spoiling{"TextAsWholeNumber", "text as a whole number", 0, "-9223372036854775808"},
                    Spoiling{"HugeRealNumber", "a huge real number", 1, "1e308"},
                    Spoiling{"Nothing", "nothing at all", 1, nullptr}),
    [](const testing::TestParamInfo<Spoiling>& spoilt) { return std::string(spoilt.param.name); });

TEST_F(StoredValuesTest, TheCalendarMovedAYearForwardOrBackLosesNothing) {
    const StoredValues before = ReadStore(saved_ / "store.db");
    for (int days : {365, -365}) {
        Engine::DateTime clock = Start().AddDays(days);
        StoredValues after = PlayCopy("calendar" + std::to_string(days), clock, [](const fs::path&) {});
        ExpectKept(before, after, {}, "a year " + std::string(days > 0 ? "forward" : "back"));
    }
}

}  // namespace
