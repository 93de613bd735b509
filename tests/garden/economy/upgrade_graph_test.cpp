#include <cmath>
#include <limits>

#include "economy_fixture.h"

namespace {

namespace Log = Engine::Log;

class UpgradeGraph : public Testing::EconomyTest {
protected:
    UpgradeGraph() {
        RegisterKeys();
        data_->InitializeTree();
        light_ = Owned(*roots_[0]);
    }
    NutrientTally Tally(int nutrient, int amount) { return economy_->Tally(nutrient, amount); }

    TreeUpgrade* light_ = nullptr;
};

// A run starts on the frame after the tap, lasts its run time, and ends in energy; with dt 0.25
// a run of 1 s ends on the fifth frame that advances it (strictly past 1 s).
TEST_F(UpgradeGraph, ATapRunsTheRootOnceAndItsYieldBecomesEnergy) {
    std::vector<int> raised;
    light_->onEnergyAdded.Subscribe(nullptr, [&raised](int amount) { raised.push_back(amount); });
    data_->AddNutrient("Light");
    Play(5, 0.25);
    EXPECT_TRUE(light_->running);
    EXPECT_EQ(score_.Value(), 0);
    Play(1, 0.25);
    EXPECT_EQ(score_.Value(), 2);  // Level 1 * 2, factor 1 + 0 + 1 - 1
    EXPECT_EQ(data_->energy, 2);
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_EQ(dynamic_cast<NutrientUpgrade*>(light_)->output, 0);
    EXPECT_FALSE(light_->running);
}

TEST_F(UpgradeGraph, QuickTapsRunOneAfterAnotherNotTogether) {
    data_->timeResource = 5;
    for (int i = 0; i < 5; ++i) data_->AddNutrient("Light");
    auto* root = dynamic_cast<NutrientUpgrade*>(light_);
    Play(6, 0.25);  // the first run
    EXPECT_EQ(score_.Value(), 2);
    EXPECT_EQ(root->simulateCount, 4);
    Play(6 * 4, 0.25);
    EXPECT_EQ(score_.Value(), 10);
    EXPECT_EQ(root->simulateCount, 0);
}

TEST_F(UpgradeGraph, AConverterTakesItsParentsYieldAndTurnsItsOwnIntoEnergy) {
    OutputUpgrade& tannins = Converter("Tannins", 401, {roots_[0]}, {Tally(0, 4)}, {Tally(2, 3)});
    data_->AddUpgrade(&tannins);
    auto* root = dynamic_cast<NutrientUpgrade*>(light_);
    auto* converter = dynamic_cast<OutputUpgrade*>(Owned(tannins));
    ASSERT_EQ(light_->children.size(), 1u);
    EXPECT_EQ(light_->children[0].Get(), converter);
    EXPECT_EQ(converter->parents[0].Get(), light_);  // the tree's copy, not the asset

    data_->AddNutrient("Light");
    data_->AddNutrient("Light");
    Play(6, 0.25);
    EXPECT_EQ(root->output, 2);  // held for the child, which wants 4
    EXPECT_EQ(score_.Value(), 0);
    Play(6, 0.25);
    EXPECT_TRUE(converter->running);
    EXPECT_EQ(root->output, 0);  // taken when the run starts
    Play(5, 0.25);
    EXPECT_EQ(score_.Value(), 3);
    EXPECT_EQ(converter->AvailableNutrients(), 0);

    // A switched-off child lets the root turn its yield into energy itself.
    converter->SetEnabled(false);
    data_->AddNutrient("Light");
    Play(6, 0.25);
    EXPECT_EQ(score_.Value(), 5);
    EXPECT_EQ(root->output, 0);
}

TEST_F(UpgradeGraph, AStarvedConverterWarnsUpThePathOfTheMissingInput) {
    data_->AddUpgrade(roots_[1]);
    TreeUpgrade* water = Owned(*roots_[1]);
    OutputUpgrade& bark =
        Converter("Bark", 402, {roots_[0], roots_[1]}, {Tally(0, 2), Tally(1, 2)}, {Tally(3, 1)});
    data_->AddUpgrade(&bark);
    auto* converter = dynamic_cast<InputUpgrade*>(Owned(bark));

    Play(2);
    EXPECT_FALSE(converter->HasRunWarning());  // neither input: nothing to warn of

    data_->AddNutrient("Light");
    Play(7, 0.25);  // light has yielded; water has nothing
    EXPECT_FALSE(converter->running);
    EXPECT_TRUE(converter->HasRunWarning());
    EXPECT_TRUE(converter->HasRunWarningForNutrient(nutrients_[1]));
    EXPECT_FALSE(converter->HasRunWarningForNutrient(nutrients_[0]));
    EXPECT_TRUE(water->HasRunWarning());
    EXPECT_FALSE(light_->HasRunWarning());
}

TEST_F(UpgradeGraph, PassiveChildrenLeaveTheFlowToEnergy) {
    auto& time = Own(std::make_unique<TimeUpgrade>(), "Time", 501);
    time.parents.emplace_back(roots_[0]);
    data_->AddUpgrade(&time);
    EXPECT_EQ(light_->children.size(), 1u);
    EXPECT_FALSE(light_->HasEnabledChildren());  // a passive child is no active one
    data_->AddNutrient("Light");
    Play(6, 0.25);
    EXPECT_EQ(score_.Value(), 2);
}

TEST_F(UpgradeGraph, ComboTapsSpeedRunsAndRaiseTheEnergyFactor) {
    struct Tap {
        double at;
        int counter;
        int multiplier;
    };
    // Within a second of the last tap the combo goes on; every fourth tap is one step more.
    const std::vector<Tap> taps = {{0.0, 1, 1}, {0.5, 2, 1}, {0.9, 3, 1},
                                   {1.2, 4, 2}, {2.0, 5, 2}, {3.5, 1, 1}};
    double now = 0;
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.at);
        Step(static_cast<int>(std::lround((tap.at - now) * 10)), 0.1);  // frames of a tenth
        now = tap.at;
        EXPECT_EQ(combo_.Increment(), tap.multiplier);
        EXPECT_EQ(combo_.counter, tap.counter);
    }
    EXPECT_FLOAT_EQ(combo_.CounterPercent(), 0.25f);

    for (int i = 0; i < 7; ++i) combo_.Increment();  // eight quick taps in all: multiplier 3
    EXPECT_EQ(combo_.Multiplier(), 3);
    EXPECT_EQ(light_->EnergyMultiplier(), 3);  // 1 + 0 + 3 - 1
    Step(1, 10);
    EXPECT_EQ(combo_.Multiplier(), 3);  // it keeps its value until the next tap

    // At three times the speed a run of 1 s ends on the second frame of 0.25 s that advances it.
    data_->AddNutrient("Light");
    Play(3, 0.25);
    EXPECT_EQ(score_.Value(), 6);  // 2 times the factor 3

    data_->Play();
    EXPECT_EQ(combo_.Multiplier(), 1);
}

