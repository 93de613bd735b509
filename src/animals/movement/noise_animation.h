#pragma once

#include "base/maths.h"
#include "engine/scene/component.h"

/// A wandering hover: moves and tilts its object by smooth noise, as strongly as `Scale` asks,
/// easing toward it.
class NoiseAnimation : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NoiseAnimation>& type);

    float Scale = 0;
    float acceleration = 5;
    Engine::Vector2 movementScrollSpeed{1, 1};
    Engine::Vector2 movementRange{1, 1};
    float rotationScrollSpeed = 1;
    float rotationRange = 10;  // degrees
    float noiseMultiplier = 0;

protected:
    void OnFrame() override;
};
