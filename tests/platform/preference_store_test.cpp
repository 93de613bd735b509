/*
 * Exercises a preference store on real files: typed reads, reopening, a damaged file, failing
 * writes and a read-only file. The fixture gives each test its own folder and a clock set to a
 * known time, and Open builds a store on both, so opening again shows what reached the disk. A set
 * value can be read at once from the store that holds it; EndFrame closes a frame of changes, and
 * Flush reports whether they were stored. To see the file's state, the tests close the store first
 * or open a second one beside it.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/preference_store.h"
#include "platform/storage_faults.h"
#include "platform/temporary_folder.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using Engine::PreferenceStore;
using Engine::Log::Level;

Engine::DateTime At(std::chrono::sys_seconds time) {
    using namespace std::chrono;
    // DateTime counts its ticks from 1 January of year 1, not from the 1970 epoch of sys_seconds,
    // so the distance from that day is what gets scaled: one second after it gives exactly
    // TicksPerSecond.
    auto since = time - sys_days{year{1} / January / 1};
    return {since.count() * Engine::TimeSpan::TicksPerSecond, Engine::DateTimeKind::Utc};
}

class PreferenceStoreTest : public testing::Test {
protected:
    // Each call builds a new store on the same folder. A store held by a test body is destroyed
    // before the fixture's members, so it closes while the folder still exists.
    std::unique_ptr<PreferenceStore> Open() {
        return std::make_unique<PreferenceStore>(folder.Path(), clock);
    }

    Testing::TemporaryFolder folder;
    // The damaged-file test expects this moment, 14:25:30 on 5 March 2024, in a file name as
    // 20240305-142530; change both together.
    Engine::ManualClock clock{At(std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} +
                                 std::chrono::hours{14} + std::chrono::minutes{25} +
                                 std::chrono::seconds{30})};
    Testing::LogCapture log;
};

TEST_F(PreferenceStoreTest, AValueIsReadOnlyAsItsOwnKind) {
    auto store = Open();
    store->SetInt("i", 7);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "text");
    EXPECT_EQ(store->GetInt("i", -1), 7);
    // A read as another kind converts nothing: the int 7 asked for as a float gives the caller's
    // fallback, just as an absent key does.
    EXPECT_EQ(store->GetFloat("i", -1), -1);
    EXPECT_EQ(store->GetString("i", "none"), "none");
    EXPECT_EQ(store->GetFloat("f", -1), 2.5f);
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("s", "none"), "text");
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetInt("absent", -1), -1);
    EXPECT_FALSE(store->HasKey("absent"));

    store->SetString("i", "now text");  // the kind goes with the value
    EXPECT_EQ(store->GetInt("i", -1), -1);
    EXPECT_EQ(store->GetString("i"), "now text");
    store->DeleteKey("f");
    EXPECT_FALSE(store->HasKey("f"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("i") || store->HasKey("s"));
}

TEST_F(PreferenceStoreTest, EverythingComesBackAfterReopening) {
    // Each string serves both as a key and as a value. The one with a nul inside needs its length,
    // 3 + 1 + 6 = 10, or the constructor would stop at the nul.
    const std::string odd[] = {"",
                               "Unlocked12",
                               "Gr\u00fc\u00dfe \U0001F333",
                               std::string("nul\0inside", 10),
                               "'); DROP TABLE preferences; --",
                               "?1 :name @x $y"};
    {
        auto store = Open();
        store->SetInt("doomed", 1);
        store->DeleteAll();  // within the same frame as what follows: only what follows stays
        for (std::size_t i = 0; i < std::size(odd); ++i) {
            store->SetInt(odd[i], static_cast<int>(i));
            // A key holds one value of one kind, so the prefix keeps this string from replacing
            // the int just set under the bare key.
            store->SetString("text" + odd[i], odd[i]);
        }
        store->SetInt("lowest", std::numeric_limits<std::int32_t>::min());
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetFloat("negative zero", -0.0f);
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("infinite", -std::numeric_limits<float>::infinity());
        store->SetString("long", std::string(1 << 20, 'x'));
        store->SetInt("deleted", 5);
        // Ends the frame here so that the deletion below falls in a later frame than the set it
        // undoes.
        store->EndFrame();
        store->DeleteKey("deleted");
        EXPECT_TRUE(store->Flush());
        store->SetInt("unflushed", 9);  // the store flushes when it closes
    }
    auto store = Open();
    EXPECT_TRUE(store->RecoveryNotice().empty());
    for (std::size_t i = 0; i < std::size(odd); ++i) {
        EXPECT_EQ(store->GetInt(odd[i], -1), static_cast<int>(i)) << odd[i];
        EXPECT_EQ(store->GetString("text" + odd[i], "absent"), odd[i]);
    }
    EXPECT_FALSE(store->HasKey("doomed"));
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_EQ(store->GetInt("lowest"), std::numeric_limits<std::int32_t>::min());
    // NaN equals nothing, itself included, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    // -0.0f compares equal to 0, so the sign bit is checked; the positive fallback makes a missing
    // key fail too.
    EXPECT_TRUE(std::signbit(store->GetFloat("negative zero", 1)));
    EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetFloat("infinite"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetString("long").size(), 1u << 20);
    EXPECT_EQ(store->GetInt("unflushed"), 9);
    EXPECT_EQ(log.Count(Level::Error), 0);
}

TEST_F(PreferenceStoreTest, RewritingTheSameValuesAllocatesNothing) {
    auto store = Open();
    // At 100 characters the text is too long for the inline buffer of the common std::string
    // implementations, so a copy made on this thread would show up in the count.
    std::string text(100, 't');
    store->SetInt("Score12", 40);
    store->SetFloat("TimeScale", 1.5f);
    store->SetString("Tree0", text);
    store->EndFrame();
    // On this thread only: the writer's own work is not counted.
    const std::uint64_t before = Testing::AllocationsOnThisThread();
    for (int frame = 0; frame < 1000; ++frame) {
        store->SetInt("Score12", 40);
        store->SetFloat("TimeScale", 1.5f);
        store->SetString("Tree0", text);
        EXPECT_EQ(store->GetInt("Score12"), 40);
        store->EndFrame();
    }
    EXPECT_EQ(Testing::AllocationsOnThisThread(), before);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        void (*damage)(const fs::path& file);
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& file) { Testing::WriteWhole(file, "this is a photo, not a store"); }},
        {"a damaged page",
         [](const fs::path& file) {
             // The header and schema on page 1 stay sound; the table's pages are overwritten.
             std::string contents = Testing::ReadWhole(file);
             // The cast keeps the low byte of i * 31, so the fill runs 0, 31, 62 and on from
             // offset 4096, and the file keeps its length.
             for (std::size_t i = 4096; i < contents.size(); ++i) contents[i] = static_cast<char>(i * 31);
             Testing::WriteWhole(file, contents);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case in an empty folder, since a file set aside by the case before would
        // take the names expected below.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        {
            auto store = Open();
            // 2000 values of 50 characters make 100,000 bytes, which carries the file well past
            // the first 4096 that the page damage spares. The store closes at the end of this
            // block, before the file is touched.
            for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(50, 'v'));
        }
        fs::path file = folder / "store.db";
        c.damage(file);
        std::string damaged = Testing::ReadWhole(file);
        // Takes the name the store would choose at the clock's time. The damaged file must then
        // get the suffix -2, and the earlier one must stay as it was.
        Testing::WriteWhole(folder / "store.db.damaged-20240305-142530", "an earlier one");

        auto store = Open();
        EXPECT_NE(store->RecoveryNotice().find("damaged"), std::string::npos) << store->RecoveryNotice();
        EXPECT_NE(store->RecoveryNotice().find("store.db.damaged-20240305-142530-2"), std::string::npos)
            << store->RecoveryNotice();
        EXPECT_EQ(Testing::ReadWhole(folder / "store.db.damaged-20240305-142530-2"), damaged);
        EXPECT_EQ(Testing::ReadWhole(folder / "store.db.damaged-20240305-142530"), "an earlier one");
        EXPECT_FALSE(store->HasKey("key1"));
        store->SetInt("fresh", 1);
        // Closes the store, which writes the new value out, before the next line reads it from
        // disk.
        store.reset();
        EXPECT_EQ(Open()->GetInt("fresh"), 1);
        EXPECT_TRUE(log.Contains(Level::Warning, "damaged"));
    }
}

// Each round writes one whole frame of new values while the n-th file operation from then on fails,
// for rising n, until a round gets through: meanwhile the file holds the last frame or the new one,
// never a mixture, and once the disk is sound again the retry stores the new frame.
TEST_F(PreferenceStoreTest, AFailingDiskKeepsTheOldDataAndIsRetried) {
    constexpr int Keys = 6;
    // All keys of a frame follow from one value, so a mixture of two frames shows up as a
    // mismatch. The letter repeats after 26 frames (value 27 gives 'b', as 1 does), but the
    // counters still differ.
    auto writeFrame = [](PreferenceStore& store, int value) {
        for (int k = 0; k < Keys; ++k) store.SetInt("count" + std::to_string(k), value);
        store.SetString("text", std::string(3000, static_cast<char>('a' + value % 26)));
        store.EndFrame();
    };
    // Reads through a second store while the first is still open, so it sees the file's content
    // and not the first store's memory.
    auto storedFrame = [&] {
        PreferenceStore reader(folder.Path(), clock);
        int value = reader.GetInt("count0", -1);
        for (int k = 1; k < Keys; ++k) EXPECT_EQ(reader.GetInt("count" + std::to_string(k), -1), value);
        EXPECT_EQ(reader.GetString("text"), std::string(3000, static_cast<char>('a' + value % 26)));
        return value;
    };
    for (int error : {ENOSPC, EIO, EROFS}) {
        SCOPED_TRACE(error);
        // Each error starts from a new file, as the frames count from 0 again; the store of the
        // previous error was closed when its loop body ended.
        fs::remove(folder / "store.db");
        auto store = Open();
        writeFrame(*store, 0);
        ASSERT_TRUE(store->Flush());
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            // Bounds the search, which otherwise ends only when a flush succeeds.
            ASSERT_LT(n, 100);
            log.Clear();
            Engine::StorageFaults::FailFrom(n, error);
            writeFrame(*store, n);
            bool stored = store->Flush();
            // Ends the faults before the file is read back and before the retry, so that neither
            // meets them.
            Engine::StorageFaults::Clear();
            int onDisk = storedFrame();
            if (stored) {
                EXPECT_EQ(onDisk, n);
                break;
            }
            // A failed flush may still have left the new frame on disk: for n = 3, both 2 and 3
            // are whole frames and accepted.
            EXPECT_TRUE(onDisk == n - 1 || onDisk == n) << onDisk;
            EXPECT_EQ(log.Count(Level::Error), 1);
            // Nothing is set again and the clock has not moved: this flush alone must store the
            // frame that failed. The next round relies on it, as it takes n for its old frame.
            EXPECT_TRUE(store->Flush());
            EXPECT_EQ(storedFrame(), n);
            EXPECT_TRUE(log.Contains(Level::Info, "saved again"));
        }
    }
}

// Runs `check` as a user that file permissions apply to: the test itself, or an unprivileged child
// when the test runs as root.
void AsUnprivileged(const fs::path& folder, const std::function<void()>& check) {
    // Root may write to a file of mode 0444, so as root the refusal under test would not happen.
    if (::geteuid() != 0) {
        check();
        return;
    }
    constexpr uid_t Nobody = 65534;
    // The child must own the file to change its mode back later, and the folder to create files in
    // it.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        ASSERT_EQ(::chown(entry.path().c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown(folder.c_str(), Nobody, Nobody), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which skips the fixture's destructors; they would remove the
    // folder the parent still uses. Its test failures stay in its own memory, so the exit status
    // carries them to the parent.
    if (child == 0) {
        // The group goes first: once the user has been changed, the process may no longer change
        // its group.
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) ::_exit(2);
        check();
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (2: it could not drop root)";
}

TEST_F(PreferenceStoreTest, AReadOnlyFileKeepsItsDataUntilItCanBeWrittenAgain) {
    // The temporary store closes at the end of this statement, so 10 is on disk before the file
    // becomes read-only.
    Open()->SetInt("Score3", 10);
    fs::path file = folder / "store.db";
    ::chmod(file.c_str(), 0444);
    AsUnprivileged(folder.Path(), [&] {
        Testing::LogCapture childLog;
        {
            auto store = Open();
            EXPECT_EQ(store->GetInt("Score3"), 10);
            store->SetInt("Score3", 11);
            store->EndFrame();
            EXPECT_FALSE(store->Flush());
            EXPECT_TRUE(childLog.Contains(Level::Error, "readonly"))
                << testing::PrintToString(childLog.Messages(Level::Error));
            // The failed write does not undo the change in memory: this store answers 11 while the
            // file, read by a second store, still holds 10.
            EXPECT_EQ(store->GetInt("Score3"), 11);
            EXPECT_EQ(PreferenceStore(folder.Path(), clock).GetInt("Score3"), 10);
            ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
            // The same open store must recover once the mode allows writing, without being
            // reopened.
            EXPECT_TRUE(store->Flush());
        }
        EXPECT_EQ(Open()->GetInt("Score3"), 11);
    });
}

}  // namespace
