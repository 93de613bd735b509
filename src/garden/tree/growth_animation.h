#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

class TreeController;

/// Grows the tree on its object from nothing to whole over `animationTime`, for trees shown
/// outside the game, such as a showcase.
class GrowthAnimation : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GrowthAnimation>& type);

    float animationTime = 10;  // seconds
    Engine::Ref<TreeController> controller;

protected:
    void OnStarted() override;

private:
    Engine::Routine Grow();
};

/// Mirrors a tree's growth into the "Growth" parameter of the animator beside it, every frame.
class GrowthAnimator : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GrowthAnimator>& type);

    Engine::Ref<TreeController> tree;

protected:
    void OnFrame() override;

private:
    Engine::Ref<Engine::Animator> animator_;
};
