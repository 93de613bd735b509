#pragma once

#include <string>

#include "base/animation_curve.h"
#include "base/maths.h"
#include "base/random.h"
#include "engine/scene/component.h"

/// The designer's description of one kind of tree part, bound to a character of the tree string.
/// Its `key` ("Leaf", "Flower", "Fruit") says which leaf system draws a leaf-type part; branch
/// parts carry any key.
class TreePart : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TreePart>& type);

    /// Draws k in [0, 100) and takes that step of `sizeRange`; the top is never reached.
    float GetSize(Engine::Random& random) const;

    std::string key = "Leaf";
    Engine::Vector2 sizeRange{0.15f, 0.25f};  // segment length of a branch, scale of a leaf
    float growthSpeed = 2;                    // least speed of the part's growth
    Engine::AnimationCurve growthRate = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float rotationVariance = 10;  // degrees the noise bends a segment
    float flexibility = 0;        // degrees a part may turn away from its parent's bend
};

/// A segment of the ribbon.
class TreeBranch : public TreePart {
public:
    static void Describe(Engine::TypeBuilder<TreeBranch>& type);

    float radius = 0.1f;  // half-width
    float radiusVariance = 0.1f;
    /// Sideways shift by the noise, over the segment's relative height in the tree.
    Engine::AnimationCurve positionVariance = Engine::AnimationCurve::Constant(0, 1, 0);
    float uvSpiral = 0.1f;
    float uvScroll = 0.1f;
    float bendSmoothing = 0.2f;
    /// How the half-width follows the tree's growth.
    Engine::AnimationCurve radiusGrowthRate = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// Half-width over the segment's relative height in the tree.
    Engine::AnimationCurve shape = Engine::AnimationCurve::Constant(0, 1, 1);
};

/// A leaf, flower or fruit, drawn as a particle.
class TreeLeaf : public TreePart {
public:
    static void Describe(Engine::TypeBuilder<TreeLeaf>& type);

    Engine::Vector2 rotationRange{-360, 360};  // degrees: bounds of the resting turn's magnitude
    float growthOffset = 0;                    // extra delay of the leaf's growth
    bool autoFlip = false;                     // mirror leaves that turn to one side
};
