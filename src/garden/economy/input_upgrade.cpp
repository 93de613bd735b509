/*
 * Moves nutrients through the upgrade graph. `Initialize` pairs each input with a supplying
 * parent, `CanRun` asks those suppliers for level times amount, and `StartRunning` takes the
 * inputs out of the parents. `FinishRunning` adds the yield to `outputNutrients`, where children
 * take it, or turns it into energy. A converter's `HasNutrient` reads the list that its own
 * `Initialize` fills, so converter parents must be initialised before their children.
 */
#include "garden/economy/input_upgrade.h"

#include <algorithm>
#include <string>

#include "base/log.h"

namespace {

std::string NutrientName(const NutrientEntity* nutrient) { return nutrient ? nutrient->name : "(none)"; }

}  // namespace

void InputUpgrade::Describe(Engine::TypeBuilder<InputUpgrade>& type) {
    type.Field("input", &InputUpgrade::input);
}

bool InputUpgrade::CanRun() {
    if (!enabled) return false;
    // Reset after the `enabled` test, so a disabled upgrade keeps the count and mask of its last
    // check.
    canTakeCount = 0;
    for (const auto& [tally, supplier] : inputConnections) {
        bool ok = supplier &&
                  supplier->CanTake(tally.nutrient.Get(), ClampToInt(std::int64_t{Level()} * tally.amount));
        canTakeMask[tally.nutrient.Get()] = ok;
        if (ok) ++canTakeCount;
    }
    // Compared with `input`, not with the connections: with two inputs and one supplier found, the
    // count reaches at most 1 and the run is refused. With no inputs, 0 equals 0 and it may run.
    return canTakeCount == static_cast<int>(input.size());
}

void InputUpgrade::Initialize(TreeData& tree) {
    TreeUpgrade::Initialize(tree);
    inputConnections.clear();
    canTakeMask.clear();
    for (const NutrientTally& tally : input) {
        const NutrientEntity* wanted = tally.nutrient.Get();
        // The mask doubles as the set of nutrients already seen. Skipping a repeat leaves fewer
        // connections than inputs, so `CanRun` stays false.
        if (canTakeMask.contains(wanted)) {
            Engine::Log::Error("{}: the input {} is asked for twice", name, NutrientName(wanted));
            continue;
        }
        canTakeMask.emplace(wanted, false);
        auto supplier = std::ranges::find_if(parents, [wanted](const Engine::Ref<TreeUpgrade>& each) {
            return each && each->HasNutrient(wanted);
        });
        // An input without a supplier keeps the upgrade from ever running.
        if (supplier == parents.end()) {
            Engine::Log::Error("{}: no production parent offers the input {}", name, NutrientName(wanted));
            continue;
        }
        inputConnections.emplace_back(tally, *supplier);
    }
}

void InputUpgrade::Update() {
    TreeUpgrade::Update();
    if (!enabled || HasEnabledChildren()) return;
    // Starved: some inputs were there at the last check, but not all.
    if (canTakeCount <= 0 || canTakeCount >= static_cast<int>(input.size())) return;
    // Reached only when the last `CanRun` counted some inputs but not all; with inputs A and B and
    // only A in stock, the warning is set for B.
    for (const NutrientTally& tally : input)
        if (HasRunWarningForNutrient(tally.nutrient.Get())) SetRunWarning(tally.nutrient.Get());
}

bool InputUpgrade::HasRunWarningForNutrient(const NutrientEntity* nutrient) const {
    if (canTakeCount <= 0 || canTakeCount >= static_cast<int>(input.size())) return false;
    auto mask = canTakeMask.find(nutrient);
    return mask != canTakeMask.end() && !mask->second;
}

void InputUpgrade::GetNutrients(TreeUpgrade& source) {
    for (const NutrientTally& tally : input)
        if (source.HasNutrient(tally.nutrient.Get()))
            source.Take(tally.nutrient.Get(), ClampToInt(std::int64_t{Level()} * tally.amount));
}

void InputUpgrade::StartRunning() {
    TreeUpgrade::StartRunning();
    // `parents` may hold empty references, and a parent that offers none of the inputs is left
    // untouched by `GetNutrients`.
    for (const Engine::Ref<TreeUpgrade>& supplier : parents)
        if (supplier) GetNutrients(*supplier);
}

void OutputUpgrade::Describe(Engine::TypeBuilder<OutputUpgrade>& type) {
    type.Field("output", &OutputUpgrade::output);
}

int OutputUpgrade::AvailableNutrients() {
    // Summed in 64 bits and clamped once at the end, so several large stocks cannot overflow an
    // int.
    std::int64_t sum = 0;
    for (const auto& [nutrient, amount] : outputNutrients) sum += amount;
    return ClampToInt(sum);
}

void OutputUpgrade::Initialize(TreeData& tree) {
    InputUpgrade::Initialize(tree);
    outputNutrients.clear();
    // A nutrient listed twice in `output` gets one slot, and `FinishRunning` adds both amounts to
    // it.
    for (const NutrientTally& tally : output)
        if (!Stored(tally.nutrient.Get())) outputNutrients.emplace_back(tally.nutrient, 0);
}

int* OutputUpgrade::Stored(const NutrientEntity* nutrient) {
    // Matched by id, so another copy of the same nutrient finds the slot, whereas `HasNutrient`
    // compares pointers. The result points into the vector and is valid until the list is rebuilt.
    for (auto& [yielded, amount] : outputNutrients)
        if (yielded && nutrient && yielded->id == nutrient->id) return &amount;
    return nullptr;
}

int OutputUpgrade::Take(const NutrientEntity* taken, int amount) {
    int* stored = Stored(taken);
    // All or nothing: asking for 5 when 4 are stored takes none and returns 0.
    if (!stored || *stored < amount) return 0;
    *stored -= amount;
    return amount;
}

bool OutputUpgrade::CanTake(const NutrientEntity* taken, int amount) {
    const int* stored = Stored(taken);
    return stored && *stored >= amount;
}

bool OutputUpgrade::HasNutrient(const NutrientEntity* offered) const {
    return offered && std::ranges::any_of(outputNutrients, [offered](const auto& entry) {
               return entry.first.Get() == offered;
           });
}

void OutputUpgrade::DebugNode(const std::string& /*message*/) {
    std::string text = "Output: ";
    for (const NutrientTally& tally : output) {
        const int* stored = Stored(tally.nutrient.Get());
        text += NutrientName(tally.nutrient.Get()) + "=" + std::to_string(stored ? *stored : 0) + " ";
    }
    Engine::Log::Info("{}\n{}", name, text);
}

void OutputUpgrade::FinishRunning() {
    // The yield is added to what children have left over: 4 stored, level 3 and amount 2 make 10.
    for (const NutrientTally& tally : output)
        if (int* stored = Stored(tally.nutrient.Get()))
            *stored = ClampToInt(std::int64_t{*stored} + std::int64_t{Level()} * tally.amount);
    // With an enabled child the stock stays for it to take; otherwise everything is summed,
    // leftovers included, and the slots are emptied so that it is not paid out twice.
    if (HasEnabledChildren()) return;
    std::int64_t sum = 0;
    for (auto& [nutrient, amount] : outputNutrients) {
        sum += amount;
        amount = 0;
    }
    CreateEnergy(ClampToInt(sum));
}
