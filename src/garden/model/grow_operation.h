#pragma once

#include "base/bounds.h"
#include "engine/content/asset.h"
#include "engine/graphics/sprite.h"

/// One life-cycle level of a tree: how its growth is ordered, what it costs and what it shows.
class GrowOperation : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<GrowOperation>& type);

    int branchIterations = 5;     // growth-ordering walks at this level
    int endDistanceOverride = 2;  // subtree height whose parts start growing together
    int indexBump = 0;            // growth indices skipped after this level
    bool resetIterator = false;   // every fork starts its rotation again after this level
    float growthUpperLimit = 0.1f;
    int energyCost = 1000000;  // energy paid to reach this level
    int energyLimit = 1000;    // the energy score's maximum at this level
    float cameraSize = 8;
    float cameraOffset = 4;
    Engine::Bounds gameplayArea;  // where visiting animals keep to
    int musicLevel = 1;
    Engine::Ref<Engine::Sprite> icon;
};
