#include "../hub/hub_fixture.h"
#include "economy_fixture.h"
#include "foundation/entities/entity.h"

namespace {

// The economy in the garden: prices, purchases and factors come from the plot the hub has selected.
class GardenEconomy : public Testing::HubTest {
protected:
    GardenEconomy() {
        Open({0, 10, 20});
        hub_->SelectLevel(1);
        hub_->StartGame();
        tree_ = hub_->CurrentSeed();
    }
    TreeUpgrade* Owned(const TreeUpgrade& asset) { return tree_->GetOwnedUpgrade(asset.id); }

    TreeData* tree_ = nullptr;
};

TEST_F(GardenEconomy, TheScreensOfferWhatTheCurrentTreeCanBuyAndPay) {
    ASSERT_NE(tree_, nullptr);
    std::vector<NutrientUpgrade*>& roots = roots_;
    OutputUpgrade& sap = Converter("Sap", 401, {roots[1]}, {economy_->Tally(1, 2)}, {economy_->Tally(3, 3)});
    sap.upgradesRequired = 2;
    Ostrello::Key::InitializeKeys(std::vector<Engine::Object*>{&sap});

    // Roots cost their start cost on this tree: Water 200, Fertilizer 300, Love 400.
    EXPECT_EQ(roots[1]->Cost(), 200);
    auto offered = TreeUpgrade::GetPossibleUpgrades(299);
    ASSERT_TRUE(offered.has_value());
    EXPECT_EQ(*offered, std::vector<TreeUpgrade*>{roots[1]});  // Light is owned; Sap's parent is not

    std::vector<TreeUpgrade*> selected;
    TreeUpgrade::onUpgradeSelected().Subscribe(
        nullptr, [&selected](TreeUpgrade& upgrade) { selected.push_back(&upgrade); });
    roots[1]->Select();
    EXPECT_EQ(selected, std::vector<TreeUpgrade*>{roots[1]});
    EXPECT_TRUE(tree_->HasUpgrade(roots[1]));
    EXPECT_EQ(*TreeUpgrade::GetPossibleUpgrades(1000), (std::vector<TreeUpgrade*>{roots[2], roots[3], &sap}));

    // Level-ups: Light's next level costs 1 * 100.
    EXPECT_EQ(*TreeUpgrade::GetPossibleUpgradeLevelUps(100), std::vector<TreeUpgrade*>{Owned(*roots[0])});

    sap.Select();
    EXPECT_FALSE(Owned(sap)->HasDisabledAncestor());
    Owned(*roots[1])->SetEnabled(false);
    EXPECT_TRUE(Owned(sap)->HasDisabledAncestor());

    hub_->SelectLevel(0);  // an empty plot: nothing to offer, nothing to buy for
    EXPECT_FALSE(TreeUpgrade::GetPossibleUpgrades(1000).has_value());
    EXPECT_FALSE(TreeUpgrade::GetPossibleUpgradeLevelUps(1000).has_value());
}

TEST_F(GardenEconomy, ARecycledPlotAndItsNeighboursBonusesRaiseTheEnergy) {
    ASSERT_NE(tree_, nullptr);
    Ostrello::PersistentData::SetInt("LevelMultiplier1", 2);  // recycled once
    Ostrello::Entity bonus;
    bonus.data.emplace_back("Energy", 1);
    bonus.data.emplace_back("Time", 3);
    bonus.OnAfterDeserialize();
    Plot(1).bonuses = {&bonus};
    tree_->Play();
    for (int i = 0; i < 4; ++i) combo_.Increment();  // multiplier 2
    TreeUpgrade* light = Owned(*roots_[0]);
    EXPECT_EQ(light->EnergyMultiplier(), 4);  // 2 + 1 + 2 - 1
    light->CreateEnergy(2);
    EXPECT_EQ(score_.Value(), 8);
    EXPECT_EQ(tree_->MaxTimeResource(), 8);  // 5 and the plot's 3

    levels_[1]->energyCost = 5;
    data_->TriggerCurrentSeedGrow();  // as the life-cycle screen's button does, on any seed asset
    EXPECT_EQ(tree_->growthLevel, 1);
    EXPECT_EQ(tree_->energy, 3);
}

}  // namespace
