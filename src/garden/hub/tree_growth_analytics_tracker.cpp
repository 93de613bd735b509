/*
 * Reports level-ups, plantings and recyclings by copying the garden's state into this component's
 * fields and then triggering the matching tracker. Each handler starts with FillTree, which fills
 * in the plot, the tree count and the name, or returns null to cancel the event. Level-ups and
 * recyclings also fill in the nutrient counts. The three events share the same fields, so the
 * filling has to come before the trigger.
 */
#include "garden/hub/tree_growth_analytics_tracker.h"

#include "backend/firebase_analytics_event_tracker.h"
#include "base/log.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/model/tree_data.h"

namespace {

/// The tree's taps of the nutrient kind, 0 while it has not unlocked it.
int NutrientCount(TreeData& tree, NutrientEntity* kind) {
    // An entity that was not assigned counts as no taps, so the event can still be sent.
    if (!kind) return 0;
    const std::string name = kind->Name();
    if (!tree.IsNutrientUnlocked(name)) return 0;
    // `kind` only supplies the name; the count is read from the tree's own entity of that name.
    NutrientEntity* own = tree.GetNutrient(name);
    return own ? own->Count() : 0;
}

void Trigger(const Engine::Ref<Ostrello::FirebaseAnalyticsEventTracker>& tracker) {
    // An event whose tracker is not assigned is dropped silently.
    if (tracker) tracker->TriggerEvent();
}

}  // namespace

void TreeGrowthAnalyticsTracker::Describe(Engine::TypeBuilder<TreeGrowthAnalyticsTracker>& type) {
    type.Field("treeGrowhtAnalyticsEventTracker",
               &TreeGrowthAnalyticsTracker::treeGrowhtAnalyticsEventTracker)
        .Field("plantSeedAnalyticsEventTracker", &TreeGrowthAnalyticsTracker::plantSeedAnalyticsEventTracker)
        .Field("recycleTreeAnalyticsEventTracker",
               &TreeGrowthAnalyticsTracker::recycleTreeAnalyticsEventTracker)
        .Field("lightEntity", &TreeGrowthAnalyticsTracker::lightEntity)
        .Field("loveEntity", &TreeGrowthAnalyticsTracker::loveEntity)
        .Field("waterEntity", &TreeGrowthAnalyticsTracker::waterEntity)
        .Field("fertilizerEntity", &TreeGrowthAnalyticsTracker::fertilizerEntity)
        .Field("index", &TreeGrowthAnalyticsTracker::index)
        .Field("treeCount", &TreeGrowthAnalyticsTracker::treeCount)
        .Field("treeName", &TreeGrowthAnalyticsTracker::treeName)
        .Field("lightNutrient", &TreeGrowthAnalyticsTracker::lightNutrient)
        .Field("loveNutrient", &TreeGrowthAnalyticsTracker::loveNutrient)
        .Field("waterNutrient", &TreeGrowthAnalyticsTracker::waterNutrient)
        .Field("fertilizerNutrient", &TreeGrowthAnalyticsTracker::fertilizerNutrient)
        .Method("OnTreeLevelUp", &TreeGrowthAnalyticsTracker::OnTreeLevelUp)
        .Method("OnPlantTree", &TreeGrowthAnalyticsTracker::OnPlantTree)
        .Method("OnRecycleTree", &TreeGrowthAnalyticsTracker::OnRecycleTree);
}

void TreeGrowthAnalyticsTracker::OnTreeLevelUp() {
    TreeData* tree = FillTree("level-up");
    if (!tree) return;
    FillNutrients(*tree);
    Trigger(treeGrowhtAnalyticsEventTracker);
}

void TreeGrowthAnalyticsTracker::OnPlantTree() {
    // The nutrient fields are not filled here, so they keep the counts of the last level-up or
    // recycling.
    if (FillTree("planting")) Trigger(plantSeedAnalyticsEventTracker);
}

void TreeGrowthAnalyticsTracker::OnRecycleTree() {
    // Has to run while the tree is still on the selected plot, as its name and counts are read
    // from it now.
    TreeData* tree = FillTree("recycling");
    if (!tree) return;
    FillNutrients(*tree);
    Trigger(recycleTreeAnalyticsEventTracker);
}

TreeData* TreeGrowthAnalyticsTracker::FillTree(const char* event) {
    HubController* hub = HubController::Existing();
    LevelNode* level = hub ? hub->SelectedLevel() : nullptr;
    TreeData* tree = hub ? hub->CurrentSeed() : nullptr;
    if (!tree) {
        // The reason names the first thing missing, in the order garden, plot, tree.
        Engine::Log::Warning("{}: no {} is sent, as {}", GetSceneObject().Path(), event,
                             !hub     ? "there is no garden"
                             : !level ? "no plot is selected"
                                      : "the selected plot has no tree");
        return nullptr;
    }
    // Only `tree` has been checked by now, so this relies on the hub giving no current seed when
    // no plot is selected.
    index = level->Index();
    treeCount = hub->PlayingTreeCount();
    treeName = tree->Name();
    return tree;
}

void TreeGrowthAnalyticsTracker::FillNutrients(TreeData& tree) {
    // All four fields are written on each call, with 0 for a locked nutrient, so no count from an
    // earlier tree remains.
    lightNutrient = NutrientCount(tree, lightEntity.Get());
    loveNutrient = NutrientCount(tree, loveEntity.Get());
    waterNutrient = NutrientCount(tree, waterEntity.Get());
    fertilizerNutrient = NutrientCount(tree, fertilizerEntity.Get());
}
