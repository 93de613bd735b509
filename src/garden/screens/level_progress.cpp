/*
 * Compares the energy score with the price of a tree's next growth step, for displays that show
 * how near the next level is.
 */
#include "garden/screens/level_progress.h"

#include "garden/model/tree_data.h"
#include "services/scoring/score.h"

std::optional<LevelProgress> LevelProgress::Of(const TreeData& tree, Ostrello::Score* energyScore) {
    const GrowOperation* next = tree.NextGrowthOp();
    if (!next || !energyScore) return std::nullopt;
    int energy = energyScore->Value();
    LevelProgress progress;
    progress.affordable = energy >= next->energyCost;
    // Not capped: 150 energy against a price of 100 gives 1.5.
    progress.fraction =
        next->energyCost > 0 ? static_cast<float>(energy) / static_cast<float>(next->energyCost) : 1.0f;
    return progress;
}
