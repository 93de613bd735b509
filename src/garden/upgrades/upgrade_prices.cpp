/*
 * Settles what an upgrade costs next and pays for it, keeping the tree's stored energy equal to
 * the score.
 */
#include "garden/upgrades/upgrade_prices.h"

#include "foundation/gameplay/points.h"
#include "garden/economy/selected_plot.h"
#include "garden/economy/tree_upgrade.h"
#include "garden/model/tree_data.h"

namespace UpgradePrices {

int Price(const TreeData& tree, TreeUpgrade& upgrade) {
    TreeUpgrade* owned = tree.GetOwnedUpgrade(upgrade.id);
    return owned ? owned->LevelUpCost() : upgrade.Cost();
}

void Spend(Ostrello::IPoints& energy, int price) {
    energy.AddPoints(-price);
    // Read after the deduction, so the tree gets the new balance; without a selected tree just the
    // score changes.
    if (TreeData* tree = SelectedPlot::Tree()) tree->energy = energy.Value();
}

}  // namespace UpgradePrices