TEST_F(UpgradeGraph, PricesGrowDownTheEntityParentsAndStayWithin32Bits) {
    auto& time = Own(std::make_unique<TimeUpgrade>(), "Time", 501);
    time.cost = 1000;
    OutputUpgrade& first = Converter("First", 402, {}, {}, {});
    first.parent = &time;
    OutputUpgrade& second = Converter("Second", 403, {}, {}, {});
    second.parent = &first;
    EXPECT_EQ(first.Cost(), 5000);
    EXPECT_EQ(second.Cost(), 25000);
    second.SetLevel(3);
    EXPECT_EQ(second.LevelUpCost(), 75000);

    time.cost = std::numeric_limits<int>::max() / 2;
    EXPECT_EQ(second.Cost(), std::numeric_limits<int>::max());
    second.SetLevel(10);
    EXPECT_EQ(second.LevelUpCost(), std::numeric_limits<int>::max());

    first.parent = &second;  // a loop prices both out of reach
    EXPECT_EQ(second.Cost(), std::numeric_limits<int>::max());
    EXPECT_TRUE(log_.Contains(Log::Level::Error, "loop"));
    OutputUpgrade& orphan = Converter("Orphan", 404, {}, {}, {});
    EXPECT_EQ(orphan.Cost(), std::numeric_limits<int>::max());
}

TEST_F(UpgradeGraph, MalformedInputsAreReportedAndNeverRun) {
    struct Case {
        const char* name;
        std::vector<NutrientTally> inputs;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"Nobody", {Tally(1, 1)}, "no production parent offers"},
        {"Twice", {Tally(0, 1), Tally(0, 1)}, "asked for twice"},
    };
    int id = 410;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        OutputUpgrade& bad = Converter(row.name, id++, {roots_[0]}, row.inputs, {Tally(2, 1)});
        data_->AddUpgrade(&bad);
        EXPECT_TRUE(log_.Contains(Log::Level::Error, row.error));
    }
    auto* nobody = dynamic_cast<OutputUpgrade*>(data_->GetOwnedUpgrade(410));
    data_->AddNutrient("Light");
    Play(20, 0.25);
    EXPECT_FALSE(nobody->running);
    EXPECT_FALSE(nobody->CanTake(nutrients_[3], 0));  // a nutrient it does not yield
}

}  // namespace
