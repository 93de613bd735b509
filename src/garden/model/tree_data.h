#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/date_time.h"
#include "base/maths.h"
#include "base/random.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture_2d.h"
#include "engine/object/signal.h"
#include "foundation/entities/entity.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/model/grow_operation.h"
#include "garden/model/serializable_tree_data.h"
#include "garden/model/tree_rules.h"

namespace Ostrello {
class GlobalEvent;
class Score;
}  // namespace Ostrello

class NutrientCombo;
class TimeUpgrade;
class TreeController;
class TreePart;
class TreeUpgrade;

/// A kind of tree as designed (a seed) and, copied for a garden plot, the live model of the tree
/// planted there: its seed and rules, its level, energy and time charges, its nutrients and the
/// upgrades it owns, its materials, and its stored record. The same seed and content always grow
/// the same tree, since a plot stores only the seed.
class TreeData : public Ostrello::Entity {
public:
    static void Describe(Engine::TypeBuilder<TreeData>& type);
    static constexpr int MIN_NUTRIENT_EFFECT_CLICKS = 100;

    TreeData();
    ~TreeData() override;

    /// Rebuilds the rule and part tables from their lists (after loading, and for every copy).
    void OnAfterDeserialize() override;

    // Life cycle
    /// Seeds the tree: a new seed when asked for, then the random source and the noise offset; in
    /// play also the tree's own materials, nutrients and default upgrades.
    void InitializeTree();
    /// Restores a stored tree into this fresh copy of its asset. Rows naming upgrades or nutrients
    /// that no longer exist are reported and left out.
    void Load(std::string_view key, const SerializableTreeData& record);
    /// Makes this tree the one the energy score shows, and recharges its charges from the record.
    void Play();
    /// Writes the record. A tree not played since it was loaded or stopped keeps the record's
    /// charges and stop time, which its live values have not moved on from.
    void Save();
    /// Saves, and the tree is no longer being played.
    void Stop();
    /// Charges recomputed from the last record (on resuming or regaining focus).
    void LoadTimeResource();
    void ClearSave();
    /// One frame of the tree's economy: charges recharge and every owned upgrade works.
    void Simulate();

    // Economy
    /// Energy from the upgrades: at most the level's limit in one call, never negative.
    void AddEnergy(int amount);
    /// Pays for the next level and enters it; nothing at the last level. The balance is not checked.
    void GrowToNextOperation();
    /// `GrowToNextOperation` on the tree being played.
    void TriggerCurrentSeedGrow();
    /// One tap of the nutrient named `key`.
    void AddNutrient(const std::string& key) { AddNutrient(key, 1, true); }
    /// Taps that cost one charge whatever the amount; with `simulate`, the nutrient's root upgrade
    /// runs once for each. An unknown nutrient, or one without a root to run, changes nothing.
    void AddNutrient(const std::string& key, int amount, bool simulate);
    /// Buys a copy of `upgrade` for this tree, restored from `row` when given; nothing when owned.
    void AddUpgrade(TreeUpgrade* upgrade, const SerializableTreeUpgrade* row = nullptr);
    /// Raises this tree's copy of `upgrade` one level, up to its highest; false when not owned or
    /// already there.
    bool LevelUpUpgrade(const TreeUpgrade* upgrade);
    /// Whether an owned upgrade has `upgrade`'s id.
    bool HasUpgrade(const TreeUpgrade* upgrade) const;
    TreeUpgrade* GetOwnedUpgrade(int upgradeId) const;
    const std::vector<std::unique_ptr<TreeUpgrade>>& GetUpgrades() const { return upgrades; }
    TimeUpgrade* GetTimeUpgrade() const;

    // Rules and draws
    bool ContainsRule(char16_t key) const { return rulesDictionary.contains(key); }
    /// One alternative of the key's rule, or the key itself when it has none.
    std::string GetRule(char16_t key) { return std::string(ChooseRule(key)); }
    /// As `GetRule`, without copying.
    std::string_view ChooseRule(char16_t key);
    /// As `ChooseRule`, for a rule of this tree already looked up.
    std::string_view ChooseRule(TreeRule& rule) { return rule.Choose(Source()); }
    bool ContainsPart(char16_t key) const { return partsDictionary.contains(key); }
    /// The bound part; throws `TreeContentError` for an unbound key or a missing part.
    TreePart& GetPart(char16_t key) const;
    std::string ApplyReplacementRules(std::string path) const;
    /// A turn about `axis` of one of ten steps of `growthAngle`, times `multiplier` (one draw).
    Engine::Quaternion GetRotation(Engine::Vector3 axis, float multiplier);
    /// The angle in degrees that `GetRotation` turns by (the same draw).
    float GetRotationAngle(float multiplier);
    float GetSize(const TreePart& part);
    /// In 0.001 .. 0.999 (one draw).
    float GetRandom();
    /// In [min, max); `min` without a draw when the range is empty.
    int GetRandom(int min, int max);
    /// A noise sample in -1 .. 1 at a position of the tree (no draw).
    float GetVariance(Engine::Vector2 position) const;

