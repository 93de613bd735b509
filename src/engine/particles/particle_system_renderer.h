#pragma once

#include <cstdint>

#include "engine/graphics/renderer.h"

namespace Engine {

class ParticleSystem;

/// Billboards face the camera and turn by the particle's z rotation; flat quads lie in the
/// system's x-y plane, turned by the particle's full rotation.
enum class ParticleRenderMode : std::uint8_t { Billboard, Flat };

/// Draws its object's particle system as textured, tinted quads in one batch: the material's main
/// texture is the picture, cut into the system's texture sheet.
class ParticleSystemRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystemRenderer>& type);

    Bounds GetBounds() override;
    void Draw(DrawContext& context) override;

    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    /// Moves each quad from its particle, in units of the particle's size along its own axes, so
    /// that it turns about another point (0, 0.5 turns a quad about its bottom edge).
    Vector3 pivot{0};

private:
    /// A box that holds every quad, a little larger than GetBounds but found without placing each
    /// particle in the world: the particles' box in the system's space, placed as a whole and grown
    /// by the farthest reach of a quad from its particle.
    Bounds DrawnBounds(const ParticleSystem& system);
};

}  // namespace Engine
