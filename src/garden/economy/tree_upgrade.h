#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "foundation/entities/entity.h"

class NutrientCombo;
class NutrientEntity;
class TreeData;
struct SerializableTreeUpgrade;

/// A node of a tree's upgrade production graph. The asset is what the screens list and sell; a
/// tree owns copies of those it bought (`TreeData.AddUpgrade`), wired to the tree's copies of their
/// production parents, and runs them every frame: runs take nutrients from parents and yield
/// nutrients to children, and what reaches an upgrade without an enabled child becomes energy.
/// Two parents: the entity `parent` only prices the upgrade, the production `parents` carry flow.
class TreeUpgrade : public Ostrello::Entity {
public:
    static void Describe(Engine::TypeBuilder<TreeUpgrade>& type);

    /// Raised after any upgrade is switched on or off.
    static Engine::Signal<>& onEnableToggle();
    /// Raised by `Select` with the asset selected.
    static Engine::Signal<TreeUpgrade&>& onUpgradeSelected();

    /// The current tree's upgrade assets it could buy with `availableEnergy`, in registry order:
    /// not owned, affordable, enough upgrades owned, and every production parent owned. None at
    /// all when the selected plot has no tree.
    static std::optional<std::vector<TreeUpgrade*>> GetPossibleUpgrades(int availableEnergy);
    /// The current tree's owned upgrades below their highest level whose next level it can pay.
    static std::optional<std::vector<TreeUpgrade*>> GetPossibleUpgradeLevelUps(int availableEnergy);

    // The kinds' operations
    /// Nutrients yielded and not yet taken.
    virtual int AvailableNutrients() { return 0; }
    virtual bool CanRun() { return enabled; }
    virtual bool HasRunWarning() const { return hasRunWarning; }
    /// A passive upgrade never runs and never counts as an active child.
    virtual bool IsPassive() const { return false; }
    /// What a root upgrade is found under in its tree.
    virtual std::string Key() const { return name; }
    /// The price: the entity parent's `Cost` times `parentCostMultiplier`. A parent chain that is
    /// broken or loops prices the upgrade out of reach.
    virtual int Cost();
    virtual bool AcceptsChildren() const { return true; }
    using Ostrello::Key::Initialize;
    /// Joins `data`, whose list must already hold this copy: each production parent becomes the
    /// tree's copy of it, which lists this one as a child.
    virtual void Initialize(TreeData& tree);
    /// Takes the level, the enabled flag and the graph position from a stored row.
    virtual void Load(const SerializableTreeUpgrade& row);
    /// Buys this asset for the current tree (the screens have paid), then raises `onUpgradeSelected`.
    virtual void Select();
    /// The first half of a frame: the run warnings start clear.
    virtual void PreUpdate() { hasRunWarning = false; }
    /// The second half: a run advances (by game time, the combo and the plot's speed) and ends, or
    /// one starts. The frame that starts a run does not advance it.
    virtual void Update();
    /// One tap (root upgrades).
    virtual void Simulate() {}
    /// Takes this upgrade's share of a run from `parent`, or yields its own (roots).
    virtual void GetNutrients(TreeUpgrade& source);
    /// Gives `amount` of `nutrient` when it can give all of it, else nothing.
    virtual int Take(const NutrientEntity* nutrient, int amount);
    virtual bool CanTake(const NutrientEntity* nutrient, int amount);
    virtual bool HasNutrient(const NutrientEntity* nutrient) const;
    virtual void DebugNode(const std::string& message);
    virtual void StartRunning();
    virtual void FinishRunning() = 0;

    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    int NextLevel() const { return level_ + 1; }
    bool IsMaxLevel() const { return level_ >= maxLevel; }
    void IncreaseLevel() { ++level_; }
    /// `Level` times `Cost`, held within 32 bits.
    int LevelUpCost();
    bool IsRoot() const { return parents.empty(); }
    /// The asset itself rather than a tree's copy.
    bool IsTemplate() const { return !treeData; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// At least one child is enabled and not passive.
    bool HasEnabledChildren() const;
    /// Whether a production ancestor, as the current tree owns it, is switched off.
    bool HasDisabledAncestor() const;
    float RunTimePercent() const;
    /// The energy factor: the plot's recycle and bonus multipliers and the combo's, less one.
    int EnergyMultiplier() const;
    Engine::Vector3 UpgradeNodePosition() const { return upgradeNodePosition_; }
    void SetUpgradeNodePosition(Engine::Vector3 position) { upgradeNodePosition_ = position; }
    /// `amount` times the energy factor, given to the tree (which keeps it within the level's limit).
    void CreateEnergy(int amount);
    /// Marks this upgrade starved of `nutrient`, and every production ancestor that should supply it.
    void SetRunWarning(const NutrientEntity* nutrient);

    Engine::Signal<> onStartRunning;
    /// Each energy amount this upgrade makes, multiplied and not yet clamped to the level's limit.
    Engine::Signal<int> onEnergyAdded;
    bool hasRunWarning = false;
    bool enabled = true;
    bool showInTree = true;
    float runTime = 1;  // seconds of one run at speed 1
    int maxLevel = 10;
    int parentCostMultiplier = 5;
    int upgradesRequired = 0;
    Engine::Ref<NutrientCombo> combo;
    std::vector<Engine::Ref<TreeUpgrade>> parents;
    Engine::Ref<TreeData> treeData;
    std::vector<Engine::Ref<TreeUpgrade>> children;
    float timer = 0;  // seconds of the current run, already scaled by speed
    bool running = false;

protected:
    TreeUpgrade() = default;
    /// The multiplier of the shared combo; 1 without one.
    int ComboMultiplier() const;

private:
    int level_ = 1;
    bool pricing_ = false;  // a price being worked out, to find parent chains that loop
    Engine::Vector3 upgradeNodePosition_{0, 0, 0};
};

/// A whole number held within 32 bits, as prices and energy amounts are.
std::int32_t ClampToInt(std::int64_t value);
