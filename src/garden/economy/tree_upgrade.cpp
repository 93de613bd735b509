/*
 * Prices and lists a tree's upgrades and runs its production graph. `Initialize` links an owned
 * copy to the tree's copies of its parents; from then on `Update` either advances the current run
 * or starts one, and a finished run goes to the kind's own `FinishRunning`. Energy leaves through
 * `CreateEnergy`, which multiplies it before handing it to the tree. The listing functions and
 * `Select` work on the selected plot's tree, while `CreateEnergy` uses the tree that the copy
 * belongs to.
 */
#include "garden/economy/tree_upgrade.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "garden/economy/nutrient_combo.h"
#include "garden/economy/selected_plot.h"
#include "garden/model/serializable_tree_data.h"
#include "garden/model/tree_data.h"

namespace {

// One pair for all upgrades, so a listener need not subscribe to each. The toggle signal does not
// say which upgrade changed.
struct UpgradeSignals {
    Engine::Signal<> onEnableToggle;
    Engine::Signal<TreeUpgrade&> onUpgradeSelected;
};

UpgradeSignals& Signals() { return Engine::World::Current().RunStatic<UpgradeSignals>(); }

}  // namespace

// Callers work in 64 bits and narrow here, so 2,000,000,000 * 5 ends as 2,147,483,647 instead of
// overflowing.
std::int32_t ClampToInt(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void TreeUpgrade::Describe(Engine::TypeBuilder<TreeUpgrade>& type) {
    type.Field("enabled", &TreeUpgrade::enabled)
        .Field("showInTree", &TreeUpgrade::showInTree)
        .Field("runTime", &TreeUpgrade::runTime)
        .Field("maxLevel", &TreeUpgrade::maxLevel)
        .Field("parentCostMultiplier", &TreeUpgrade::parentCostMultiplier)
        .Field("upgradesRequired", &TreeUpgrade::upgradesRequired)
        .Field("combo", &TreeUpgrade::combo)
        .Field("parents", &TreeUpgrade::parents)
        .Method("Select", &TreeUpgrade::Select)
        .Method("IncreaseLevel", &TreeUpgrade::IncreaseLevel)
        .Method("SetEnabled", &TreeUpgrade::SetEnabled);
}

Engine::Signal<>& TreeUpgrade::onEnableToggle() { return Signals().onEnableToggle; }
Engine::Signal<TreeUpgrade&>& TreeUpgrade::onUpgradeSelected() { return Signals().onUpgradeSelected; }

// An empty list means that nothing can be bought now; `nullopt` means that there is no tree to buy
// for.
std::optional<std::vector<TreeUpgrade*>> TreeUpgrade::GetPossibleUpgrades(int availableEnergy) {
    TreeData* tree = SelectedPlot::Tree();
    if (!tree) return std::nullopt;
    std::vector<TreeUpgrade*> possible;
    const auto owned = static_cast<std::int64_t>(tree->GetUpgrades().size());
    for (TreeUpgrade* upgrade : Ostrello::Key::FindAll<TreeUpgrade>()) {
        if (tree->HasUpgrade(upgrade) || upgrade->Cost() > availableEnergy ||
            owned < upgrade->upgradesRequired)
            continue;
        // An unset parent slot counts as not owned, so an upgrade with one is not offered.
        bool parentsOwned = std::ranges::all_of(
            upgrade->parents,
            [tree](const Engine::Ref<TreeUpgrade>& each) { return each && tree->HasUpgrade(each.Get()); });
        if (upgrade->IsRoot() || parentsOwned) possible.push_back(upgrade);
    }
    return possible;
}

// The pointers are to the tree's own copies, and hold only as long as the tree keeps them.
std::optional<std::vector<TreeUpgrade*>> TreeUpgrade::GetPossibleUpgradeLevelUps(int availableEnergy) {
    TreeData* tree = SelectedPlot::Tree();
    if (!tree) return std::nullopt;
    std::vector<TreeUpgrade*> possible;
    for (const std::unique_ptr<TreeUpgrade>& upgrade : tree->GetUpgrades())
        if (!upgrade->IsMaxLevel() && upgrade->LevelUpCost() <= availableEnergy)
            possible.push_back(upgrade.get());
    return possible;
}

// Climbs the entity parents until a kind with its own `Cost`, such as a root, ends the recursion.
// With a root at 10 and multipliers of 5, its child costs 50 and the grandchild 250.
int TreeUpgrade::Cost() {
    auto* priced = dynamic_cast<TreeUpgrade*>(parent.Get());
    if (!priced) {
        Engine::Log::Error("{}: the upgrade's price needs an upgrade as its entity parent", name);
        return std::numeric_limits<std::int32_t>::max();
    }
    if (pricing_) {
        Engine::Log::Error("{}: the upgrade's entity parents go round in a loop", name);
        return std::numeric_limits<std::int32_t>::max();
    }
    // Raised only around the recursive call: if the chain comes back to this upgrade, the check
    // above stops it. The highest price returned there stays clamped at that value on the way out
    // for multipliers of 1 or more.
    pricing_ = true;
    std::int64_t price = std::int64_t{priced->Cost()} * parentCostMultiplier;
    pricing_ = false;
    return ClampToInt(price);
}

// An upgrade at level 3 that costs 50 takes 150 to raise.
int TreeUpgrade::LevelUpCost() { return ClampToInt(std::int64_t{level_} * Cost()); }

// Parents are matched by id, because the tree's copy is a different object from the asset that the
// slot may still name. A parent the tree does not own leaves its slot as it was.
void TreeUpgrade::Initialize(TreeData& tree) {
    treeData = &tree;
    for (const std::unique_ptr<TreeUpgrade>& owned : tree.GetUpgrades()) {
        for (Engine::Ref<TreeUpgrade>& slot : parents) {
            if (!slot || slot->id != owned->id) continue;
            // Keeps a child from being listed twice when two slots name the same parent or this
            // runs again.
            bool listed = std::ranges::any_of(owned->children, [this](const Engine::Ref<TreeUpgrade>& child) {
                return child.Get() == this;
            });
            if (owned->AcceptsChildren() && !listed) owned->children.emplace_back(this);
            slot = owned.get();
        }
    }
}

// Sets the flag directly rather than through `SetEnabled`, so loading raises no toggle signal.
void TreeUpgrade::Load(const SerializableTreeUpgrade& row) {
    level_ = row.level;
    enabled = row.enabled;
    upgradeNodePosition_ = row.upgradeNodePosition.ToVector3();
}

void TreeUpgrade::Select() {
    TreeData* tree = SelectedPlot::Tree();
    if (!tree) {
        Engine::Log::Warning("{}: no tree is being played to add the upgrade to", name);
        return;
    }
    tree->AddUpgrade(this, nullptr);
    onUpgradeSelected().Raise(*this);
}

void TreeUpgrade::Update() {
    if (running) {
        // The factors multiply: with a combo of 2 and a speed of 1.5, a run of 3 seconds takes
        // about 1 second of game time.
        timer += Engine::Time::DeltaTime() * static_cast<float>(ComboMultiplier()) *
                 SelectedPlot::SpeedMultiplier();
        // Time beyond the run's end is dropped, so one update ends at most one run. The state is
        // reset before `FinishRunning`, which therefore sees an idle upgrade.
        if (timer > runTime) {
            running = false;
            timer = 0;
            FinishRunning();
        }
    } else if (CanRun()) {
        StartRunning();
    }
}

void TreeUpgrade::GetNutrients(TreeUpgrade& /*source*/) {}

int TreeUpgrade::Take(const NutrientEntity* /*nutrient*/, int /*amount*/) { return 0; }

bool TreeUpgrade::CanTake(const NutrientEntity* /*nutrient*/, int /*amount*/) { return false; }

bool TreeUpgrade::HasNutrient(const NutrientEntity* /*nutrient*/) const { return false; }

void TreeUpgrade::DebugNode(const std::string& message) { Engine::Log::Info("{}\n{}", name, message); }

void TreeUpgrade::StartRunning() {
    running = true;
    onStartRunning.Raise();
}

// Raised even when the value is the same as before.
void TreeUpgrade::SetEnabled(bool value) {
    enabled = value;
    onEnableToggle().Raise();
}

bool TreeUpgrade::HasEnabledChildren() const {
    return std::ranges::any_of(children, [](const Engine::Ref<TreeUpgrade>& child) {
        return child && child->enabled && !child->IsPassive();
    });
}

// This upgrade's own flag is not tested, only those above it. Parents are looked up by id in the
// tree, so the answer is right for an asset as well as for a copy.
bool TreeUpgrade::HasDisabledAncestor() const {
    TreeData* tree = SelectedPlot::Tree();
    if (!tree) return false;
    // Depth first through the production parents as the current tree owns them; a graph that
    // loops is walked once.
    std::vector<const TreeUpgrade*> pending{this};
    std::vector<const TreeUpgrade*> seen;
    while (!pending.empty()) {
        const TreeUpgrade* upgrade = pending.back();
        pending.pop_back();
        if (std::ranges::find(seen, upgrade) != seen.end()) continue;
        seen.push_back(upgrade);
        for (const Engine::Ref<TreeUpgrade>& slot : upgrade->parents) {
            const TreeUpgrade* owned = slot ? tree->GetOwnedUpgrade(slot->id) : nullptr;
            if (!owned) continue;
            if (!owned->enabled) return true;
            pending.push_back(owned);
        }
    }
    return false;
}

// A run time of zero or less reads as 0, which also avoids the division.
float TreeUpgrade::RunTimePercent() const {
    return runTime > 0 ? std::clamp(timer / runTime, 0.0f, 1.0f) : 0.0f;
}

int TreeUpgrade::ComboMultiplier() const { return combo ? combo->Multiplier() : 1; }

// The factors add up rather than multiply. Recycle 2, bonus 3 and combo 4 give 2 + 3 + 4 - 1 = 8;
// the less one makes the neutral values 1, 0 and 1 give 1.
int TreeUpgrade::EnergyMultiplier() const {
    return ClampToInt(std::int64_t{SelectedPlot::RecycleMultiplier()} + SelectedPlot::EnergyMultiplier() +
                      ComboMultiplier() - 1);
}

void TreeUpgrade::CreateEnergy(int amount) {
    if (!treeData) {
        Engine::Log::Error("{}: only a tree's own upgrade makes energy", name);
        return;
    }
    // An amount of 10 at a factor of 8 gives the tree 80.
    int multiplied = ClampToInt(std::int64_t{amount} * EnergyMultiplier());
    treeData->AddEnergy(multiplied);
    if (multiplied != 0) onEnergyAdded.Raise(multiplied);
}

// The starting upgrade is marked without asking whether it has the nutrient, since it is the one
// that lacks it. The marks last until `PreUpdate` clears them.
void TreeUpgrade::SetRunWarning(const NutrientEntity* nutrient) {
    // Up the graph through every parent that offers the nutrient; a graph that loops is walked once.
    std::vector<TreeUpgrade*> pending{this};
    std::vector<TreeUpgrade*> seen;
    while (!pending.empty()) {
        TreeUpgrade* upgrade = pending.back();
        pending.pop_back();
        if (std::ranges::find(seen, upgrade) != seen.end()) continue;
        seen.push_back(upgrade);
        upgrade->hasRunWarning = true;
        for (const Engine::Ref<TreeUpgrade>& each : upgrade->parents)
            if (each && each->HasNutrient(nutrient)) pending.push_back(each.Get());
    }
}
