#pragma once

#include "animals/behaviour_tree/leaf_node.h"

namespace Ostrello {

/// Runs for `time` seconds of game time, then succeeds.
class Wait : public LeafNode {
public:
    static void Describe(Engine::TypeBuilder<Wait>& type);

    int Tick() override { return RunTime() > time ? SUCCESS : RUNNING; }
    void Initialize() override {}

    float time = 1;  // seconds
};

/// Holds the tree where it is until something outside (a scene binding, or someone inspecting the
/// agent) clears `Paused`; with `setDebug` the agent shows as being debugged meanwhile.
class Pause : public LeafNode {
public:
    static void Describe(Engine::TypeBuilder<Pause>& type);

    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    void Begin() override;
    int Tick() override;
    void Initialize() override {}

    bool pause = true;
    bool setDebug = true;

private:
    bool paused_ = false;
};

}  // namespace Ostrello
