/*
 * Pins the order of names in sorted lists: letters compare without case first, and case only
 * breaks ties.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/text_order.h"

namespace {

TEST(TextOrder, SortsNamesAsPeopleExpect) {
    std::vector<std::string> names = {"beaver", "Badger",  "2 owls", "bee",   "Bee", "_fox",
                                      "badger", "10 owls", "Éclair", "zebra", "b"};
    std::sort(names.begin(), names.end(), Engine::TextOrder{});
    // Digits compare one by one, so "10 owls" precedes "2 owls"; É, outside ASCII, follows z.
    EXPECT_EQ(names, (std::vector<std::string>{"_fox", "10 owls", "2 owls", "b", "badger", "Badger", "beaver",
                                               "bee", "Bee", "zebra", "Éclair"}));
}

TEST(TextOrder, CaseDecidesOnlyBetweenOtherwiseEqualNames) {
    EXPECT_LT(Engine::CompareText("apple", "Banana"), 0);
    EXPECT_LT(Engine::CompareText("Apple", "banana"), 0);
    // Lower case goes first, the reverse of ASCII order.
    EXPECT_LT(Engine::CompareText("abc", "aBc"), 0);
    EXPECT_GT(Engine::CompareText("Abc", "abC"), 0);  // the first difference of case decides
    EXPECT_LT(Engine::CompareText("ab", "abc"), 0);
    EXPECT_EQ(Engine::CompareText("same", "same"), 0);
    EXPECT_LT(Engine::CompareText("a9", "aa"), 0);
}

}  // namespace
