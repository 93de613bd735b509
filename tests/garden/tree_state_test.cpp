/*
 * Checks what a tree keeps across sessions and how its charges, age and grow levels are worked
 * out. The fixture gives each test a playing world and tree data saved under one key, and `Read`
 * turns the stored text back into a record that can be handed to `Load`. Time comes from `clock_`,
 * which the tests move by hand, so saving, moving the clock and loading, in that order, stands for
 * a player being away.
 */
#include <string>

#include "tree_fixture.h"

#include "../foundation/serialization/stream_samples.h"
#include "base/base64.h"
#include "foundation/application/persistent_data.h"
#include "foundation/serialization/serialize.h"

namespace {

using Ostrello::PersistentData::HasKey;
using Ostrello::Serialization::Serialize;

class TreeState : public Testing::TreeTest {
protected:
    TreeState() {
        world_->SetPlaying(true);
        data_->saveKey = "Tree0";
        data_->id = 100;
    }
    // The cast throws std::bad_any_cast if the text yields another type, so a wrong record fails
    // the test at once.
    SerializableTreeData Read(const std::string& key) {
        std::string text = Ostrello::PersistentData::GetString(key);
        return std::any_cast<SerializableTreeData>(
            Serialize::DeserializeObject(text, typeid(SerializableTreeData)));
    }
};

// The record's layout is the stored format: a stream written by another program reads as the
// values it was made from, and those values write it again byte for byte.
TEST_F(TreeState, TheRecordReadsAndWritesTheStoredFormat) {
    const StreamSamples::Sample& sample = StreamSamples::All().at("tree");
    auto record = std::any_cast<SerializableTreeData>(
        Serialize::DeserializeObject(sample.text, typeid(SerializableTreeData)));
    EXPECT_EQ(record.id, 100);
    EXPECT_EQ(record.seed, "48151623");
    EXPECT_EQ(record.growthLevel, 3);
    EXPECT_EQ(record.startDate.kind, Engine::DateTimeKind::Local);
    EXPECT_EQ(record.startDate,
              Engine::DateTime::Create(2026, 3, 1, 8, 30, 0, 0, Engine::DateTimeKind::Local));
    // Asserted, not just expected, because the lines below index the second upgrade.
    ASSERT_EQ(record.upgrades.size(), 2u);
    EXPECT_EQ(record.upgrades[1].upgradeNodePosition.y, -255);
    EXPECT_FALSE(record.upgrades[1].enabled);
    EXPECT_EQ(Serialize::SerializeObject(record), sample.text);
}

TEST_F(TreeState, ANewPlotGetsAFreshSeedAndStartDateThatLoadingKeeps) {
    data_->randomizeSeed = true;
    data_->seed = "7";
    data_->InitializeTree();
    EXPECT_NE(data_->seed, "7");
    EXPECT_EQ(data_->seed.find_first_not_of("0123456789"), std::string::npos);
    // Read after planting yet expected to match, so the test depends on the clock standing still
    // between the two calls.
    Engine::DateTime planted = clock_.LocalNow();
    EXPECT_EQ(data_->startDate, planted);
    data_->timeResource = 2.5f;
    data_->energy = 40;
    data_->Save();
    EXPECT_TRUE(HasKey("Tree0"));

    // An hour passes and `loaded` asks for a random seed, so a Load that dated or seeded the tree
    // anew would fail the comparisons below.
    clock_.Advance(3600);
    TreeData loaded;
    loaded.randomizeSeed = true;
    loaded.Load("Tree0", Read("Tree0"));
    EXPECT_EQ(loaded.seed, data_->seed);
    EXPECT_EQ(loaded.startDate, planted);
    EXPECT_EQ(loaded.energy, 40);
    EXPECT_FLOAT_EQ(loaded.timeResource, 2.5f);                       // the record's charges, not the asset's
    EXPECT_EQ(loaded.random->GetState(), data_->random->GetState());  // the same draws again

    loaded.ClearSave();
    EXPECT_FALSE(HasKey("Tree0"));
}

TEST_F(TreeState, AFixedSeedIsKeptAndStillDatesItsPlanting) {
    data_->seed = "oak-1";
    data_->InitializeTree();
    EXPECT_EQ(data_->seed, "oak-1");
    EXPECT_EQ(data_->startDate, clock_.LocalNow());
    EXPECT_EQ(data_->AgeHeader(), "Day 1");
    clock_.Advance(24 * 3600);
    EXPECT_EQ(data_->AgeHeader(), "Day 2");
    // One day after planting, less three, is two days before it; the count stops at Day 1 and does
    // not go to zero or below.
    clock_.SetCalendar(clock_.UtcNow().AddDays(-3));  // the device's clock went back
    EXPECT_EQ(data_->AgeHeader(), "Day 1");
}

TEST_F(TreeState, ChargesRechargeWhileAwayUpToTheMaximumAndNeverGoBack) {
    struct Case {
        float stored;
        double secondsAway;
        float expected;
    };
    const std::vector<Case> cases = {
        {1.5f, 60, 5},        // 1.5 + 12 is cut to the maximum of 5
        {1.5f, 5, 2.5f},      // one charge every 5 seconds
        {2.5f, -3600, 2.5f},  // a clock that went back recharges nothing and takes nothing
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.secondsAway);
        data_->timeResource = row.stored;
        data_->saveData.reset();  // a record made afresh from these charges
        // The time away counts from this save. The clock is not reset between cases, so each case
        // has to save before it moves the clock.
        data_->Save();
        clock_.SetCalendar(clock_.UtcNow().AddSeconds(row.secondsAway));
        data_->LoadTimeResource();
        EXPECT_FLOAT_EQ(data_->timeResource, row.expected);
    }
}

