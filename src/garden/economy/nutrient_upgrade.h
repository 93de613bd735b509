#pragma once

#include "garden/economy/tree_upgrade.h"

/// The root of one nutrient: each tap queues a run, and each run yields `Level` * 2 of the
/// nutrient, taken by its children or, without an enabled child, turned into energy at once.
class NutrientUpgrade : public TreeUpgrade {
public:
    static void Describe(Engine::TypeBuilder<NutrientUpgrade>& type);

    int AvailableNutrients() override { return output; }
    /// Taps are waiting; a root runs whether or not it is enabled.
    bool CanRun() override { return simulateCount > 0; }
    /// The nutrient's asset name.
    std::string Key() const override;
    /// The nutrient's start cost on the current tree.
    int Cost() override;
    void Simulate() override { ++simulateCount; }
    void GetNutrients(TreeUpgrade& source) override;
    int Take(const NutrientEntity* taken, int amount) override;
    bool CanTake(const NutrientEntity* taken, int amount) override;
    bool HasNutrient(const NutrientEntity* offered) const override;
    void FinishRunning() override;

    int Output() const { return output; }
    void SetOutput(int amount) { output = amount; }

    Engine::Ref<NutrientEntity> nutrient;
    int output = 0;         // yielded and not yet taken
    int simulateCount = 0;  // taps queued and not yet run
};
