/*
 * Builds small archives in memory and checks which ones open, what they list and which BundleError
 * the others give. OpenError turns a refusal into its message, so the tests can compare text.
 * Damage that the zip library will not write is made by editing the finished bytes, either with
 * Renamed or by flipping and cutting them one position at a time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/bundle_archive.h"
#include "engine/content/zip_builder.h"

namespace {

using Engine::BundleArchive;
using Engine::BundleError;

// The message of the error that opening `bytes` throws, or "" when it opens.
std::string OpenError(std::string bytes, const Engine::BundleLimits& limits = {}) {
    // Only BundleError is caught; an exception of another type escapes and fails the test. An
    // empty result stands for success, so this relies on errors having a message.
    try {
        BundleArchive::FromMemory(std::move(bytes), limits);
    } catch (const BundleError& e) {
        return e.what();
    }
    return "";
}

// Replaces each occurrence of `from` in the archive's bytes by `to`, of the same length.
std::string Renamed(std::string bytes, const std::string& from, const std::string& to) {
    // A zip stores a name both beside the data and in the central directory, so both must change,
    // and an equal length keeps the stored offsets right. The search resumes at the replaced spot,
    // so `to` must not contain `from`, or the loop would not end.
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at)) {
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

TEST(BundleArchive, ListsAndReadsEntriesInArchiveOrder) {
    std::string bytes = Testing::BuildBundle("garden", 7, {"base", "birds"},
                                             {{"assets/nutrients/water.yaml", "name: Water\n"},
                                              {"art/", ""},
                                              {"art/leaf.svg", "<svg/>"},
                                              {"assets/empty.yaml", ""}});
    auto path = std::filesystem::path(testing::TempDir()) / "garden.bundle";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // FromFile reads it.
    std::ofstream(path, std::ios::binary) << bytes;

    for (const BundleArchive& bundle : {BundleArchive::FromMemory(bytes), BundleArchive::FromFile(path)}) {
        EXPECT_EQ(bundle.Info().name, "garden");
        EXPECT_EQ(bundle.Info().version, 7U);
        EXPECT_EQ(bundle.Info().dependencies, (std::vector<std::string>{"base", "birds"}));
        // The folder entry "art/" is left out, while an empty file stays in.
        EXPECT_EQ(bundle.Entries(), (std::vector<std::string>{"assets/nutrients/water.yaml", "art/leaf.svg",
                                                              "assets/empty.yaml"}));
        EXPECT_EQ(bundle.Read("art/leaf.svg"), "<svg/>");
        EXPECT_EQ(bundle.Read("assets/empty.yaml"), "");
        EXPECT_TRUE(bundle.Contains("assets/nutrients/water.yaml"));
        // The manifest is reached through Info only; as an entry it counts as absent.
        EXPECT_FALSE(bundle.Contains("bundle.json"));
        EXPECT_THROW(bundle.Read("bundle.json"), BundleError);
        EXPECT_THROW(bundle.Read("art/bark.svg"), BundleError);
    }
    std::filesystem::remove(path);
    EXPECT_NE(OpenError(std::string()), "");
}

TEST(BundleArchive, RefusesEntriesThatLeaveTheBundle) {
    struct Case {
        Testing::ZipEntry entry;
        std::string error;
    };
    // The third member of an entry marks it as a link, with its content as the target. Most cases
    // match only the part of the message that names the entry.
    const Case cases[] = {
        {{"/etc/passwd", "x"}, "entry \"/etc/passwd\" is not a relative content path"},
        {{"assets/../../home/x", "x"}, "entry \"assets/../../home/x\""},
        {{"../", ""}, "entry \"../\""},
        {{"art\\leaf.svg", "x"}, "entry \"art\\leaf.svg\""},
        {{"art//leaf.svg", "x"}, "entry \"art//leaf.svg\""},
        {{"art/leaf.svg", "/etc/passwd", true}, "entry \"art/leaf.svg\" is a link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.name);
        // A good entry comes first, so one bad entry must be enough to refuse the whole archive.
        std::string error = OpenError(Testing::BuildBundle("evil", 1, {}, {{"ok.yaml", "a: 1"}, c.entry}));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }

    // The zip library writes neither of these, so the stored names are changed afterwards.
    EXPECT_EQ(OpenError(Renamed(Testing::BuildBundle("evil", 1, {}, {{"artXleaf.svg", "x"}}), "artXleaf",
                                std::string("art\0leaf", 8))),
              "entry \"art\\0leaf.svg\" has a NUL in its name");
    EXPECT_NE(OpenError(Renamed(Testing::BuildBundle("twice", 1, {}, {{"a.yaml", "1"}, {"b.yaml", "2"}}),
                                "b.yaml", "a.yaml")),
              "")
        << "a name given twice";
}

TEST(BundleArchive, BoundsWhatItUnpacksTo) {
    // That is 1048576 bytes an entry, 3145728 bytes in total and 5 entries.
    Engine::BundleLimits limits{.maxEntryBytes = 1 << 20, .maxTotalBytes = 3 << 20, .maxEntries = 5};
    std::string megabyte(1 << 20, '\0');  // compresses to about a kilobyte
    // An entry of exactly the limit is still accepted.
    EXPECT_EQ(OpenError(Testing::BuildBundle("ok", 1, {}, {{"a", megabyte}, {"b", megabyte}}), limits), "");

    std::string error = OpenError(Testing::BuildBundle("bomb", 1, {}, {{"a", megabyte + '!'}}), limits);
    EXPECT_NE(error.find("entry \"a\" unpacks to 1048577 bytes"), std::string::npos) << error;
    // The three entries make exactly 3145728 bytes, so it is bundle.json that takes the total
    // over: the manifest counts too.
    error = OpenError(
        Testing::BuildBundle("bomb", 1, {}, {{"a", megabyte}, {"b", megabyte}, {"c", megabyte}}), limits);
    EXPECT_NE(error.find("unpacks to more than 3145728 bytes"), std::string::npos) << error;
    // Likewise, five empty entries and the manifest make six.
    error = OpenError(
        Testing::BuildBundle("many", 1, {}, {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}}), limits);
    EXPECT_NE(error.find("more than 5 entries"), std::string::npos) << error;
}

TEST(BundleArchive, ACorruptArchiveFailsAndNeverCrashes) {
    // The last byte differs from the rest, so a lost or shifted end would show in the comparison.
    std::string tree(5001, 'a');
    tree.back() = 'b';
    std::string good = Testing::BuildBundle("garden", 1, {}, {{"assets/tree.yaml", tree}});
    EXPECT_NE(OpenError("PK\x03\x04 this is not really a zip"), "");
    // BuildZip adds no manifest of its own, so these archives hold just what is listed.
    EXPECT_NE(OpenError(Testing::BuildZip({{"assets/tree.yaml", "a: 1"}})), "") << "no bundle.json";
    EXPECT_NE(OpenError(Testing::BuildZip({{"bundle.json", "{\"name\": 3}"}})), "");
    EXPECT_NE(OpenError(Testing::BuildZip({{"bundle.json", "not json"}})), "");
    EXPECT_NE(OpenError(Testing::BuildZip({{"bundle.json", R"({"name":"a","version":-1})"}})), "");

    // Every truncation and every flipped byte either opens or fails with a BundleError; reading
    // what opens gives the true bytes or a BundleError.
    std::size_t opened = 0;
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string damaged = good;
        // XOR with a value other than zero changes the byte at every position.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        // At position 0 the truncated copy is the empty string.
        for (const std::string& bytes : {damaged, good.substr(0, at)}) {
            try {
                BundleArchive bundle = BundleArchive::FromMemory(bytes);
                ++opened;
                for (const std::string& entry : bundle.Entries()) {
                    try {
                        std::string data = bundle.Read(entry);
                        // Damage may have altered the entry's name, so the content is compared
                        // only where the name is intact.
                        if (entry == "assets/tree.yaml") {
                            EXPECT_EQ(data, tree) << "at " << at;
                        }
                    } catch (const BundleError&) {
                    }
                }
            } catch (const BundleError&) {
            }
        }
    }
    // Without this the loop would also pass if every damaged archive were refused at opening and
    // no Read were tried.
    EXPECT_GT(opened, 0U) << "some damage is only found when an entry is read";
}

}  // namespace
