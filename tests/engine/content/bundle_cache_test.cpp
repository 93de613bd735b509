/*
 * Checks a folder of stored bundles, keyed by address and version: storing, finding, replacing and
 * removing them. The tests look at the real files as well as at the cache's answers, in a folder
 * that is deleted before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "engine/content/bundle_cache.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    // A file that is empty or cannot be opened gives "".
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> Files(const fs::path& folder) {
    // A set, because directory iteration has no fixed order.
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) names.insert(item.path().filename().string());
    return names;
}

class BundleCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        folder_ = fs::path(testing::TempDir()) / ("bundle-cache-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
    const std::string garden_ = "https://example.org/bundles/garden.zip";
    // Used as a path, this address would climb out of the cache folder.
    const std::string birds_ = "https://example.org/bundles/../../birds.zip";
};

TEST_F(BundleCacheTest, KeepsEachVersionOfEachAddress) {
    Engine::BundleCache cache(folder_);
    EXPECT_FALSE(cache.Get(garden_, 1));
    fs::path stored = cache.Put(garden_, 1, "one");
    cache.Put(garden_, 2, "two");
    cache.Put(birds_, 1, "bird");
    cache.Put(garden_, 2, "two again");

    // A second cache on the same folder can only know what the first one left on disk.
    Engine::BundleCache reopened(folder_);
    ASSERT_TRUE(reopened.Get(garden_, 1));
    EXPECT_EQ(*reopened.Get(garden_, 1), stored);
    EXPECT_EQ(Contents(*reopened.Get(garden_, 1)), "one");
    EXPECT_EQ(Contents(*reopened.Get(garden_, 2)), "two again");
    EXPECT_EQ(Contents(*reopened.Get(birds_, 1)), "bird");
    EXPECT_FALSE(reopened.Get(garden_, 3));
    EXPECT_FALSE(reopened.Get(garden_ + "?", 1));

    // Names come from a hash, never from the address, and no temporary file stays behind.
    for (const std::string& name : Files(folder_)) {
        EXPECT_EQ(name.find("garden"), std::string::npos);
        EXPECT_EQ(name.find(".tmp"), std::string::npos);
        EXPECT_TRUE(name.ends_with(".bundle")) << name;
    }
    // Four calls to Put leave three files, since the second Put of version 2 replaced the first.
    EXPECT_EQ(Files(folder_).size(), 3U);
}

TEST_F(BundleCacheTest, RemovesOlderVersionsAndClearsOnlyItsOwnFiles) {
    Engine::BundleCache cache(folder_);
    // Version 10 beside 2 shows that versions compare as numbers; as text, "2" sorts after "10"
    // and would be kept.
    for (std::uint32_t version : {1U, 2U, 10U}) cache.Put(garden_, version, "g");
    cache.Put(birds_, 1, "b");
    cache.RemoveOlderVersions(garden_, 10);
    EXPECT_FALSE(cache.Get(garden_, 1));
    EXPECT_FALSE(cache.Get(garden_, 2));
    EXPECT_TRUE(cache.Get(garden_, 10));
    EXPECT_TRUE(cache.Get(birds_, 1));

    cache.Remove(birds_, 1);
    EXPECT_FALSE(cache.Get(birds_, 1));

    std::ofstream(folder_ / "notes.txt") << "mine";
    cache.Clear();
    EXPECT_FALSE(cache.Get(garden_, 10));
    EXPECT_EQ(Files(folder_), (std::set<std::string>{"notes.txt"}));
}

TEST_F(BundleCacheTest, AFolderThatCannotBeWrittenIsAnError) {
    // With a plain file at this path, no folder can be made beneath it. Building the cache must
    // still succeed; only Put reports the error, and Get finds nothing.
    std::ofstream(folder_.string()) << "a file where the folder should be";
    Engine::BundleCache cache(folder_ / "inside");
    EXPECT_THROW(cache.Put(garden_, 1, "g"), Engine::BundleError);
    EXPECT_FALSE(cache.Get(garden_, 1));
    fs::remove(folder_);
}

}  // namespace
