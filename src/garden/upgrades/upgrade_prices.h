#pragma once

namespace Ostrello {
class IPoints;
}  // namespace Ostrello
class TreeData;
class TreeUpgrade;

/// The one price rule of the upgrade screens, and how they pay.
namespace UpgradePrices {

/// What `tree` pays next for `upgrade`: its `Cost` while the tree does not own it, else the next
/// level of the tree's own copy (`LevelUpCost`).
int Price(const TreeData& tree, TreeUpgrade& upgrade);
/// Takes `price` from the energy score and leaves the played tree's balance at the score's value,
/// so that the tree's record holds what is left.
void Spend(Ostrello::IPoints& energy, int price);

}  // namespace UpgradePrices
