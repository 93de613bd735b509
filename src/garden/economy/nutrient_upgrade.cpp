/*
 * Runs the root upgrades, which make their nutrient from nothing instead of taking it from a
 * parent. A finished run adds to `output`, which children draw down through `CanTake` and `Take`,
 * or which becomes energy at once.
 */
#include "garden/economy/nutrient_upgrade.h"

#include <limits>

#include "base/log.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/economy/selected_plot.h"
#include "garden/model/tree_data.h"

void NutrientUpgrade::Describe(Engine::TypeBuilder<NutrientUpgrade>& type) {
    type.Field("nutrient", &NutrientUpgrade::nutrient);
}

std::string NutrientUpgrade::Key() const { return nutrient ? nutrient->name : name; }

int NutrientUpgrade::Cost() {
    TreeData* tree = SelectedPlot::Tree();
    if (!tree) {
        Engine::Log::Error("{}: a root upgrade is priced by the tree being played, and there is none", name);
        // With no tree to ask, the highest int is returned, so the upgrade does not look free.
        return std::numeric_limits<std::int32_t>::max();
    }
    return tree->GetNutrientEnergyCost(nutrient.Get());
}

void NutrientUpgrade::GetNutrients(TreeUpgrade& /*source*/) {
    // Two units per level, added to what is left: level 3 with 5 left gives 11.
    output = ClampToInt(std::int64_t{output} + std::int64_t{Level()} * 2);
}

int NutrientUpgrade::Take(const NutrientEntity* taken, int amount) {
    if (!taken || !nutrient || taken->id != nutrient->id || output < amount) return 0;
    output -= amount;
    return amount;
}

// The nutrient is not compared: a root offers only its own, and its children ask only for that.
bool NutrientUpgrade::CanTake(const NutrientEntity* /*taken*/, int amount) { return output >= amount; }

bool NutrientUpgrade::HasNutrient(const NutrientEntity* offered) const {
    return offered && offered == nutrient.Get();
}

void NutrientUpgrade::FinishRunning() {
    --simulateCount;
    GetNutrients(*this);
    // With an enabled child the stock is kept and grows from run to run until it is taken.
    if (!HasEnabledChildren()) {
        CreateEnergy(output);
        output = 0;
    }
}
