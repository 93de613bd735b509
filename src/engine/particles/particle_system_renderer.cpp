/*
 * Turns the live particles of the ParticleSystem on the same object into world-space quads, four
 * vertices each, in one batch for the draw queue. Draw first tests one cheap box from DrawnBounds
 * against the view, then builds each quad from the particle's current size, colour and sheet
 * frame, which the system works out. GetBounds finds a tighter box by placing each particle. Both
 * boxes rely on ParticleReach, so a change to how Draw places corners must keep that reach large
 * enough.
 */
#include "engine/particles/particle_system_renderer.h"

#include <algorithm>
#include <limits>

#include "base/rotation.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/render/vertex.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// The picture of one sheet frame: left, top, right, bottom; frame 0 is the top left.
Vector4 FrameUv(const ParticleTextureSheet& sheet, int frame) {
    if (!sheet.enabled) return {0, 0, 1, 1};
    int columns = std::max(sheet.numTilesX, 1);
    int rows = std::max(sheet.numTilesY, 1);
    float width = 1.0f / static_cast<float>(columns);
    float height = 1.0f / static_cast<float>(rows);
    int column = frame % columns;
    // With 4 columns and 2 rows, frame 6 is column 2 of row 1, which gives 0.5, 0.5, 0.75, 1.
    int row = frame / columns;  // whole rows of tiles before this frame's
    float left = static_cast<float>(column) * width;
    float top = static_cast<float>(row) * height;
    return {left, top, left + width, top + height};
}

// Far enough from a particle for any turn of its quad about the pivot.
float ParticleReach(const ParticleSystem& system, const Particle& particle, Vector3 pivot) {
    // Absolute values keep the reach positive when a size is negative.
    Vector3 size = glm::abs(system.CurrentSize(particle));
    // 0.71 is just over half the diagonal of a unit square, and the pivot's length bounds the
    // shift. A 2 by 1 quad with pivot (0, 0.5) reaches at most 2 * 1.21 = 2.42.
    return std::max(size.x, size.y) * (0.71f + glm::length(pivot));
}

}  // namespace

void ParticleSystemRenderer::Describe(TypeBuilder<ParticleSystemRenderer>& type) {
    type.Field("renderMode", &ParticleSystemRenderer::renderMode)
        .Field("pivot", &ParticleSystemRenderer::pivot);
}

Bounds ParticleSystemRenderer::GetBounds() {
    ParticleSystem* system = GetComponent<ParticleSystem>();
    // Without particles the loop would leave min above max, an inverted box, so the base class
    // answers instead.
    if (!system || system->ParticleCount() == 0) return Renderer::GetBounds();
    bool local = system->main.simulationSpace == ParticleSpace::Local;
    const Matrix4& toWorld = GetTransform().LocalToWorldMatrix();
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max(std::numeric_limits<float>::lowest());
    for (const Particle& particle : system->Particles()) {
        Vector3 centre = local ? Vector3(toWorld * Vector4(particle.position, 1)) : particle.position;
        float reach = ParticleReach(*system, particle, pivot);
        min = glm::min(min, centre - reach);
        max = glm::max(max, centre + reach);
    }
    return Bounds::FromMinMax(min, max);
}

// Needs at least one live particle, which Draw checks before calling.
Bounds ParticleSystemRenderer::DrawnBounds(const ParticleSystem& system) {
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max(std::numeric_limits<float>::lowest());
    float reach = 0;
    for (const Particle& particle : system.Particles()) {
        min = glm::min(min, particle.position);
        max = glm::max(max, particle.position);
        reach = std::max(reach, ParticleReach(system, particle, pivot));
    }
    Bounds centres = Bounds::FromMinMax(min, max);
    if (system.main.simulationSpace == ParticleSpace::Local)
        centres = WorldBounds(centres, GetTransform().LocalToWorldMatrix());
    // The reach is added after the box is placed because Draw does not scale particle sizes by the
    // object's transform.
    return Bounds::FromMinMax(centres.Min() - reach, centres.Max() + reach);
}

void ParticleSystemRenderer::Draw(DrawContext& context) {
    ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return;
    // Culling comes before AddQuads, so a system out of view queues nothing.
    if (!context.Sees(DrawnBounds(*system))) return;
    DrawState state = BaseState(context);
    state.block = Block();
    // The loop below writes four corners per particle in order, so it must run exactly
    // ParticleCount times.
    std::span<QuadVertex> quads = context.queue.AddQuads(state, system->ParticleCount());

    bool local = system->main.simulationSpace == ParticleSpace::Local;
    const Transform& transform = GetTransform();
    const Matrix4& toWorld = transform.LocalToWorldMatrix();
    Quaternion cameraRotation = context.camera.GetTransform().Rotation();
    Vector3 forward = cameraRotation * Vector3(0, 0, 1);
    Vector3 right = cameraRotation * Vector3(1, 0, 0);
    Vector3 up = cameraRotation * Vector3(0, 1, 0);
    Quaternion planeRotation = transform.Rotation();

    std::size_t corner = 0;
    for (const Particle& particle : system->Particles()) {
        Vector3 centre = local ? Vector3(toWorld * Vector4(particle.position, 1)) : particle.position;
        Vector3 size = system->CurrentSize(particle);
        Vector3 xAxis;
        Vector3 yAxis;
        if (renderMode == ParticleRenderMode::Billboard) {
            // Only z turns a billboard; the particle's x and y rotation have no effect in this
            // mode.
            Quaternion turn = Rotation::AngleAxis(particle.rotation.z, forward);
            xAxis = turn * right * size.x;
            yAxis = turn * up * size.y;
        } else {
            Quaternion turn = planeRotation * Rotation::Euler(particle.rotation);
            xAxis = turn * Vector3(size.x, 0, 0);
            yAxis = turn * Vector3(0, size.y, 0);
        }
        // With pivot (0, 0.5) and a height of 2 the centre moves 1 along yAxis, which leaves the
        // particle's position on the bottom edge.
        centre += xAxis * pivot.x + yAxis * pivot.y;
        Vector3 low = centre - 0.5f * (xAxis + yAxis);
        Color tint = system->CurrentColor(particle);
        std::uint32_t color = PackColor({tint.r, tint.g, tint.b, tint.a});
        Vector4 uv = FrameUv(system->textureSheet, system->SheetFrame(particle));
        // Corners from the bottom left, anticlockwise; v runs down the picture.
        quads[corner++] = {low, {uv.x, uv.w}, color};
        quads[corner++] = {low + xAxis, {uv.z, uv.w}, color};
        quads[corner++] = {low + xAxis + yAxis, {uv.z, uv.y}, color};
        quads[corner++] = {low + yAxis, {uv.x, uv.y}, color};
    }
}

}  // namespace Engine