    // Levels
    GrowOperation* GrowthOp() const;
    /// None at the last level.
    GrowOperation* NextGrowthOp() const;
    int GrowthOperationIndex() const { return growthLevel; }
    bool IsComplete() const { return growthLevel == static_cast<int>(growthOperations.size()) - 1; }
    float Growth() const;
    int MaxEnergy() const;
    bool IsGrowOperationComplete(const GrowOperation* op) const;
    int GetOperationIndex(const GrowOperation* op) const;
    /// The first level whose growth limit reaches `growth`, else the last.
    int GetOperationIndex(float growth) const;
    Engine::Vector2 GetCurrentOpertationNutrientLimits() const;
    Engine::Vector2 GetCurrentOpertationGrowthLimits() const;

    /// The level's energy limit less the energy shown.
    int AvailableEnergy() const;

    // Time charges
    bool Interactable() const { return timeResource > 1; }
    /// The base charges, those of the time upgrades, and the selected plot's.
    int MaxTimeResource() const;
    /// Clamped to 0 .. max(`MaxTimeResource`, current): charges above the maximum stay.
    void AddTimeResource(float amount);
    /// "Day " and the whole days since planting, plus 1.
    std::string AgeHeader() const;

    // Nutrients, materials and bonuses
    /// Taps of the tree's nutrients in all.
    int TotalNutrients() const;
    /// How many of the tree's nutrients have been tapped.
    int GetNutrientTypeCount() const;
    /// The tree's own copy of the nutrient named `name`; null, reported, when it has none.
    NutrientEntity* GetNutrient(const std::string& name) const;
    /// Whether the tree owns a root upgrade under `key`.
    bool IsNutrientUnlocked(const std::string& key) const { return rootUpgradesDictionary.contains(key); }
    /// The nutrient's share of the taps, at least `MIN_NUTRIENT_EFFECT_CLICKS` counting as all.
    float GetNutrientAffect(const NutrientEntity* nutrient) const;
    /// What the root upgrade of the nutrient asset costs on this tree.
    int GetNutrientEnergyCost(const NutrientEntity* nutrient) const;
    /// The tree's own copy of the material under `key`; null, reported, when it has none.
    Engine::Material* GetMaterial(const std::string& key) const;
    /// The bonuses a complete tree gives the plots beside it; none before.
    std::vector<Ostrello::Entity*> ActiveBonuses() const;

    Engine::Signal<> onLevelChanged;
    /// Each energy amount asked for, before it is clamped.
    Engine::Signal<int> onEnergyAdded;
    /// The upgrade asset bought.
    Engine::Signal<TreeUpgrade&> onUpgradeAdded;
    /// The tree's own copy levelled.
    Engine::Signal<TreeUpgrade&> onUpgradeLeveled;

    bool randomizeSeed = true;
    std::string seed;
    int iterations = 5;
    Engine::Vector2 growthAngle{20, 30};  // degrees: bounds of a turn
    float noiseScale = 10;
    Engine::Ref<Engine::Texture2D> noiseTexture;
    Engine::Ref<TreeController> seedTemplate;
    std::vector<Engine::Ref<GrowOperation>> growthOperations;
    std::string saveKey;
    float timeResource = 0;
    int maxTimeResource = 5;
    float timeResourceDelay = 5;  // seconds one charge takes
    int growthLevel = 0;
    Engine::DateTime startDate;  // local
    int energy = 0;              // the balance, mirrored from the energy score
    Engine::Ref<Ostrello::Score> energyScore;
    Engine::Ref<NutrientCombo> nutrientCombo;
    Engine::Ref<Ostrello::GlobalEvent> growTreeEvent;  // raised on every level-up
    std::vector<NutrientEntityStarter> nutrients;      // in display order
    std::vector<Engine::Ref<TreeUpgrade>> defaultUpgrades;
    std::vector<Ostrello::DynamicValueData> materials;  // by key: "Trunk", "Leaf", "Flower"...
    std::vector<Engine::Ref<Ostrello::Entity>> bonuses;
    std::vector<Engine::Ref<Ostrello::Entity>> climates;
    std::vector<TreeRule> rules;
    std::vector<TreeReplaceRule> replacementRules;
    std::vector<TreeRulePart> parts;

    std::unordered_map<char16_t, TreeRule> rulesDictionary;
    std::unordered_map<char16_t, Engine::Ref<TreePart>> partsDictionary;
    std::map<std::string, std::unique_ptr<Engine::Material>> materialsDictionary;
    std::map<std::string, std::unique_ptr<NutrientEntity>> nutrientsDictionary;  // by the asset's name
    std::map<std::string, Engine::Ref<TreeUpgrade>> rootUpgradesDictionary;      // by the upgrade's `Key`
    std::vector<std::unique_ptr<TreeUpgrade>> upgrades;                          // in the order bought
    std::optional<Engine::Random> random;
    int noiseOffset = 0;
    std::optional<SerializableTreeData> saveData;

protected:
    /// A copy (which has no content path) rebuilds its tables too; a loaded asset did on loading.
    void OnCreated() override;

private:
    Engine::Random& Source();
    /// The tree's own materials, nutrients and default upgrades, made afresh.
    void InitializeOwned();
    /// The score's limit set to this level's, or false (reported) without a score or a level.
    bool PrepareScore();
    /// The noise texture's grey levels, read once per texture.
    void ReadNoise() const;

    mutable std::vector<float> noiseGrey_;  // [v * noiseWidth_ + u], rows from the bottom
    mutable const Engine::Texture2D* noiseRead_ = nullptr;
    mutable int noiseWidth_ = 0;
    mutable int noiseHeight_ = 0;
    bool played_ = false;  // played since it was last loaded or stopped
};
