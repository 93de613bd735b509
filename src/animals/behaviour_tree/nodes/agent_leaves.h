#pragma once

#include <string>

#include "animals/behaviour_tree/leaf_node.h"
#include "engine/animation/animator.h"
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

}  // namespace Ostrello
