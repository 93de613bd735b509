/*
 * Runs one tree through taps, energy, level-ups, upgrades and storage. Each test prepares the
 * assets first and then calls Initialize, after which the tree works on copies of its own, reached
 * through Owned and GetNutrient. Assertions on the assets themselves therefore show what must stay
 * unchanged. Reload goes through the stored text, so whatever a restored tree shows from its
 * record has survived serialization.
 */
#include <string>

#include "economy_fixture.h"
#include "foundation/application/persistent_data.h"
#include "foundation/serialization/serialize.h"

namespace {

namespace Log = Engine::Log;
using Ostrello::Serialization::Serialize;

class TreeEconomy : public Testing::EconomyTest {
protected:
    TreeEconomy() {
        trunk_.name = "Bark";
        data_->materials.emplace_back("Trunk", static_cast<Engine::Object*>(&trunk_));
    }
    // Only assets made before this call get registered, so a test has to create its upgrades
    // first. Registration comes before building the tree so that ids can be looked up.
    void Initialize() {
        RegisterKeys();
        data_->InitializeTree();
    }
    /// A fresh copy of the tree asset, restored from what is stored under "Tree0".
    std::unique_ptr<TreeData> Reload() {
        // The text under "Tree0" must already have been written by the tree. The cast throws if
        // the text decodes to another type, which fails the test at once.
        auto record = std::any_cast<SerializableTreeData>(Serialize::DeserializeObject(
            Ostrello::PersistentData::GetString("Tree0"), typeid(SerializableTreeData)));
        std::unique_ptr<TreeData> copy = data_->Clone<TreeData>();
        copy->Load("Tree0", record);
        return copy;
    }

