#pragma once

#include <string>

#include "animals/behaviour_tree/leaf_node.h"
#include "engine/animation/animator.h"
#include "foundation/gameplay/movement.h"
#include "foundation/values/dynamic_value.h"

namespace Ostrello {

/// Sets a trigger on the agent's animator.
class Animate : public LeafNode {
public:
    static void Describe(Engine::TypeBuilder<Animate>& type);

    /// Fails when the agent has no animator.
    int Tick() override;
    void Initialize() override;

    std::string animationKey = "Idle";
    Engine::Ref<Engine::Animator> animator;
};

/// Calls an operation by name on the agent's components, or on its whole subtree, with or without
/// a designer-set argument; an operation that takes another kind of argument is not called.
class SendMessage : public LeafNode {
public:
    static void Describe(Engine::TypeBuilder<SendMessage>& type);

    int Tick() override;
    void Initialize() override {}

    std::string methodName;
    bool broadcastMessage = false;
    bool includeParam = false;
    DynamicValue parameter;
};

/// Orders the agent's mover to a random point between `range.x` and `range.y` away from the world
/// origin, on the ground plane, and succeeds at once without waiting for the move.
class Wander : public LeafNode {
public:
    static void Describe(Engine::TypeBuilder<Wander>& type);

    /// Fails when the agent has no mover.
    int Tick() override;
    void Initialize() override;

    Engine::Vector2 range{10, 20};  // least and greatest distance, world units
    Engine::Ref<IMovement> movement;
};

}  // namespace Ostrello
