/*
 * Times a full round trip of a saved tree: record to text, text back to record. Three record types
 * describe their members to the serializer by name, and the tree nests lists of the other two. A
 * helper registers the types and fills one tree with fixed values, so every run works on the same
 * text. The timed loop then writes it, reads it and takes the typed result out.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "foundation/serialization/serialize.h"
#include "foundation/serialization/value_records.h"

namespace {

using Ostrello::Serialization::Float3;
using Ostrello::Serialization::Float4;
using Ostrello::Serialization::StorableBuilder;

// All three records give this same library string beside their type name.
constexpr std::string_view Library = "Ambergrove, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A planted tree's record of the size the game keeps: nested records and twenty upgrades.
struct BenchUpgrade {
    std::int32_t id = 0;
    std::int32_t level = 0;
    Float3 upgradeNodePosition;
    bool enabled = true;
    float progress = 0;
    std::string name;
    // Each line ties a member to the name it is stored under, so a member added to the struct has
    // to be added here as well to be part of the record.
    static void Describe(StorableBuilder<BenchUpgrade>& type) {
        type.Name("BenchUpgrade", Library)
            .Member<&BenchUpgrade::id>("id")
            .Member<&BenchUpgrade::level>("level")
            .Member<&BenchUpgrade::upgradeNodePosition>("upgradeNodePosition")
            .Member<&BenchUpgrade::enabled>("enabled")
            .Member<&BenchUpgrade::progress>("progress")
            .Member<&BenchUpgrade::name>("name");
    }
};

// The records are filled by position from a braced list, so the order of the members matters: {10,
// 0, 0.25f} sets id, amount and share.
struct BenchNutrient {
    std::int32_t id = 0;
    std::int32_t amount = 0;
    float share = 0;
    static void Describe(StorableBuilder<BenchNutrient>& type) {
        type.Name("BenchNutrient", Library)
            .Member<&BenchNutrient::id>("id")
            .Member<&BenchNutrient::amount>("amount")
            .Member<&BenchNutrient::share>("share");
    }
};

struct BenchTree {
    std::int32_t id = 0;
    std::string seed;
    std::int32_t energy = 0;
    std::int32_t growthLevel = 0;
    float timeResource = 0;
    Engine::DateTime startDate;
    Engine::DateTime interactionStopDate;
    Float3 position;
    Float4 rotation;
    std::int32_t timeCharges = 0;
    std::int32_t comboCount = 0;
    float speedMultiplier = 1;
    float recycleMultiplier = 1;
    bool complete = false;
    std::string rulesName;
    std::vector<std::int32_t> unlockedAnimals;
    std::vector<BenchNutrient> nutrients;
    std::vector<BenchUpgrade> upgrades;
    // All eighteen data members are listed, in the order of their declaration.
    static void Describe(StorableBuilder<BenchTree>& type) {
        type.Name("BenchTree", Library)
            .Member<&BenchTree::id>("id")
            .Member<&BenchTree::seed>("seed")
            .Member<&BenchTree::energy>("energy")
            .Member<&BenchTree::growthLevel>("growthLevel")
            .Member<&BenchTree::timeResource>("timeResource")
            .Member<&BenchTree::startDate>("startDate")
            .Member<&BenchTree::interactionStopDate>("interactionStopDate")
            .Member<&BenchTree::position>("position")
            .Member<&BenchTree::rotation>("rotation")
            .Member<&BenchTree::timeCharges>("timeCharges")
            .Member<&BenchTree::comboCount>("comboCount")
            .Member<&BenchTree::speedMultiplier>("speedMultiplier")
            .Member<&BenchTree::recycleMultiplier>("recycleMultiplier")
            .Member<&BenchTree::complete>("complete")
            .Member<&BenchTree::rulesName>("rulesName")
            .Member<&BenchTree::unlockedAnimals>("unlockedAnimals")
            .Member<&BenchTree::nutrients>("nutrients")
            .Member<&BenchTree::upgrades>("upgrades");
    }
};

BenchTree MakeTree() {
    // The records are registered before the first object is written or read. The benchmark library
    // may run the function more than once, so these calls can be repeated within one process.
    Ostrello::Serialization::Serialize::RegisterRecords();
    Ostrello::Serialization::StorableRegistry::Add<BenchUpgrade>();
    Ostrello::Serialization::StorableRegistry::Add<BenchNutrient>();
    Ostrello::Serialization::StorableRegistry::Add<BenchTree>();
    // Members not assigned below, such as the position and the combo count, keep their defaults
    // and still take part in the round trip.
    BenchTree tree;
    tree.id = 100;
    tree.seed = "48151623";
    tree.energy = 12500;
    tree.growthLevel = 4;
    tree.timeResource = 3.5f;
    tree.startDate = Engine::DateTime::Create(2026, 3, 1, 8, 30);
    tree.interactionStopDate = Engine::DateTime::Create(2026, 3, 4, 21, 15, 30);
    tree.rotation = Float4(Engine::Quaternion(1, 0, 0, 0));
    tree.rulesName = "Oak rules";
    tree.unlockedAnimals = {3, 9, 14, 27};
    // Four nutrients with a share of 0.25 each, which add up to 1. The last one is {13, 120,
    // 0.25}.
    for (int i = 0; i < 4; ++i) tree.nutrients.push_back({10 + i, 40 * i, 0.25f});
    // The remainders vary the content without randomness. Upgrade 7 gets id 27, level 2, x = -840,
    // is enabled and is named "Upgrade 0"; upgrade 6 is disabled because 6 divides by 3. The
    // twenty upgrades share seven names.
    for (int i = 0; i < 20; ++i)
        tree.upgrades.push_back({20 + i, i % 5, Float3(-120.0f * static_cast<float>(i), 30, 0), i % 3 != 0,
                                 0.5f, "Upgrade " + std::to_string(i % 7)});
    return tree;
}

void SerializeTree(benchmark::State& state) {
    BenchTree tree = MakeTree();
    std::size_t length = 0;
    // Writing, reading and moving the result out are timed together, so the figure doesn't tell
    // how they divide.
    for (auto _ : state) {
        std::string text = Ostrello::Serialization::Serialize::SerializeObject(tree);
        std::any read = Ostrello::Serialization::Serialize::DeserializeObject(text, typeid(BenchTree));
        // The cast throws if the reader returned another type. Moving the value in lets the tree's
        // strings and lists be taken over without being copied.
        BenchTree back = std::any_cast<BenchTree>(std::move(read));
        benchmark::DoNotOptimize(back.upgrades.data());
        length = text.size();
    }
    // The length of the text from the last pass, not a sum or a mean; the tree does not change
    // between passes.
    state.counters["text bytes"] = static_cast<double>(length);
}
BENCHMARK(SerializeTree)->Unit(benchmark::kMicrosecond);

}  // namespace
