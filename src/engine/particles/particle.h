#pragma once

#include <optional>

#include "base/color.h"
#include "base/maths.h"

namespace Engine {

/// One particle as the system keeps it and as code reads and writes it in bulk. Positions and
/// velocities are in the system's simulation space. A particle written with zero lifetimes is a
/// placed picture: it shows at its start colour and size and lives while the system does not play.
struct Particle {
    Vector3 position{0};
    Vector3 velocity{0};   // units a second
    Vector3 rotation{0};   // Euler degrees; billboards turn by z alone
    Vector3 startSize{0};  // world units; a negative x mirrors the picture
    Color32 startColor{};
    float remainingLifetime = 0;  // seconds
    float startLifetime = 0;      // seconds; 0 leaves the particle at the start of its life
};

/// What an emission call sets in place of the system's own start values. Without a position the
/// system's shape places the particles; with one, they start there, and with
/// `applyShapeToPosition` the shape is laid around it.
struct ParticleEmitParams {
    std::optional<Vector3> position;  // simulation space
    std::optional<Vector3> rotation;  // Euler degrees
    std::optional<Vector3> velocity;  // simulation space, units a second
    std::optional<float> startSize;
    std::optional<Color32> startColor;
    bool applyShapeToPosition = false;
};

}  // namespace Engine
