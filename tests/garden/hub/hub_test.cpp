/*
 * Checks the garden hub: selecting plots, planting and recycling trees, bonuses between
 * neighbours, and what is kept in PersistentData. Open builds a garden and runs the frame in which
 * it loads, so records that a test wants loaded are written before it. StartGame plants on the
 * selected plot and KillTree empties it again, while Restart followed by Open reads the same store
 * back into new objects. Keys such as Tree0 and LevelCompletion0 end in the plot's place in the
 * hierarchy, which may differ from its place in the row.
 */
#include <string>

#include "hub_fixture.h"

#include "engine/graphics/camera.h"
#include "foundation/application/persistent_data.h"
#include "foundation/serialization/serialize.h"

namespace {

namespace PersistentData = Ostrello::PersistentData;

class Hub : public Testing::HubTest {
protected:
    // Reads back the record of the first plot. The any_cast throws if the text yields another
    // type, so an unreadable record fails the test instead of passing as a default one.
    static SerializableTreeData Stored() {
        return std::any_cast<SerializableTreeData>(Ostrello::Serialization::Serialize::DeserializeObject(
            PersistentData::GetString("Tree0"), typeid(SerializableTreeData)));
    }
};

TEST_F(Hub, PlotsAreSelectedInTheirRowAndStoredByTheirPlaceInTheGarden) {
    // Hierarchy A, B, C stand at x 10, 0, 20: the row is B, A, C.
    HubController& hub = Open({10, 0, 20});
    ASSERT_TRUE(HubController::Loaded());
    struct Case {
        int index;
        std::string selected;
        int stored;
    };
    // An index counts along the row and is clamped to it: 1 is the plot at x 10, 5 becomes 2 and
    // -3 becomes 0. The stored number is the hierarchy place, so row index 0 (x 0) is stored as 1.
    const std::vector<Case> cases = {{1, "Plot 0", 0}, {5, "Plot 2", 2}, {-3, "Plot 1", 1}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.index);
        hub.SelectLevel(row.index);
        EXPECT_EQ(hub.SelectedLevel()->GetSceneObject().name, row.selected);
        EXPECT_EQ(PersistentData::GetInt(HubController::SELECTED_KEY), row.stored);
    }
    hub.PreviousLevel();  // from the leftmost
    EXPECT_EQ(hub.GetScrollIndex(hub.SelectedLevel()), 0);
    hub.SelectLevel(2);
    hub.NextLevel();  // from the rightmost
    // Passing null asks for the index of the selected plot.
    EXPECT_EQ(hub.GetScrollIndex(nullptr), 2);
    EXPECT_EQ(HubController::PositionOffset(), (Engine::Vector3{20, 0, 0}));

