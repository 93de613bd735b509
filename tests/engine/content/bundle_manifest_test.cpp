/*
 * Checks how a JSON bundle manifest is read and how the order of loading is worked out from it.
 * The tests share one manifest text and compare plain strings: entry pointers become names, and a
 * thrown BundleError becomes its message. The shared text parses without error although its last
 * three entries can't be ordered; those fail when LoadOrder reaches them.
 */
#include <gtest/gtest.h>

#include "engine/content/bundle_manifest.h"

namespace {

using Engine::BundleError;
using Engine::BundleManifest;

std::vector<std::string> Names(const std::vector<const Engine::BundleManifestEntry*>& order) {
    std::vector<std::string> names;
    names.reserve(order.size());
    for (const auto* entry : order) names.push_back(entry->name);
    return names;
}

// Gives "" when the action throws no BundleError. Exceptions of other types pass through and fail
// the test.
std::string Error(const std::function<void()>& action) {
    try {
        action();
    } catch (const BundleError& e) {
        return e.what();
    }
    return "";
}

// birds and trees both need base; garden needs both; cycle-a and cycle-b need each other.
const char* const Manifest = R"({"bundles": [
    {"name": "garden", "file": "bundles/garden.zip", "version": 4, "dependencies": ["birds", "trees"]},
    {"name": "birds", "file": "bundles/birds.zip", "version": 2, "dependencies": ["base"]},
    {"name": "trees", "file": "bundles/trees.zip", "version": 9, "dependencies": ["base"]},
    {"name": "base", "file": "base.zip", "version": 1},
    {"name": "cycle-a", "file": "a.zip", "version": 1, "dependencies": ["cycle-b"]},
    {"name": "cycle-b", "file": "b.zip", "version": 1, "dependencies": ["base", "cycle-a"]},
    {"name": "broken", "file": "broken.zip", "version": 1, "dependencies": ["missing"]}
]})";

TEST(BundleManifest, GivesDependenciesFirstAndEachOnce) {
    BundleManifest manifest = BundleManifest::Parse(Manifest);
    ASSERT_EQ(manifest.Bundles().size(), 7U);
    const Engine::BundleManifestEntry* garden = manifest.Find("garden");
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(garden->file, "bundles/garden.zip");
    EXPECT_EQ(garden->version, 4U);
    EXPECT_EQ(garden->dependencies, (std::vector<std::string>{"birds", "trees"}));

    // Dependencies come in the order they are listed, so birds precedes trees, and the base they
    // share appears once.
    EXPECT_EQ(Names(manifest.LoadOrder({"garden"})),
              (std::vector<std::string>{"base", "birds", "trees", "garden"}));
    // Requests are taken in turn: trees brings in base, garden then adds birds and itself, and the
    // final base is already there.
    EXPECT_EQ(Names(manifest.LoadOrder({"trees", "garden", "base"})),
              (std::vector<std::string>{"base", "trees", "birds", "garden"}));
    EXPECT_EQ(Names(manifest.LoadOrder({"base"})), (std::vector<std::string>{"base"}));
}

TEST(BundleManifest, UnknownNamesAndCyclesAreErrors) {
    // Parsing accepts the cycle and the missing dependency.
    BundleManifest manifest = BundleManifest::Parse(Manifest);
    EXPECT_EQ(Error([&] { manifest.LoadOrder({"cycle-a"}); }),
              "manifest: bundles depend on each other: cycle-a -> cycle-b -> cycle-a");
    EXPECT_EQ(Error([&] { manifest.LoadOrder({"broken"}); }),
              "manifest: no bundle \"missing\" (needed by \"broken\")");
    // A name asked for directly has no "needed by" part, unlike a missing dependency.
    EXPECT_EQ(Error([&] { manifest.LoadOrder({"garden", "moss"}); }), "manifest: no bundle \"moss\"");
}

TEST(BundleManifest, RefusesMalformedText) {
    // The version 4294967296 is 2^32, one more than 32 unsigned bits hold; the file cases step out
    // of the folder or start at the root.
    const char* const cases[] = {
        "",
        "[]",
        R"({"bundles": {}})",
        R"({"bundles": [3]})",
        R"({"bundles": [{"file": "a.zip", "version": 1}]})",
        R"({"bundles": [{"name": "a", "version": 1}]})",
        R"({"bundles": [{"name": "a", "file": "../a.zip", "version": 1}]})",
        R"({"bundles": [{"name": "a", "file": "/a.zip", "version": 1}]})",
        R"({"bundles": [{"name": "a", "file": "a.zip", "version": "1"}]})",
        R"({"bundles": [{"name": "a", "file": "a.zip", "version": 4294967296}]})",
        R"({"bundles": [{"name": "a", "file": "a.zip", "version": 1, "dependencies": [1]}]})",
        R"({"bundles": [{"name": "a", "file": "a.zip", "version": 1}, {"name": "a", "file": "b.zip", "version": 1}]})",
    };
    for (const char* text : cases) {
        // Names the failing text, since the cases share one assertion.
        SCOPED_TRACE(text);
        EXPECT_NE(Error([&] { BundleManifest::Parse(text); }), "");
    }
}

}  // namespace
