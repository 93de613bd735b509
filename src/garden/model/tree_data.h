#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/date_time.h"
#include "base/maths.h"
#include "base/random.h"
#include "engine/graphics/texture_2d.h"
#include "engine/object/signal.h"
#include "foundation/entities/entity.h"
#include "garden/model/grow_operation.h"
#include "garden/model/serializable_tree_data.h"
#include "garden/model/tree_rules.h"

class TreeController;
class TreePart;

/// A kind of tree as designed (a seed) and, copied for a garden plot, the live model of the tree
/// planted there: its seed and rules, its level, energy and time charges, and its stored record.
/// The same seed and content always grow the same tree, since a plot stores only the seed.
class TreeData : public Ostrello::Entity {
public:
    static void Describe(Engine::TypeBuilder<TreeData>& type);
    static constexpr int MIN_NUTRIENT_EFFECT_CLICKS = 100;

    /// Rebuilds the rule and part tables from their lists (after loading, and for every copy).
    void OnAfterDeserialize() override;

    // Life cycle
    /// Seeds the tree: a new seed when asked for, then the random source and the noise offset.
    void InitializeTree();
    /// Restores a stored tree into this fresh copy of its asset.
    void Load(std::string_view key, const SerializableTreeData& record);
    void Save();
    void Stop() { Save(); }
    /// Charges recomputed from the last record (on resuming or regaining focus).
    void LoadTimeResource();
    void ClearSave();
    /// One frame of the tree's economy.
    void Simulate();

    // Rules and draws
    bool ContainsRule(char16_t key) const { return rulesDictionary.contains(key); }
    /// One alternative of the key's rule, or the key itself when it has none.
    std::string GetRule(char16_t key) { return std::string(ChooseRule(key)); }
    /// As `GetRule`, without copying.
    std::string_view ChooseRule(char16_t key);
    bool ContainsPart(char16_t key) const { return partsDictionary.contains(key); }
    /// The bound part; throws `TreeContentError` for an unbound key or a missing part.
    TreePart& GetPart(char16_t key) const;
    std::string ApplyReplacementRules(std::string path) const;
    /// A turn about `axis` of one of ten steps of `growthAngle`, times `multiplier` (one draw).
    Engine::Quaternion GetRotation(Engine::Vector3 axis, float multiplier);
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

    /// The bonuses a complete tree gives the plots beside it; none before.
    std::vector<Ostrello::Entity*> ActiveBonuses() const;

    // Time charges
    bool Interactable() const { return timeResource > 1; }
    int MaxTimeResource() const;
    /// Clamped to 0 .. max(`MaxTimeResource`, current): charges above the maximum stay.
    void AddTimeResource(float amount);
    /// "Day " and the whole days since planting, plus 1.
    std::string AgeHeader() const;

    Engine::Signal<> onLevelChanged;
    Engine::Signal<int> onEnergyAdded;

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
    int energy = 0;
    std::vector<TreeRule> rules;
    std::vector<TreeReplaceRule> replacementRules;
    std::vector<TreeRulePart> parts;
    std::vector<Engine::Ref<Ostrello::Entity>> bonuses;

    std::unordered_map<char16_t, TreeRule> rulesDictionary;
    std::unordered_map<char16_t, Engine::Ref<TreePart>> partsDictionary;
    std::optional<Engine::Random> random;
    int noiseOffset = 0;
    std::optional<SerializableTreeData> saveData;

protected:
    /// A copy (which has no content path) rebuilds its tables too; a loaded asset did on loading.
    void OnCreated() override;

private:
    Engine::Random& Source();
    /// The noise texture's grey levels, read once per texture.
    void ReadNoise() const;

    mutable std::vector<float> noiseGrey_;  // [v * noiseWidth_ + u], rows from the bottom
    mutable const Engine::Texture2D* noiseRead_ = nullptr;
    mutable int noiseWidth_ = 0;
    mutable int noiseHeight_ = 0;
};
