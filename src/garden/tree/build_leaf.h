#pragma once

#include "garden/tree/build_part.h"

/// A leaf, flower or fruit on its parent part, shown as a particle at the position, angle and scale
/// that its growth gives it.
class BuildLeaf : public BuildPart {
public:
    BuildLeaf(TreePart& description, TreeData& tree, BuildPart* parentPart, Engine::Vector3 position,
              Engine::Vector3 direction, float angle, float scale, Engine::Vector3 treeCenter);

    void SetGrowth(float treeGrowth) override;
    void CalculateSize() override;
    void CalculateOffset(float offset) override;

    /// Shown only while `percent` reaches the leaf's `enableValue`.
    void SetEnableModifier(float percent) { enabled = percent >= enableValue; }
    void SetSizeModifier(float value) { scaleMultiplier = value; }

    Engine::Vector3 LeafPosition() const { return leafPosition_; }
    void SetLeafPosition(Engine::Vector3 value) { leafPosition_ = value; }
    float LeafRotation() const { return leafRotation_; }
    void SetLeafRotation(float value) { leafRotation_ = value; }
    float LeafScale() const { return leafScale_; }
    void SetLeafScale(float value) { leafScale_ = value; }
    Engine::Vector3 FlipScale() const { return flipScale_; }
    void SetFlipScale(Engine::Vector3 value) { flipScale_ = value; }

    float smoothRotation = 0;  // degrees: pointing away from the leaf target centre
    float defaultScale = 0;
    float scaleMultiplier = 1;
    bool enabled = true;
    float enableValue = 0;
    int sortOrder = 0;

private:
    Engine::Vector3 leafPosition_{0};
    float leafRotation_ = 0;  // degrees
    float leafScale_ = 0;
    Engine::Vector3 flipScale_{1, 1, 1};  // (-1, 1, 1) mirrors the leaf
};
