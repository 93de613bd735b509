#pragma once

#include "animals/behaviour_tree/decorator_node.h"

namespace Ostrello {

/// The child's result with failure and success swapped.
class Inverter : public DecoratorNode {
public:
    int Tick() override;
};

/// Succeeds whenever the child finishes, however it finished.
class Succeeder : public DecoratorNode {
public:
    int Tick() override;
};

/// Runs the child again and again, one run after another, until it ends with `exitCondition`
/// (for ever with `NONE`); having exited, it stays so until reset.
class Repeater : public DecoratorNode {
public:
    static void Describe(Engine::TypeBuilder<Repeater>& type);

    int Tick() override;

    ExitCondition exitCondition = ExitCondition::NONE;
};

/// Ticks the child only every `executionFrame` frames, at a start frame drawn for each agent so
/// that agents spread their work; between those frames it repeats its last state.
class Throttle : public DecoratorNode {
public:
    static void Describe(Engine::TypeBuilder<Throttle>& type);

    int Tick() override;
    void Initialize() override;

    int executionFrame = 1;
    int offset = 0;
};

}  // namespace Ostrello
