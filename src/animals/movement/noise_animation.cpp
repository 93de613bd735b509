/*
 * Drives an object's local position and tilt from Perlin noise read along game time. The strength
 * is eased toward Scale first and then applied to both, so they fade in and out together.
 */
#include "animals/movement/noise_animation.h"

#include <algorithm>

#include "base/mathf.h"
#include "base/noise.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

void NoiseAnimation::Describe(Engine::TypeBuilder<NoiseAnimation>& type) {
    type.Field("Scale", &NoiseAnimation::Scale)
        .Field("acceleration", &NoiseAnimation::acceleration)
        .Field("movementScrollSpeed", &NoiseAnimation::movementScrollSpeed)
        .Field("movementRange", &NoiseAnimation::movementRange)
        .Field("rotationScrollSpeed", &NoiseAnimation::rotationScrollSpeed)
        .Field("rotationRange", &NoiseAnimation::rotationRange);
}

void NoiseAnimation::OnFrame() {
    using Engine::Noise::Perlin;
    const auto t = static_cast<float>(Engine::Time::GameTime());
    // At acceleration 5 a frame of 0.02 s closes a tenth of the gap; the cap at 1 keeps long
    // frames from overshooting.
    noiseMultiplier =
        Engine::Mathf::Lerp(noiseMultiplier, Scale, std::min(1.0f, Engine::Time::DeltaTime() * acceleration));
    const float m = Engine::Mathf::Clamp01(noiseMultiplier);
    // Subtracting 0.5 centres the noise on zero. The local position is replaced outright, so the
    // object's placement has to come from its parent.
    GetTransform().SetLocalPosition(
        m * Engine::Vector3((Perlin(t * movementScrollSpeed.x, 0) - 0.5f) * movementRange.x,
                            (Perlin(0, t * movementScrollSpeed.y) - 0.5f) * movementRange.y, 0));
    GetTransform().SetLocalEulerAngles(
        {0, 0, m * (Perlin(t * rotationScrollSpeed, 0) - 0.5f) * rotationRange});
}
