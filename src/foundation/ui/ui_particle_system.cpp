/*
 * Turns the live particles of a ParticleSystem into quads of an interface mesh. Initialize, run on
 * creation, finds the system, settles the texture and precomputes the texture rectangle of each
 * sheet frame. PopulateMesh later reads the particles afresh and uses those stored rectangles, so
 * a change to the sheet's tile counts needs another Initialize to show.
 */
#include "foundation/ui/ui_particle_system.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/rotation.h"
#include "engine/graphics/material.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace Ostrello {

void UIParticleSystem::Describe(Engine::TypeBuilder<UIParticleSystem>& type) {
    type.Field("particleTexture", &UIParticleSystem::particleTexture);
}

// The system and the frames are left out, since Initialize takes them from the target's own
// object.
void UIParticleSystem::Copy(const UIParticleSystem& from, UIParticleSystem& to) {
    to.particleTexture = from.particleTexture;
    to.material = from.material;
    to.color = from.color;
    to.raycastTarget = from.raycastTarget;
}

void UIParticleSystem::OnCreated() {
    Graphic::OnCreated();
    // Only a missing particle system fails here; a missing texture does not switch the component
    // off.
    if (!Initialize()) {
        Engine::Log::Warning("{} has no particle system to draw", GetSceneObject().name);
        SetEnabled(false);
    }
}

bool UIParticleSystem::Initialize() {
    system = GetComponent<Engine::ParticleSystem>();
    if (!system) return false;
    // A texture that is already set takes precedence over the one from the renderer's material.
    if (!particleTexture) {
        auto* renderer = GetComponent<Engine::ParticleSystemRenderer>();
        Engine::Material* shared = renderer ? renderer->SharedMaterial() : nullptr;
        if (shared) particleTexture = shared->mainTexture;
    }
    frames.clear();
    const Engine::ParticleTextureSheet& sheet = system->textureSheet;
    if (sheet.enabled) {
        // At least one tile each way keeps the divisions below from dividing by zero.
        const int columns = std::max(sheet.numTilesX, 1);
        const int rows = std::max(sheet.numTilesY, 1);
        const float width = 1.0f / static_cast<float>(columns);
        const float height = 1.0f / static_cast<float>(rows);
        // Frame 0 is the top left, then along the rows.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                // With 4 columns and 2 rows, frame 5 is row 1, column 1: left 0.25, top 0.5, right
                // 0.5, bottom 1.
                const float left = static_cast<float>(column) * width;
                const float top = static_cast<float>(row) * height;
                frames.emplace_back(left, top, left + width, top + height);
            }
    }
    return true;
}

const Engine::Texture* UIParticleSystem::MainTexture() {
    Engine::Texture2D* texture = particleTexture.Get();
    return texture ? texture->GpuTexture() : nullptr;
}

void UIParticleSystem::PopulateMesh(Engine::UiMesh& mesh, Engine::Color tint, float /*pixelsPerUnit*/) {
    mesh.Clear();
    Engine::ParticleSystem* particles = system.Get();
    // Clearing first means that a lost system leaves an empty mesh rather than the last particles.
    if (!particles) return;
    const bool inWorld = particles->main.simulationSpace == Engine::ParticleSpace::World;
    const Engine::Matrix4 toLocal = GetTransform().WorldToLocalMatrix();
    Engine::Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    for (const Engine::Particle& particle : particles->Particles()) {
        Engine::Vector3 position = particle.position;
        // The 1 as fourth component makes the matrix apply its translation too. Particles not
        // simulated in world space are used as they are.
        if (inWorld) position = Engine::Vector3(toLocal * Engine::Vector4(position, 1));
        // Half the size, because the corners are offsets from the centre. A size of 10 at scale
        // factor 2 gives 10, a quad 20 wide; positions are not scaled.
        const Engine::Vector2 half = Engine::Vector2(particles->CurrentSize(particle)) * (scale / 2);
        // Only the turn about z is used, which keeps the quad flat in the interface's plane.
        const Engine::Quaternion turn = Engine::Rotation::Euler({0, 0, particle.rotation.z});
        std::array<Engine::Vector2, 4> corners{};
        const std::array<Engine::Vector2, 4> offsets{
            {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
        for (std::size_t i = 0; i < 4; ++i)
            corners[i] = Engine::Vector2(position) + Engine::Vector2(turn * Engine::Vector3(offsets[i], 0));
        Engine::Vector4 uv{0, 0, 1, 1};
        if (!frames.empty())
            uv = frames[static_cast<std::size_t>(particles->SheetFrame(particle)) % frames.size()];
        // Anticlockwise from the bottom left; v = 0 is the picture's top row.
        const std::array<Engine::Vector2, 4> uvs{{{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}}};
        mesh.AddQuad(corners, uvs, particles->CurrentColor(particle) * tint);
    }
}

}  // namespace Ostrello