    auto& camera = Create("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Engine::Camera>();
    camera.GetTransform().SetPosition({3, 4, -10});
    hub.SnapToLevel();
    // The camera at x 3 is 3 away from the plot at x 0 and 7 from the one at x 10, so the snap
    // picks the former, which is second in the hierarchy.
    EXPECT_EQ(hub.SelectedLevel(), &Plot(1));
}

TEST_F(Hub, APlantedTreeIsStoredAtOnceAndStandsThereAfterARestart) {
    Open({0, 10, 20});
    hub_->SelectLevel(1);
    hub_->StartGame();
    ASSERT_NE(hub_->CurrentTree(), nullptr);
    TreeData* planted = hub_->CurrentSeed();
    ASSERT_NE(planted, nullptr);
    EXPECT_NE(planted, data_.get());  // the plot's own copy
    EXPECT_EQ(planted->saveKey, "Tree1");
    EXPECT_EQ(&hub_->CurrentTree()->GetSceneObject().Parent()->GetComponent<LevelNode>()->GetSceneObject(),
              &Plot(1).GetSceneObject());
    EXPECT_TRUE(PersistentData::HasKey("Tree1"));
    EXPECT_EQ(hub_->PlayingTreeCount(), 1);
    // Copied now, because Restart destroys the garden with its trees and planted must not be used
    // after that.
    std::string seed = planted->seed;

    // Planting again on a planted plot changes nothing.
    Plot(1).AddTree(data_.get());
    EXPECT_EQ(Plot(1).GetSceneObject().ChildCount(), 1u);

    Restart();
    Open({0, 10, 20});
    EXPECT_EQ(hub_->SelectedLevel(), &Plot(1));
    ASSERT_TRUE(Plot(1).HasTree());
    // The same seed text shows that the tree came from its record and was not planted anew.
    EXPECT_EQ(hub_->CurrentSeed()->seed, seed);
    EXPECT_FALSE(Plot(0).HasTree());
}

TEST_F(Hub, AnUnusableRecordCostsItsOwnPlotAndIsKept) {
    // Three kinds of bad record: text that does not parse, a readable record whose seed 999 is not
    // among the registered keys, and a known seed with a level beyond its two. The first two leave
    // their plots empty; the third loads with its level brought down to 1.
    PersistentData::SetString("Tree0", "not a record");
    SerializableTreeData missing;
    missing.id = 999;
    missing.seed = "1";
    PersistentData::SetString("Tree1", Ostrello::Serialization::Serialize::SerializeObject(missing));
    SerializableTreeData beyond;
    beyond.id = 500;
    beyond.seed = "2";
    beyond.growthLevel = 7;
    PersistentData::SetString("Tree2", Ostrello::Serialization::Serialize::SerializeObject(beyond));
    // There are three plots, so a stored selection of 9 fits none and the first plot is selected
    // instead.
    PersistentData::SetInt(HubController::SELECTED_KEY, 9);

    HubController& hub = Open({0, 10, 20});
    EXPECT_TRUE(HubController::Loaded());
    EXPECT_EQ(hub.SelectedLevel(), &Plot(0));
    EXPECT_FALSE(Plot(0).HasTree());
    EXPECT_FALSE(Plot(1).HasTree());
    ASSERT_TRUE(Plot(2).HasTree());
    EXPECT_EQ(Plot(2).Tree->data->growthLevel, 1);  // the last level
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Tree0 cannot be read"));
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "names the seed 999"));
    EXPECT_EQ(PersistentData::GetString("Tree0"), "not a record");

    // A new tree takes the plot; the old record is kept beside it.
    hub.StartGame();
    EXPECT_TRUE(Plot(0).HasTree());
    EXPECT_EQ(PersistentData::GetString("UnreadableTree0"), "not a record");
}

TEST_F(Hub, RecyclingACompleteTreeRaisesThePlotsMultiplierForGood) {
    HubController& hub = Open({0, 10});
    struct Case {
        bool complete;
        int multiplier;
    };
    // The rows build on each other, as the plot keeps its multiplier from one tree to the next.
    // Level 0 of two is incomplete and adds nothing; each tree recycled at level 1 adds one.
    const std::vector<Case> cases = {{false, 1}, {true, 2}, {true, 3}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.multiplier);
        hub.StartGame();  // a recycled plot is empty at once, in the same frame
        ASSERT_TRUE(Plot(0).HasTree());
        Plot(0).Tree->data->growthLevel = row.complete ? 1 : 0;
        hub.KillTree();
        EXPECT_FALSE(Plot(0).HasTree());
        EXPECT_FALSE(PersistentData::HasKey("Tree0"));
        EXPECT_EQ(Plot(0).RecycleMultiplier(), row.multiplier);
    }
    Step();
    hub.StartGame();
    Plot(0).Tree->data->growthLevel = 1;
    EXPECT_EQ(hub.FinishedTreeCount(), 3);  // two recycled and one standing
}

