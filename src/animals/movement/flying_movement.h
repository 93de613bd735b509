#pragma once

#include "animals/movement/base_animal_movement.h"
#include "animals/movement/noise_animation.h"
#include "engine/scene/transform.h"

/// A flier: moves itself straight toward its target at `maxSpeed`, and flaps less while its body
/// drops.
class FlyingMovement : public BaseAnimalMovement {
public:
    static void Describe(Engine::TypeBuilder<FlyingMovement>& type);

    static constexpr int speedHash = static_cast<int>(Engine::StringHash("Speed"));
    static constexpr int flyHash = static_cast<int>(Engine::StringHash("Fly"));

    void Interrupted() override;
    /// A random free cell below `maxHeight` near the visited tree.
    MovementNode* ChooseRandomMoveTarget() override;

    bool flying = true;
    float maxSpeed = 1;   // units per second
    float maxHeight = 0;  // random targets lie below this
    float floatSpeedLimit = 2;
    Engine::Ref<Engine::Transform> spriteTransform;
    Engine::Ref<NoiseAnimation> noise;
    Engine::Vector3 lastPosition{0, 0, 0};

protected:
    void OnStarted() override;
    void UpdateMovement() override;
    void UpdateAnimation() override;
};
