#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Ostrello {
class FirebaseAnalyticsEventTracker;
}

class NutrientEntity;
class TreeData;

/// Sends the garden's tree events: a level-up, a planting and a recycling of the selected plot's
/// tree. Each fills the fields below from the hub, which the event trackers' parameters read.
class TreeGrowthAnalyticsTracker : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TreeGrowthAnalyticsTracker>& type);

    void OnTreeLevelUp();
    void OnPlantTree();
    void OnRecycleTree();

    Engine::Ref<Ostrello::FirebaseAnalyticsEventTracker> treeGrowhtAnalyticsEventTracker;
    Engine::Ref<Ostrello::FirebaseAnalyticsEventTracker> plantSeedAnalyticsEventTracker;
    Engine::Ref<Ostrello::FirebaseAnalyticsEventTracker> recycleTreeAnalyticsEventTracker;
    Engine::Ref<NutrientEntity> lightEntity;
    Engine::Ref<NutrientEntity> loveEntity;
    Engine::Ref<NutrientEntity> waterEntity;
    Engine::Ref<NutrientEntity> fertilizerEntity;

    // What the last event reported.
    int index = 0;
    int treeCount = 0;
    std::string treeName;
    int lightNutrient = 0;
    int loveNutrient = 0;
    int waterNutrient = 0;
    int fertilizerNutrient = 0;

private:
    /// The selected plot's tree after filling in the plot, the count of trees and the tree's name;
    /// null, reported, when there is no garden, no selected plot or no tree on it (as once a
    /// recycling has cleared the plot), and nothing is sent then.
    TreeData* FillTree(const char* event);
    void FillNutrients(TreeData& tree);
};