    Engine::Material trunk_;
};

TEST_F(TreeEconomy, ATapCostsOneChargeAndRunsTheRootOncePerUnit) {
    data_->defaultUpgrades.emplace_back(roots_[1]);
    Initialize();
    data_->timeResource = 3;
    data_->AddNutrient("Water", 3, true);
    // The whole tap costs one charge whatever its amount: 3 - 1 = 2, while the count and the
    // root's runs both rise by 3.
    EXPECT_FLOAT_EQ(data_->timeResource, 2);
    EXPECT_EQ(data_->GetNutrient("Water")->Count(), 3);
    EXPECT_EQ(dynamic_cast<NutrientUpgrade*>(Owned(*roots_[1]))->simulateCount, 3);
    EXPECT_NE(data_->GetNutrient("Water"), nutrients_[1]);  // the tree's own copy

    data_->timeResource = 0.4f;  // a tap with less than a charge still counts
    data_->AddNutrient("Light");
    // The charge is taken down to zero, not to -0.6.
    EXPECT_FLOAT_EQ(data_->timeResource, 0);
    EXPECT_EQ(data_->TotalNutrients(), 4);
    EXPECT_EQ(data_->GetNutrientTypeCount(), 2);

    // Unknown nutrients, and nutrients whose root the tree does not own, change nothing.
    data_->timeResource = 2;
    data_->AddNutrient("Smoke");
    data_->AddNutrient("Love");
    data_->AddNutrient("Love", 2, false);  // no run wanted: the count rises
    // Only the third call pays, 2 - 1 = 1. The two refused calls cost nothing and log one error
    // each.
    EXPECT_FLOAT_EQ(data_->timeResource, 1);
    EXPECT_EQ(data_->GetNutrient("Love")->Count(), 2);
    EXPECT_EQ(log_.Count(Log::Level::Error), 2);
    EXPECT_TRUE(data_->IsNutrientUnlocked("Water"));
    // Taps alone don't unlock a nutrient: Love has a count of 2 here, but the tree does not own
    // its root.
    EXPECT_FALSE(data_->IsNutrientUnlocked("Love"));
}

TEST_F(TreeEconomy, ANutrientsShareCountsAtLeastAHundredTaps) {
    Initialize();
    struct Case {
        int mine, others;
        float share;
    };
    // The share is mine / max(mine + others, 100). With 10 and 10 the total of 20 is raised to
    // 100, giving 0.1; with 10 and 390 it is 10 / 400 = 0.025. The floor also avoids dividing by
    // zero when both are 0.
    for (const Case& row :
         std::vector<Case>{{10, 10, 0.1f}, {10, 390, 0.025f}, {100, 0, 1.0f}, {0, 0, 0.0f}}) {
        data_->GetNutrient("Light")->SetCount(row.mine);
        data_->GetNutrient("Water")->SetCount(row.others);
        EXPECT_FLOAT_EQ(data_->GetNutrientAffect(data_->GetNutrient("Light")), row.share);
    }
    EXPECT_EQ(data_->GetNutrientEnergyCost(nutrients_[2]), 300);
}

TEST_F(TreeEconomy, EnergyIsHeldWithinTheLevelAndMirroredIntoTheTree) {
    Initialize();
    std::vector<int> raised;
    data_->onEnergyAdded.Subscribe(nullptr, [&raised](int amount) { raised.push_back(amount); });
    data_->Play();
    data_->AddEnergy(5000);
    // The first level's energyLimit of 1000 cuts the 5000 down, and the tree's own energy field
    // follows the score.
    EXPECT_EQ(score_.Value(), 1000);
    EXPECT_EQ(score_.maxValue, 1000);
    EXPECT_EQ(data_->energy, 1000);
    data_->AddEnergy(-50);  // never a spend
    EXPECT_EQ(data_->energy, 1000);
    // Listeners get the amount that was asked for, not the amount applied, so adding these up does
    // not give the balance.
    EXPECT_EQ(raised, (std::vector<int>{5000, -50}));
    // This is not the balance: with 1000 held at the limit, it is 0.
    EXPECT_EQ(data_->AvailableEnergy(), 0);
}

TEST_F(TreeEconomy, ALevelUpPaysAndTheReducedBalanceIsStoredAndShownAgain) {
    Initialize();
    int levelChanges = 0;
    data_->onLevelChanged.Subscribe(nullptr, [&levelChanges] { ++levelChanges; });
    data_->energy = 800;
    data_->Play();
    data_->GrowToNextOperation();
    EXPECT_EQ(data_->growthLevel, 1);
    // The second level costs 600, so 800 - 600 = 200 remains, and the score's maximum moves to
    // that level's limit of 4000.
    EXPECT_EQ(data_->energy, 200);
    EXPECT_EQ(score_.maxValue, 4000);
    EXPECT_EQ(levelChanges, 1);
    data_->Save();

    data_->GrowToNextOperation();  // the last level: nothing to grow to
    EXPECT_EQ(data_->growthLevel, 1);
    EXPECT_EQ(levelChanges, 1);

    // The score is shared with the reloaded tree. Clearing it first means that the 200 below can
    // only come from the record.
    score_.SetPoints(0);
    std::unique_ptr<TreeData> again = Reload();
    again->Play();
    EXPECT_EQ(score_.Value(), 200);
    EXPECT_EQ(again->growthLevel, 1);
}

TEST_F(TreeEconomy, TheRecordKeepsUpgradesAndTapsAndSkipsWhatNoLongerExists) {
    OutputUpgrade& tannins = Own(std::make_unique<OutputUpgrade>(), "Tannins", 401);
    tannins.parents.emplace_back(roots_[0]);
    // The input points at the nutrient asset, and the parent above at the root asset; after
    // loading, the parent must have become the restored tree's own copy.
    tannins.input = {{2, nutrients_[0]}};
    Initialize();
    data_->AddUpgrade(&tannins);
    TreeUpgrade* light = Owned(*roots_[0]);
    light->SetLevel(3);
    TreeUpgrade* bought = Owned(tannins);
    bought->SetEnabled(false);
    bought->SetUpgradeNodePosition({40, -255, 0});
    data_->GetNutrient("Light")->SetCount(12);
    data_->Save();

    std::unique_ptr<TreeData> again = Reload();
    // The default root and Tannins make two: loading must not add the default a second time.
    ASSERT_EQ(again->GetUpgrades().size(), 2u);
    EXPECT_EQ(again->GetOwnedUpgrade(301)->Level(), 3);  // the default upgrade, loaded
    TreeUpgrade* restored = again->GetOwnedUpgrade(401);
    EXPECT_FALSE(restored->enabled);
    EXPECT_EQ(restored->UpgradeNodePosition(), Engine::Vector3(40, -255, 0));
    EXPECT_EQ(restored->parents[0].Get(), again->GetOwnedUpgrade(301));
    EXPECT_EQ(again->GetNutrient("Light")->Count(), 12);

    // The two added entries carry ids that no registered key has. Each is skipped with one error,
    // and the good entries still load.
    SerializableTreeData record = *again->saveData;
    record.upgrades.push_back({});
    record.upgrades.back().id = 999;
    record.nutrients.push_back({});
    record.nutrients.back().id = 998;
    std::unique_ptr<TreeData> damaged = data_->Clone<TreeData>();
    damaged->Load("Tree0", record);
    EXPECT_EQ(damaged->GetUpgrades().size(), 2u);
    EXPECT_EQ(log_.Count(Log::Level::Error), 2);
}

// Saving a tree that nobody plays (a pause while the garden shows) must not move its record's
// charges or their time on, or the charges recharged meanwhile are lost.
TEST_F(TreeEconomy, ATreeNotPlayedSinceItsLoadKeepsItsRecordsCharges) {
    Initialize();
    data_->timeResource = 1.5f;
    data_->Play();
    // Save is not called before the Reload below, so playing and stopping must themselves leave a
    // record in storage.
    data_->Stop();
    clock_.Advance(60);
    std::unique_ptr<TreeData> again = Reload();
    again->timeResource = 0;  // whatever the live value
    again->Save();
    // Reads back what the unplayed tree just wrote: the old 1.5, not the live 0, with the stop
    // date unchanged as well.
    SerializableTreeData stored = *Reload()->saveData;
    EXPECT_FLOAT_EQ(stored.timeResource, 1.5f);
    EXPECT_EQ(stored.interactionStopDate, data_->saveData->interactionStopDate);

    again->Play();
    EXPECT_FLOAT_EQ(again->timeResource, 5);  // 1.5 and 12 recharged, cut to the maximum
    // Once the tree has been played, its live value counts again, so this Save writes 5.
    again->Save();
    EXPECT_FLOAT_EQ(Reload()->saveData->timeResource, 5);
}

TEST_F(TreeEconomy, InitialisingAgainStartsTheGraphAgainFromTheDefaults) {
    Initialize();
    data_->AddUpgrade(roots_[1]);
    data_->InitializeTree();
    // The added Water root is gone and only the default Light root remains; building twice must
    // not log errors about duplicates either.
    EXPECT_EQ(data_->GetUpgrades().size(), 1u);
    EXPECT_FALSE(data_->IsNutrientUnlocked("Water"));
    EXPECT_EQ(log_.Count(Log::Level::Error), 0);
    EXPECT_NE(data_->GetMaterial("Trunk"), &trunk_);  // a copy of its own
    EXPECT_EQ(data_->GetMaterial("Trunk")->name, "Bark");
    EXPECT_EQ(data_->GetMaterial("Leaf"), nullptr);
}

TEST_F(TreeEconomy, ALevelUpRaisesTheTreesCopyNeverPastItsHighest) {
    // Set on the asset before Initialize, so that the tree's copy is made with this limit.
    roots_[0]->maxLevel = 2;
    Initialize();
    std::vector<TreeUpgrade*> leveled;
    data_->onUpgradeLeveled.Subscribe(nullptr,
                                      [&leveled](TreeUpgrade& upgrade) { leveled.push_back(&upgrade); });
    EXPECT_TRUE(data_->LevelUpUpgrade(roots_[0]));  // the asset names which copy
    EXPECT_EQ(Owned(*roots_[0])->Level(), 2);
    EXPECT_EQ(roots_[0]->Level(), 1);
    // The copy is already at 2, its highest level, so the call returns false and raises no event.
    // That is why `leveled` ends with a single entry.
    EXPECT_FALSE(data_->LevelUpUpgrade(roots_[0]));
    EXPECT_FALSE(data_->LevelUpUpgrade(roots_[1]));  // not owned
    EXPECT_EQ(leveled, std::vector<TreeUpgrade*>{Owned(*roots_[0])});
}

TEST_F(TreeEconomy, TimeUpgradesAddChargesWhileSwitchedOn) {
    auto& time = Own(std::make_unique<TimeUpgrade>(), "Time", 501);
    time.showInTree = false;
    data_->defaultUpgrades.emplace_back(&time);
    Initialize();
    auto* owned = data_->GetTimeUpgrade();
    ASSERT_NE(owned, nullptr);
    owned->SetLevel(2);
    EXPECT_EQ(data_->MaxTimeResource(), 9);  // 5 and 2 levels of 2
    int toggles = 0;
    TreeUpgrade::onEnableToggle().Subscribe(nullptr, [&toggles] { ++toggles; });
    // Switching off removes the whole bonus, 9 back to 5, and raises the shared event once.
    owned->SetEnabled(false);
    EXPECT_EQ(data_->MaxTimeResource(), 5);
    EXPECT_EQ(toggles, 1);
}

}  // namespace
