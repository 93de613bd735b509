#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../tree_fixture.h"
#include "foundation/gameplay/points.h"
#include "garden/economy/end_upgrade.h"
#include "garden/economy/input_upgrade.h"
#include "garden/economy/nutrient_combo.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/economy/nutrient_upgrade.h"

namespace Testing {

/// A tree in play with the four nutrients, an energy score, a combo, and a small upgrade graph
/// made in code: a root for each nutrient and any converters a test adds.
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
        data_->energyScore = &score_;
        data_->nutrientCombo = &combo_;
        const std::vector<std::string> names = {"Light", "Water", "Fertilizer", "Love"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto& nutrient = Own(std::make_unique<NutrientEntity>(), names[i], 201 + static_cast<int>(i));
            nutrients_.push_back(&nutrient);
            data_->nutrients.push_back({&nutrient, 100 * static_cast<int>(i + 1)});
            auto& root =
                Own(std::make_unique<NutrientUpgrade>(), names[i] + " Root", 301 + static_cast<int>(i));
            root.nutrient = &nutrient;
            roots_.push_back(&root);
        }
        data_->defaultUpgrades.emplace_back(roots_[0]);
    }

    template <class T>
    T& Own(std::unique_ptr<T> made, const std::string& name, int id) {
        made->name = name;
        made->id = id;
        if constexpr (std::is_base_of_v<TreeUpgrade, T>) made->combo = &combo_;
        T& kept = *made;
        owned_.push_back(std::move(made));
        return kept;
    }
    /// A converter from `inputs` to `outputs` under `parents`, priced from `priceParent`.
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
    /// Registers every asset made so far as a key, as loading content does.
    void RegisterKeys() {
        std::vector<Engine::Object*> keys;
        keys.reserve(owned_.size());
        for (const std::unique_ptr<Ostrello::Entity>& asset : owned_) keys.push_back(asset.get());
        Ostrello::Key::InitializeKeys(keys);
    }
    /// Frames of the tree's economy, as its component runs it.
    void Play(int frames, double seconds = 0.1) {
        for (int i = 0; i < frames; ++i) {
            Step(1, seconds);
            data_->Simulate();
        }
    }
    TreeUpgrade* Owned(const TreeUpgrade& asset) { return data_->GetOwnedUpgrade(asset.id); }

    Ostrello::Points score_;
    NutrientCombo combo_;
    std::vector<std::unique_ptr<Ostrello::Entity>> owned_;
    std::vector<NutrientEntity*> nutrients_;  // Light, Water, Fertilizer, Love
    std::vector<NutrientUpgrade*> roots_;     // in the same order
};

}  // namespace Testing