TEST_F(Hub, CompleteNeighboursGiveTheirBonusesWhenAPlotIsPlayed) {
    Ostrello::Entity small;
    small.data = {{"Energy", 1}, {"Speed", 0.5f}};
    Ostrello::Entity large;
    large.data = {{"Energy", 2}, {"Speed", 1.25f}, {"Time", 1}};
    // These entities are filled by hand, so the hook that follows deserializing is called by hand
    // too, after data is set.
    small.OnAfterDeserialize();
    large.OnAfterDeserialize();
    HubController& hub = Open({0, 10, 20});
    for (int i : {0, 2}) {
        hub.SelectLevel(i);
        hub.StartGame();
        TreeData& neighbour = *hub.CurrentSeed();
        // Level 1 is the last of the seed's two. CurrentSeed is the plot's own copy, so each
        // neighbour carries its own bonus.
        neighbour.growthLevel = 1;
        neighbour.bonuses.emplace_back(i == 0 ? &small : &large);
    }
    hub.SelectLevel(1);
    EXPECT_FLOAT_EQ(Plot(1).SpeedMultiplier(), 1);  // no bonuses yet
    hub.StartGame();
    // The neighbours' values are summed: energy 1 + 2 = 3 and speed 0.5 + 1.25 = 1.75. Time comes
    // from the large bonus alone.
    EXPECT_EQ(Plot(1).EnergyMultiplier(), 3);
    EXPECT_FLOAT_EQ(Plot(1).SpeedMultiplier(), 1.75f);
    EXPECT_EQ(Plot(1).TimeMultiplier(), 1);

    // Speeds under 1 in sum still give 1.
    Plot(1).bonuses = {&small};
    EXPECT_FLOAT_EQ(Plot(1).SpeedMultiplier(), 1);
}

TEST_F(Hub, ThePlotsCompletionNeverFalls) {
    PersistentData::SetFloat("LevelCompletion0", 0.3f);
    HubController& hub = Open({0});
    hub.StartGame();
    Step(6, 1.0);  // the check five seconds after planting
    // The new tree's completion is below the stored 0.3, so the check leaves the store as it is.
    EXPECT_FLOAT_EQ(PersistentData::GetFloat("LevelCompletion0"), 0.3f);
    hub.CurrentSeed()->growthLevel = 1;
    // The event itself brings the check, without another frame; a complete tree counts 0.5 here,
    // which is above 0.3 and replaces it.
    hub.CurrentSeed()->onLevelChanged.Raise();
    EXPECT_FLOAT_EQ(PersistentData::GetFloat("LevelCompletion0"), 0.5f);
    hub.KillTree();
    // An empty plot is checked as well and must not pull the stored value back down.
    Plot(0).CheckCompletion();
    EXPECT_FLOAT_EQ(PersistentData::GetFloat("LevelCompletion0"), 0.5f);
}

TEST_F(Hub, WaitersRunWhenTheTreesAreLoaded) {
    std::vector<std::string> seen;
    // Registered before the garden exists, so the action has to be held until the load is done.
    HubController::InvokeOnTreesLoaded([&] { seen.push_back("before"); });
    Open({0});
    EXPECT_EQ(seen, std::vector<std::string>{"before"});
    // With the trees already loaded the action runs within the call, so no Step follows.
    HubController::InvokeOnTreesLoaded([&] { seen.push_back("after"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "after"}));
    HubController::InvokeOnTreesLoaded({});
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Can't invoke an empty action"));
}

// The tree being played is saved when the game goes to the background; a stopped one keeps the
// charges of its record, and the time they began to recharge.
TEST_F(Hub, GoingToTheBackgroundSavesTheTreeBeingPlayed) {
    HubController& hub = Open({0});
    hub.StartGame();
    Step();  // the tree grows, and its thread starts
    EXPECT_TRUE(hub.CurrentTree()->SimulationRunning());
    TreeData& tree = *hub.CurrentSeed();
    tree.energy = 40;
    // Pausing stands for going to the background and is what writes the record; the energy set
    // just before must be in it.
    world_->SetPaused(true);
    world_->SetPaused(false);
    EXPECT_EQ(Stored().energy, 40);
    hub.ExitGame();
    EXPECT_FALSE(hub.CurrentTree()->SimulationRunning());
    SerializableTreeData stopped = Stored();
    // Both the emptied charges and the minute on the clock would show in the record if this second
    // pause wrote those fields for a stopped tree.
    tree.timeResource = 0;
    clock_.Advance(60);
    world_->SetPaused(true);
    EXPECT_FLOAT_EQ(Stored().timeResource, stopped.timeResource);
    EXPECT_EQ(Stored().interactionStopDate, stopped.interactionStopDate);
}

}  // namespace
