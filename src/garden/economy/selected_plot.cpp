/*
 * Each reader asks the hub afresh and keeps nothing, so a change of selection shows at the next
 * call.
 */
#include "garden/economy/selected_plot.h"

#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"

namespace SelectedPlot {

namespace {

// Looked up without making a hub: a tree outside the garden has none.
LevelNode* Level() {
    HubController* hub = HubController::Existing();
    return hub ? hub->SelectedLevel() : nullptr;
}

}  // namespace

TreeData* Tree() {
    HubController* hub = HubController::Existing();
    return hub ? hub->CurrentSeed() : nullptr;
}

float SpeedMultiplier() {
    LevelNode* level = Level();
    return level ? level->SpeedMultiplier() : 1.0f;
}

int RecycleMultiplier() {
    LevelNode* level = Level();
    return level ? level->RecycleMultiplier() : 1;
}

// Zero without a plot, since `TreeUpgrade::EnergyMultiplier` adds this to the recycle factor: 1 +
// 0 leaves it unchanged.
int EnergyMultiplier() {
    LevelNode* level = Level();
    return level ? level->EnergyMultiplier() : 0;
}

int TimeMultiplier() {
    LevelNode* level = Level();
    return level ? level->TimeMultiplier() : 0;
}

}  // namespace SelectedPlot
