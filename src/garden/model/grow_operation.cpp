/*
 * Registers the fields of a tree's growth level with the engine's type description, each under its
 * member's own name. TreeData keeps these levels in an ordered list and takes from them the energy
 * limit, the price of advancing and the growth limit.
 */
#include "garden/model/grow_operation.h"

void GrowOperation::Describe(Engine::TypeBuilder<GrowOperation>& type) {
    type.Field("branchIterations", &GrowOperation::branchIterations)
        .Field("endDistanceOverride", &GrowOperation::endDistanceOverride)
        .Field("indexBump", &GrowOperation::indexBump)
        .Field("resetIterator", &GrowOperation::resetIterator)
        .Field("growthUpperLimit", &GrowOperation::growthUpperLimit)
        .Field("energyCost", &GrowOperation::energyCost)
        .Field("energyLimit", &GrowOperation::energyLimit)
        .Field("cameraSize", &GrowOperation::cameraSize)
        .Field("cameraOffset", &GrowOperation::cameraOffset)
        .Field("gameplayArea", &GrowOperation::gameplayArea)
        .Field("musicLevel", &GrowOperation::musicLevel)
        .Field("icon", &GrowOperation::icon);
}
