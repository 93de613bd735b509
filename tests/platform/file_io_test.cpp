/*
 * Checks whole-file reading and replacing, first with ordinary contents and then with injected
 * storage faults. The fault test moves the failure one step further each round until a replace
 * gets through. After each round it looks at the file and counts the folder's entries, so a
 * leftover temporary file would show.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/storage_faults.h"
#include "platform/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

int Entries(const fs::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

TEST(FileIo, ReplacesAndReadsWholeFiles) {
    Testing::TemporaryFolder folder;
    fs::path file = folder / "tree.bin";
    std::string big(3 << 20, '\0');
    // Fills 3 MiB with a repeating run of all 256 byte values, zero bytes included.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    // The explicit length of 3 keeps the text from ending at its zero byte. The empty string comes
    // after a longer one, so old contents left behind would be noticed.
    for (const std::string& contents : {std::string("first"), std::string(), big, std::string("a\0b", 3)}) {
        ASSERT_TRUE(Engine::ReplaceFile(file, contents).Ok());
        Engine::FileResult read = Engine::ReadFile(file);
        ASSERT_TRUE(read.Ok()) << read.error;
        EXPECT_EQ(read.contents, contents);
    }
    EXPECT_EQ(Entries(folder.Path()), 1);

    Engine::FileResult missing = Engine::ReadFile(folder / "missing");
    EXPECT_EQ(missing.errorCode, ENOENT);
    EXPECT_NE(missing.error.find("missing\": No such file"), std::string::npos) << missing.error;
    Engine::FileResult noFolder = Engine::ReplaceFile(folder / "no" / "file", "x");
    EXPECT_EQ(noFolder.errorCode, ENOENT);
}

// Fails the n-th step (create, write, sync, rename, sync the folder) for rising n: until the rename the
// old file stays whole, and no temporary file is left behind at any step.
TEST(FileIo, AFailedReplaceLeavesTheOldFile) {
    Testing::TemporaryFolder folder;
    fs::path file = folder / "photo.txt";
    ASSERT_TRUE(Engine::ReplaceFile(file, "old").Ok());
    bool renamed = false;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        Engine::StorageFaults::FailFrom(n, ENOSPC);
        Engine::FileResult result = Engine::ReplaceFile(file, "new contents");
        // Cleared before the file is inspected, so that the faults affect the replace alone.
        Engine::StorageFaults::Clear();
        std::string now = Testing::ReadWhole(file);
        EXPECT_EQ(Entries(folder.Path()), 1);
        if (result.Ok()) {
            EXPECT_EQ(now, "new contents");
            EXPECT_TRUE(renamed) << "the folder sync was never failed";
            break;
        }
        EXPECT_EQ(result.errorCode, ENOSPC);
        EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
        // Only the folder's sync comes after the rename.
        if (now == "new contents") {
            // The replace reports an error even though the new contents are already in place. From
            // this round on the file can no longer hold "old".
            renamed = true;
        } else {
            EXPECT_EQ(now, "old");
            EXPECT_FALSE(renamed);
        }
        // Ends the loop if no round ever succeeds.
        ASSERT_LT(n, 20);
    }
}

}  // namespace
