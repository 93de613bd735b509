#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../tree_fixture.h"
#include "garden/economy/end_upgrade.h"
#include "garden/economy/input_upgrade.h"
#include "garden/economy/nutrient_combo.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/economy/nutrient_upgrade.h"
#include "services/scoring/score.h"

namespace Testing {

/// The four nutrients with a root upgrade each, an energy score and a combo, made in code and
/// given to a tree: it takes all four nutrients and owns Light's root from the start.
struct EconomyAssets {
    explicit EconomyAssets(TreeData& tree) {
        tree.energyScore = &score;
        tree.nutrientCombo = &combo;
        const std::vector<std::string> names = {"Light", "Water", "Fertilizer", "Love"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto& nutrient = Own(std::make_unique<NutrientEntity>(), names[i], 201 + static_cast<int>(i));
            nutrients.push_back(&nutrient);
            tree.nutrients.push_back({&nutrient, 100 * static_cast<int>(i + 1)});
            auto& root =
                Own(std::make_unique<NutrientUpgrade>(), names[i] + " Root", 301 + static_cast<int>(i));
            root.nutrient = &nutrient;
            roots.push_back(&root);
        }
        tree.defaultUpgrades.emplace_back(roots[0]);
    }

    template <class T>
    T& Own(std::unique_ptr<T> made, const std::string& name, int id) {
        made->name = name;
        made->id = id;
        if constexpr (std::is_base_of_v<TreeUpgrade, T>) made->combo = &combo;
        T& kept = *made;
        owned.push_back(std::move(made));
        return kept;
    }
    /// A converter from `inputs` to `outputs` under `parents`, priced from the first parent.
    OutputUpgrade& Converter(const std::string& name, int id, const std::vector<TreeUpgrade*>& parents,
                             const std::vector<NutrientTally>& inputs,
                             const std::vector<NutrientTally>& outputs) {
        auto& converter = Own(std::make_unique<OutputUpgrade>(), name, id);
        for (TreeUpgrade* parent : parents) converter.parents.emplace_back(parent);
        converter.input = inputs;
        converter.output = outputs;
        if (!parents.empty()) converter.parent = parents.front();
        return converter;
    }
    NutrientTally Tally(int nutrient, int amount) {
        return {amount, nutrients[static_cast<std::size_t>(nutrient)]};
    }
    /// Registers every asset made so far as a key, as loading content does.
    void RegisterKeys() {
        std::vector<Engine::Object*> keys;
        keys.reserve(owned.size());
        for (const std::unique_ptr<Ostrello::Entity>& asset : owned) keys.push_back(asset.get());
        Ostrello::Key::InitializeKeys(keys);
    }

    Ostrello::Score score;
    NutrientCombo combo;
    std::vector<std::unique_ptr<Ostrello::Entity>> owned;
    std::vector<NutrientEntity*> nutrients;  // Light, Water, Fertilizer, Love
    std::vector<NutrientUpgrade*> roots;     // in the same order
};

/// A tree in play outside the garden, with the economy's assets and two levels.
class EconomyTest : public TreeTest {
protected:
    EconomyTest() {
        world_->SetPlaying(true);
        data_->saveKey = "Tree0";
        data_->id = 100;
        GrowOperation& first = Level(5, 0.1f);
        first.energyCost = 0;
        first.energyLimit = 1000;
        GrowOperation& second = Level(5, 0.5f);
        second.energyCost = 600;
        second.energyLimit = 4000;
    }

    template <class T>
    T& Own(std::unique_ptr<T> made, const std::string& name, int id) {
        return economy_->Own(std::move(made), name, id);
    }
    OutputUpgrade& Converter(const std::string& name, int id, const std::vector<TreeUpgrade*>& parents,
                             const std::vector<NutrientTally>& inputs,
                             const std::vector<NutrientTally>& outputs) {
        return economy_->Converter(name, id, parents, inputs, outputs);
    }
    void RegisterKeys() { economy_->RegisterKeys(); }
    /// Frames of the tree's economy, as its component runs it.
    void Play(int frames, double seconds = 0.1) {
        for (int i = 0; i < frames; ++i) {
            Step(1, seconds);
            data_->Simulate();
        }
    }
    TreeUpgrade* Owned(const TreeUpgrade& asset) { return data_->GetOwnedUpgrade(asset.id); }

    std::unique_ptr<EconomyAssets> economy_ = std::make_unique<EconomyAssets>(*data_);
    Ostrello::Score& score_ = economy_->score;
    NutrientCombo& combo_ = economy_->combo;
    std::vector<NutrientEntity*>& nutrients_ = economy_->nutrients;
    std::vector<NutrientUpgrade*>& roots_ = economy_->roots;
};

}  // namespace Testing
