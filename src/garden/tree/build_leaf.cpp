/*
 * Works out where a leaf sits, how it is turned and how large it is at a given tree growth. The
 * constructor fixes an outward and a resting angle, the offset pass sets when the leaf starts and
 * how fast it grows, and `SetGrowth` blends these. It reads the parent's position and bend, so the
 * parent must be grown first.
 */
#include "garden/tree/build_leaf.h"

#include <algorithm>
#include <cmath>

#include "base/mathf.h"
#include "foundation/tools/ease.h"
#include "garden/model/tree_data.h"
#include "garden/model/tree_part.h"

BuildLeaf::BuildLeaf(TreePart& description, TreeData& tree, BuildPart* parentPart, Engine::Vector3 position,
                     Engine::Vector3 direction, float angle, float scale, Engine::Vector3 treeCenter)
    : BuildPart(description, tree, parentPart, position, direction, angle), defaultScale(scale) {
    // The turtle makes leaves only of leaf parts.
    const auto& leaf = static_cast<const TreeLeaf&>(description);
    // Minus the signed angle from up to the direction away from the centre, about the back axis.
    Engine::Vector3 outward = position - treeCenter;
    float away = std::atan2(std::abs(outward.x), outward.y) * Engine::Mathf::Rad2Deg;
    // A leaf up and to the right at (1, 1) gets -45, its mirror image 45.
    smoothRotation = outward.x >= 0 ? -away : away;
    float sign = angle < 0 ? -1.0f : 1.0f;
    // Limits the size and keeps the side: with a range of 30 to 90, -10 becomes -30.
    defaultRotation =
        sign * Engine::Mathf::Clamp(std::abs(angle), leaf.rotationRange.x, leaf.rotationRange.y);
    if (leaf.autoFlip && defaultRotation > 0 && defaultRotation < 180) flipScale_ = {-1, 1, 1};
}

void BuildLeaf::CalculateSize() {
    BuildPart::CalculateSize();
    sortOrder = -startDistance;
}

void BuildLeaf::CalculateOffset(float offset) {
    BuildPart::CalculateOffset(offset);
    const auto& leaf = static_cast<const TreeLeaf&>(*data);
    // The cap of 0.99 keeps the divisor below above zero.
    growthOffset =
        Engine::Mathf::Clamp(leaf.growthOffset + static_cast<float>(TreeIndex()) * offset, 0.0f, 0.99f);
    // A late leaf must grow faster: an offset of 0.75 needs at least 4, as 0.25 * 4 = 1.
    growthSpeed = std::max(data->growthSpeed, 1.0f / (1.0f - growthOffset));
    enableValue = TreeIndex() % 2 != 0 ? 0.1f : growthOffset;
}

void BuildLeaf::SetGrowth(float treeGrowth) {
    BuildPart::SetGrowth(treeGrowth);
    leafPosition_ = parent ? parent->Position() : defaultPosition;
    // Outward until the tree is a quarter grown, resting from three quarters.
    float turn = Engine::Mathf::LerpAngle(smoothRotation, defaultRotation, (treeGrowth - 0.25f) * 2.0f);
    float flexibility = data->flexibility;
    float parentBend = parent ? parent->rotation : 0;
    // Bends count clockwise and leaf angles the other way, hence the minus.
    leafRotation_ = turn - Engine::Mathf::Clamp(rotation, parentBend - flexibility, parentBend + flexibility);
    leafScale_ = enabled ? Ostrello::Ease::BackEaseOut(growth, 0, 1, 1) * defaultScale * scaleMultiplier : 0;
}
