/*
 * Checks the extension helpers for collections, numbers, text and scene hierarchies, mostly by
 * their results at the edges: repeated keys, empty input, the top bit, inactive children. The
 * first three groups are plain tests on values and need no world. The hierarchy tests use the
 * foundation fixture, because they create scene objects and one of them needs a frame to pass
 * before destroyed children are gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/scene/transform.h"
#include "foundation/extensions/collection_extensions.h"
#include "foundation/extensions/hierarchy_extensions.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/extensions/string_builder_extensions.h"
#include "foundation/extensions/text_extensions.h"
#include "foundation/foundation_fixture.h"

namespace {

namespace X = Ostrello::ExtensionMethods;

std::vector<int> Iota(int count) {
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

TEST(CollectionExtensions, DictionariesFromParallelArrays) {
    const std::vector<std::string> keys{"a", "b", "a"};
    try {
        X::Initialize(std::map<std::string, int>{}, keys, {1, 2, 3});
        ADD_FAILURE() << "a repeated key was accepted";
    } catch (const std::invalid_argument& error) {
        // The third key repeats the first. With plain values this throws and names the key; with
        // vectors as values, below, the repeat is added to the list for its key, so a holds 1 and
        // 3.
        EXPECT_STREQ(error.what(), "Key a already exists within the dictionary");
    }
    auto grouped = X::Initialize(std::map<std::string, std::vector<int>>{}, keys, {1, 2, 3});
    EXPECT_EQ(grouped["a"], (std::vector<int>{1, 3}));
    EXPECT_EQ(grouped["b"], (std::vector<int>{2}));
}

TEST(CollectionExtensions, ShufflesArePermutationsAndASeedRepeatsItsOrder) {
    std::vector<int> first = Iota(20), second = Iota(20);
    // Two generators with the same seed are needed: a single one would have moved on after the
    // first shuffle and give the second another order.
    Engine::Random a(42), b(42);
    X::Shuffle(first, &a);
    X::Shuffle(second, &b);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), Iota(20).begin()));

    std::vector<int> many = Iota(255);
    X::ShuffleBetter(many);
    EXPECT_TRUE(std::is_permutation(many.begin(), many.end(), Iota(255).begin()));
    std::vector<int> one{7};
    EXPECT_EQ(X::ShuffleBetter(one), (std::vector<int>{7}));

    // The first argument is the range and the second is how many indexes to draw. Three out of
    // three must be 0, 1 and 2 in some order, and a fourth could not be unique, so it throws.
    std::vector<int> indexes = X::CreateUniqueRandomIndexes(3, 3);
    EXPECT_TRUE(std::is_permutation(indexes.begin(), indexes.end(), Iota(3).begin()));
    EXPECT_THROW(X::CreateUniqueRandomIndexes(3, 4), std::invalid_argument);
    EXPECT_TRUE(X::CreateUniqueRandomIndexes(3, 0).empty());
}

TEST(CollectionExtensions, SmallOperations) {
    std::vector<int> x{1, 2}, y{3};
    EXPECT_EQ(X::Concat(&x, &y), (std::vector<int>{1, 2, 3}));
    // The element type is written out because nullptr gives the compiler nothing to deduce it
    // from.
    EXPECT_THROW(X::Concat<int>(nullptr, &y), std::invalid_argument);
    EXPECT_TRUE(X::ContainsAny(x, {5, 2}));
    EXPECT_EQ(X::RemoveAt(x, 0), (std::vector<int>{2}));
    EXPECT_TRUE(X::IsNullOrEmpty<int>(nullptr));
    std::vector<int> pair{1, 2};
    X::Swap(pair, 0, 1);
    EXPECT_EQ(pair, (std::vector<int>{2, 1}));
}

TEST(NumberExtensions, MasksDigitsAndSquares) {
    // The value has ten bits set, but the result has nine flags.
    EXPECT_EQ(X::GetBooleanMask(0x3FF), std::vector<bool>(9, true));
    // Element i stands for bit i, so bits 0 and 2 give 1 + 4 = 5.
    EXPECT_EQ(X::GetBitmask({true, false, true}), 5);
    EXPECT_THROW(X::GetBitmask({}), std::invalid_argument);
    EXPECT_TRUE(X::MaskContains(static_cast<std::int32_t>(0x80000000U), 31));  // bit 31 is found
    // The second argument is a bit's index: 5 is binary 101, so bit 2 is set and bit 1 is not.
    // MaskContainsValue takes a value instead, and 7 holds both bits of 5.
    EXPECT_TRUE(X::MaskContains(5, 2));
    EXPECT_FALSE(X::MaskContains(5, 1));
    EXPECT_TRUE(X::MaskContainsValue(7, 5));
    EXPECT_EQ(X::ToVector3(X::Axis::X), Engine::Vector3(1, 0, 0));
    EXPECT_EQ(X::ToVector3(X::Axis::Y), Engine::Vector3(0, 1, 0));
    EXPECT_EQ(X::ToVector3(static_cast<X::Axis>(3)), Engine::Vector3(0, 0, 1));  // anything else is z
    EXPECT_TRUE(X::IsRange(0, 0, 2));
    EXPECT_FALSE(X::IsRange(2, 0, 2));  // the maximum is outside
    // The result for 4 is its square and not the sum 1 + 2 + 3 + 4 = 10. Negative input gives 0.
    EXPECT_EQ(X::TriangleNumber(4), 16);
    EXPECT_EQ(X::TriangleNumber(0), 0);
    EXPECT_EQ(X::TriangleNumber(-3), 0);
    // Digits come out from the lowest up, and 0 has none.
    EXPECT_EQ(X::ToArray(1203), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_TRUE(X::ToArray(0).empty());
    EXPECT_EQ(X::ToScreenOrientation(5), Engine::ScreenOrientation::AutoRotation);
    EXPECT_EQ(X::ToScreenOrientation(3), Engine::ScreenOrientation::LandscapeLeft);
    // The red channels differ by 0.02 and by 0.06, and a tolerance of 10 falls between them, so it
    // is not measured on the colours' own scale of 0 to 1.
    EXPECT_TRUE(X::IsApproximately(Engine::Color{0.5f, 0, 0, 1}, Engine::Color{0.52f, 0, 0, 1}, 10));
    EXPECT_FALSE(X::IsApproximately(Engine::Color{0.5f, 0, 0, 1}, Engine::Color{0.56f, 0, 0, 1}, 10));
}

TEST(TextExtensions, TrailingNumbersCountUp) {
    struct Case {
        const char* text;
        const char* next;
    };
    // Leading zeros stay in front of the counted number, so 07 becomes 08 but 09 becomes 010, one
    // character longer. Text without a trailing number gets a space and a 1, even when it is
    // empty.
    for (Case c : {Case{"Level", "Level 1"}, Case{"Level 9", "Level 10"}, Case{"Item07", "Item08"},
                   Case{"Item09", "Item010"}, Case{"abc", "abc 1"}, Case{"", " 1"}})
        EXPECT_EQ(X::IncrementEndNumber(c.text), c.next) << c.text;
    // The trailing number is too large for a 32-bit integer.
    EXPECT_THROW(X::IncrementEndNumber("x99999999999"), std::out_of_range);
    // With no words to look for, the condition holds for any text.
    EXPECT_TRUE(X::ContainsAll("anything", {}));
    EXPECT_FALSE(X::ContainsAll("oak tree", {"oak", "elm"}));

    std::string text;
    namespace S = Ostrello::Utility::StringBuilderExtensions;
    // The width of 5 includes the sign, which comes before the zeros: -0042. The next call pads
    // nothing and writes 255 in base 16, and the last keeps two decimals.
    S::Concat(text, std::int32_t{-42}, 5);
    S::Concat(text, std::uint32_t{255}, 0, '0', 16);
    text += ' ';
    S::Concat(text, 2.5f, 2);
    EXPECT_EQ(text, "-0042FF 2.50");
    X::Clear(text);
    EXPECT_TRUE(text.empty());
}

class HierarchyTest : public Testing::FoundationTest {};

TEST_F(HierarchyTest, PathsActiveChildrenTagsAndDestruction) {
    Engine::SceneObject& root = Create("root");
    Engine::SceneObject& a = root.CreateChild("A");
    Engine::SceneObject& b = a.CreateChild("B");
    Engine::SceneObject& c = b.CreateChild("C");
    // The path includes both ends, so an object's path from itself is just its name.
    EXPECT_EQ(X::GetPath(c, a), "A/B/C");
    EXPECT_EQ(X::GetPath(c, c), "C");

    Engine::SceneObject& first = b.CreateChild("first");
    Engine::SceneObject& off = b.CreateChild("off");
    Engine::SceneObject& third = b.CreateChild("third");
    off.SetActive(false);
    third.tag = "Player";
    EXPECT_EQ(X::GetActiveChildCount(b), 3U);  // C, first, third
    // The index counts active children only: third is the fourth child but has index 2, since off
    // is skipped.
    EXPECT_EQ(X::GetActiveChild(b, 2), &third);
    EXPECT_EQ(X::GetActiveChild(b, 3), nullptr);
    EXPECT_EQ(X::FindChildWithTag(root.GetTransform(), "Player"), &third);
    // The tag is set on an inactive object, which the search passes over.
    off.tag = "Hidden";
    EXPECT_EQ(X::FindChildWithTag(root.GetTransform(), "Hidden"), nullptr);
    (void)first;

    X::DestroyChildren(b);
    // The count of four includes the inactive child, which is destroyed with the others.
    EXPECT_EQ(b.ChildCount(), 4U);  // until the frame's end
    Step();
    EXPECT_EQ(b.ChildCount(), 0U);
}

class Marker : public Engine::Component {};

TEST_F(HierarchyTest, ComponentsAreGatheredFromListsOfComponents) {
    // The type exists only in these tests, so it is registered here, with its base, before an
    // object is given one.
    Engine::TypeRegistry::Add<Marker, Engine::Component>("Marker");
    Engine::SceneObject& parent = Create("parent");
    Engine::SceneObject& first = parent.CreateChild("first");
    Engine::SceneObject& second = parent.CreateChild("second");
    Engine::SceneObject& bare = Create("bare");
    auto& parentOwn = parent.AddComponent<Marker>();
    auto& secondOwn = second.AddComponent<Marker>();
    EXPECT_EQ(X::GetIndex(secondOwn), 1U);  // after the transform
    // The first and third entries have no Marker of their own, and second is listed twice, which
    // shows how each form treats gaps and repeats.
    const std::vector<Engine::Component*> list{&first.GetTransform(), &second.GetTransform(),
                                               &bare.GetTransform(), &second.GetTransform()};
    EXPECT_EQ(X::GetComponents<Marker>(list, list.size()), (std::vector<Marker*>{&secondOwn, &secondOwn}));
    // The count limits how much of the list is read. Only the first entry is looked at here, and
    // it has no Marker.
    EXPECT_EQ(X::GetComponents<Marker>(list, 1), std::vector<Marker*>{});
    // The array form gives them in reverse; the parents' form drops repeats.
    EXPECT_EQ(X::GetComponentsReversed<Marker>(list, 2), std::vector<Marker*>{&secondOwn});
    // The order fits a walk from the end of the list: second gives its own Marker, its repeat is
    // dropped, and first, having none, gives its parent's.
    EXPECT_EQ(X::GetComponentInParents<Marker>(list, list.size()),
              (std::vector<Marker*>{&secondOwn, &parentOwn}));
}

}  // namespace
