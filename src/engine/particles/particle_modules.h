#pragma once

#include <cstdint>
#include <vector>

#include "base/animation_curve.h"
#include "base/color.h"
#include "base/gradient.h"
#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/particles/particle_value.h"

namespace Engine {

class MeshRenderer;

/// Where particles live: in the system's own space, so they follow its object, or in the world.
enum class ParticleSpace : std::uint8_t { Local, World };

/// The settings every particle starts from, and the system's cycle.
struct ParticleMainSettings {
    static void Describe(TypeBuilder<ParticleMainSettings>& type);

    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnStart = true;
    float startLifetime = 5;  // seconds
    float startSpeed = 5;     // units a second along the shape's direction
    ParticleValue startSize = ParticleValue::Constant(1);
    float startRotation = 0;  // degrees about z
    Color startColor = Color::White;
    float gravityModifier = 0;  // times 9.81 units a second squared, downwards in the world
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;
};

/// A number of particles emitted at once when the cycle reaches `time` (seconds).
struct ParticleBurst {
    static void Describe(TypeBuilder<ParticleBurst>& type);
    float time = 0;
    int count = 30;
};

/// How many particles the system emits: a rate over the cycle, and bursts.
struct ParticleEmission {
    static void Describe(TypeBuilder<ParticleEmission>& type);

    bool enabled = true;
    ParticleValue rateOverTime = ParticleValue::Constant(10);  // particles a second
    float rateOverTimeMultiplier = 1;
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType : std::uint8_t { Sphere, Circle, Box, Cone, MeshRenderer };

/// Where particles start and which way they leave. Circles lie in the x-y plane; boxes and cones
/// face z. A mesh renderer's shape starts particles at its mesh's vertices, moving away from its
/// centre. Every shape is scaled by `scale` in the system's space.
struct ParticleShape {
    static void Describe(TypeBuilder<ParticleShape>& type);

    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float radius = 1;
    float angle = 25;  // degrees between a cone's axis and its side
    Vector3 scale{1, 1, 1};
    Ref<MeshRenderer> meshRenderer;
};

/// Tints each particle by a gradient over its life (0 at birth, 1 at death).
struct ParticleColorOverLifetime {
    static void Describe(TypeBuilder<ParticleColorOverLifetime>& type);
    bool enabled = false;
    Gradient color;
};

/// Scales each particle by a curve over its life (0 at birth, 1 at death).
struct ParticleSizeOverLifetime {
    static void Describe(TypeBuilder<ParticleSizeOverLifetime>& type);
    bool enabled = false;
    AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 1);
};

/// Shows one tile of the material's picture, read as a grid of frames from the top left, row by
/// row. The frame is `startFrame * startFrameMultiplier` plus `frameOverTime` (a share of all the
/// frames) over the particle's life; past the last frame it shows the last.
struct ParticleTextureSheet {
    static void Describe(TypeBuilder<ParticleTextureSheet>& type);
    bool enabled = false;
    int numTilesX = 1;
    int numTilesY = 1;
    AnimationCurve frameOverTime = AnimationCurve::Linear(0, 0, 1, 1);
    float startFrame = 0;  // frames
    float startFrameMultiplier = 1;
};

}  // namespace Engine
