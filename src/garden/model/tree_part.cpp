/*
 * Describes the tree parts' designer fields to the engine's type builder and draws a part's size
 * from its range.
 */
#include "garden/model/tree_part.h"

void TreePart::Describe(Engine::TypeBuilder<TreePart>& type) {
    type.Field("key", &TreePart::key)
        .Field("sizeRange", &TreePart::sizeRange)
        .Field("growthSpeed", &TreePart::growthSpeed)
        .Field("growthRate", &TreePart::growthRate)
        .Field("rotationVariance", &TreePart::rotationVariance)
        .Field("flexibility", &TreePart::flexibility);
}

// The step is a whole percent of the range: with 0.15 to 0.25, k = 50 gives 0.2 and k = 99 gives
// 0.249. The draw happens even when both bounds are equal.
float TreePart::GetSize(Engine::Random& random) const {
    int k = random.Range(0, 100);
    return sizeRange.x + (sizeRange.y - sizeRange.x) * static_cast<float>(k) / 100.0f;
}

// Lists only the branch's own fields; the inherited ones, such as `sizeRange`, are in
// `TreePart::Describe`.
void TreeBranch::Describe(Engine::TypeBuilder<TreeBranch>& type) {
    type.Field("radius", &TreeBranch::radius)
        .Field("radiusVariance", &TreeBranch::radiusVariance)
        .Field("positionVariance", &TreeBranch::positionVariance)
        .Field("uvSpiral", &TreeBranch::uvSpiral)
        .Field("uvScroll", &TreeBranch::uvScroll)
        .Field("bendSmoothing", &TreeBranch::bendSmoothing)
        .Field("radiusGrowthRate", &TreeBranch::radiusGrowthRate)
        .Field("shape", &TreeBranch::shape);
}

void TreeLeaf::Describe(Engine::TypeBuilder<TreeLeaf>& type) {
    type.Field("rotationRange", &TreeLeaf::rotationRange)
        .Field("growthOffset", &TreeLeaf::growthOffset)
        .Field("autoFlip", &TreeLeaf::autoFlip);
}
