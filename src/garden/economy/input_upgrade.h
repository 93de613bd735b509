#pragma once

#include <map>
#include <utility>
#include <vector>

#include "garden/economy/nutrient_entity.h"
#include "garden/economy/tree_upgrade.h"

/// An upgrade that takes nutrients from its production parents when a run starts: it runs only
/// when every input can be supplied in full.
class InputUpgrade : public TreeUpgrade {
public:
    static void Describe(Engine::TypeBuilder<InputUpgrade>& type);

    /// Each input's supplier checked; true when all of them can give their share.
    bool CanRun() override;
    using TreeUpgrade::Initialize;
    /// Also finds, for each input, the first production parent that offers its nutrient. An input
    /// that no parent offers, or a nutrient asked for twice, is a content error.
    void Initialize(TreeData& tree) override;
    /// The run step, then the starvation warnings of an upgrade at the end of the flow.
    void Update() override;
    void GetNutrients(TreeUpgrade& source) override;
    /// Marks itself running and takes its inputs from every parent that offers them.
    void StartRunning() override;
    /// Whether the last check found this upgrade's supplier of `nutrient` short while another
    /// input was there.
    bool HasRunWarningForNutrient(const NutrientEntity* nutrient) const;

    std::vector<NutrientTally> input;  // what one run at level 1 takes
    /// For each input, the parent that supplies it; in the order of `input`.
    std::vector<std::pair<NutrientTally, Engine::Ref<TreeUpgrade>>> inputConnections;
    std::map<const NutrientEntity*, bool> canTakeMask;  // per input: could its supplier give it
    int canTakeCount = 0;                               // inputs that passed the last check

protected:
    InputUpgrade() = default;
};

/// A converter: a run takes its inputs and, when it ends, yields its outputs to its children, or
/// turns them all into energy when it has no enabled child.
class OutputUpgrade : public InputUpgrade {
public:
    static void Describe(Engine::TypeBuilder<OutputUpgrade>& type);

    int AvailableNutrients() override;
    using InputUpgrade::Initialize;
    /// Also lists each output, at 0.
    void Initialize(TreeData& tree) override;
    int Take(const NutrientEntity* taken, int amount) override;
    /// False for a nutrient this upgrade does not yield.
    bool CanTake(const NutrientEntity* taken, int amount) override;
    bool HasNutrient(const NutrientEntity* offered) const override;
    void DebugNode(const std::string& message) override;
    void FinishRunning() override;

    /// What is yielded and not yet taken, per nutrient, in the order of `output`.
    const std::vector<std::pair<Engine::Ref<NutrientEntity>, int>>& Output() const { return outputNutrients; }

    std::vector<NutrientTally> output;  // what one run at level 1 yields
    std::vector<std::pair<Engine::Ref<NutrientEntity>, int>> outputNutrients;

private:
    int* Stored(const NutrientEntity* nutrient);
};