TEST_F(TreeState, ChargesAboveTheMaximumStayButStopRising) {
    data_->timeResource = 7;
    // With a maximum of 5, adding to 7 neither raises it nor cuts it down, and spending 1 leaves
    // 6, still above the maximum. Spending 10 from 6 stops at 0, not -4.
    data_->AddTimeResource(0.2f);
    EXPECT_FLOAT_EQ(data_->timeResource, 7);
    data_->AddTimeResource(-1);
    EXPECT_FLOAT_EQ(data_->timeResource, 6);
    data_->AddTimeResource(-10);
    EXPECT_FLOAT_EQ(data_->timeResource, 0);
    // Exactly one charge is not enough: the tree is interactable only above 1.
    data_->timeResource = 1;
    EXPECT_FALSE(data_->Interactable());
    data_->timeResource = 1.01f;
    EXPECT_TRUE(data_->Interactable());
}

TEST_F(TreeState, LevelsAnswerForTheCurrentAndNextGrowOperation) {
    // `first` is still used after the second level is added, so `Level` has to give references
    // that stay valid when more levels are added.
    GrowOperation& first = Level(5, 0.1f);
    first.energyLimit = 100;
    GrowOperation& second = Level(5, 0.5f);
    second.energyLimit = 400;
    data_->growthLevel = 1;
    EXPECT_EQ(data_->GrowthOp(), &second);
    EXPECT_EQ(data_->NextGrowthOp(), nullptr);
    EXPECT_TRUE(data_->IsComplete());
    EXPECT_TRUE(data_->IsGrowOperationComplete(&first));
    EXPECT_EQ(data_->MaxEnergy(), 400);
    // The pair runs from the previous level's limit to the current one's: 100 to 400 at level 1,
    // and 0 to 100 at level 0, which has none before it.
    EXPECT_EQ(data_->GetCurrentOpertationNutrientLimits(), Engine::Vector2(100, 400));
    EXPECT_EQ(data_->GetCurrentOpertationGrowthLimits(), Engine::Vector2(0.1f, 0.5f));
    EXPECT_EQ(data_->GetOperationIndex(0.3f), 1);
    EXPECT_EQ(data_->GetOperationIndex(2.0f), 1);  // above every limit: the last
    EXPECT_EQ(data_->GetOperationIndex(&second), 1);

    data_->growthLevel = 0;
    EXPECT_FALSE(data_->IsGrowOperationComplete(&first));
    EXPECT_EQ(data_->GetCurrentOpertationNutrientLimits(), Engine::Vector2(0, 100));
    data_->growthLevel = 9;  // a damaged record: no level, no crash
    EXPECT_EQ(data_->GrowthOp(), nullptr);
    EXPECT_EQ(data_->MaxEnergy(), 0);
}

}  // namespace
