#include "hub_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "backend/firebase_analytics_event_tracker.h"
#include "backend/registration.h"
#include "garden/hub/tree_growth_analytics_tracker.h"

namespace {

// What the tree events report, read from the garden. Signed out, as here, nothing is sent, but the
// tracker still fills its fields; the shipped game's test shows the events arriving.
class TreeGrowthAnalytics : public Testing::HubTest {
protected:
    TreeGrowthAnalytics() {
        Ostrello::RegisterBackendTypes();
        Open({0, 10, 20});
        Engine::SceneObject& object = Create("Analytics");
        tracker_ = &object.AddComponent<TreeGrowthAnalyticsTracker>();
        tracker_->treeGrowhtAnalyticsEventTracker =
            &object.AddComponent<Ostrello::FirebaseAnalyticsEventTracker>();
        tracker_->lightEntity = nutrients_[0];
        tracker_->waterEntity = nutrients_[1];
        tracker_->fertilizerEntity = nutrients_[2];
        tracker_->loveEntity = nutrients_[3];
    }
    /// Plants the seed on the plot at `index` of the row.
    TreeData& Plant(int index) {
        hub_->SelectLevel(index);
        hub_->StartGame();
        return *hub_->CurrentSeed();
    }

    TreeGrowthAnalyticsTracker* tracker_ = nullptr;
};

TEST_F(TreeGrowthAnalytics, LevelUpsAndRecyclingReportThePlotTheTreesAndTheUnlockedNutrients) {
    Plant(0);
    TreeData& tree = Plant(2);
    tree.AddNutrient("Light", 3, false);     // Light is unlocked from the start
    tree.GetNutrient("Water")->SetCount(5);  // counted, but not unlocked
    tracker_->OnTreeLevelUp();
    EXPECT_EQ(tracker_->index, 2);
    EXPECT_EQ(tracker_->treeCount, 2);
    EXPECT_EQ(tracker_->treeName, "Tree");
    EXPECT_EQ(tracker_->lightNutrient, 3);
    EXPECT_EQ(tracker_->waterNutrient, 0);
    EXPECT_EQ(tracker_->fertilizerNutrient, 0);
    EXPECT_EQ(tracker_->loveNutrient, 0);

    // Planting leaves the nutrients as the last report had them.
    tree.AddNutrient("Light", 4, false);
    Plant(1);
    tracker_->OnPlantTree();
    EXPECT_EQ(tracker_->index, 1);
    EXPECT_EQ(tracker_->treeCount, 3);
    EXPECT_EQ(tracker_->lightNutrient, 3);

    hub_->SelectLevel(2);
    tracker_->OnRecycleTree();
    EXPECT_EQ(tracker_->index, 2);
    EXPECT_EQ(tracker_->lightNutrient, 7);
}

TEST_F(TreeGrowthAnalytics, WithoutATreeToReportNothingIsFilledOrSent) {
    Plant(1);
    tracker_->OnTreeLevelUp();
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"recycled first", [this] { hub_->KillTree(); }, "the selected plot has no tree"},
        {"no selection", [this] { levelContext_->Clear(); }, "no plot is selected"},
        {"no garden", [this] { world_->DestroyImmediate(hub_->GetSceneObject()); }, "there is no garden"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        row.prepare();
        tracker_->OnRecycleTree();
        EXPECT_TRUE(log_.Contains(Engine::Log::Level::Warning, "no recycling is sent, as " + row.reason));
        EXPECT_EQ(tracker_->index, 1);
        EXPECT_EQ(tracker_->treeName, "Tree");
    }
}

}  // namespace
