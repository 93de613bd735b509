/*
 * Turns a tree's leaves into particles, one for each leaf, and gives them to the particle system
 * beside it. Leaves are added first, then `SaveSystem` or `SavePlaced` copies the blank particles
 * into the working set. `UpdateSystem` afterwards moves that set to the leaves' current positions
 * and hands it over, leaving the colours as they were. Particles and leaves are matched by index
 * alone, so their lists must keep the same order.
 */
#include "garden/tree/leaf_particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/shared_random.h"
#include "garden/tree/build_leaf.h"

void LeafParticleSystem::Describe(Engine::TypeBuilder<LeafParticleSystem>& type) {
    type.Field("key", &LeafParticleSystem::key)
        .Field("pivotCurve", &LeafParticleSystem::pivotCurve)
        .Field("leafLightingCurve", &LeafParticleSystem::leafLightingCurve)
        .Field("leafColorNoise", &LeafParticleSystem::leafColorNoise);
}

Engine::ParticleSystem& LeafParticleSystem::System() {
    if (!system_) system_ = GetComponent<Engine::ParticleSystem>();
    return *system_;
}

Engine::ParticleSystemRenderer& LeafParticleSystem::Renderer() {
    if (!renderer_) renderer_ = GetComponent<Engine::ParticleSystemRenderer>();
    return *renderer_;
}

void LeafParticleSystem::AddLeaf(BuildLeaf& leaf) {
    createParticles_.emplace_back();
    // Only a pointer is kept, so the leaf has to outlive its use here, up to `Clear`. The particle
    // added above has the same index.
    buildLeaves_.push_back(&leaf);
}

void LeafParticleSystem::TakeParticles() {
    workingParticles_ = createParticles_;
    Engine::ParticleSystem& system = System();
    // The limit is only ever raised: at 1000, 300 leaves leave it alone and 1500 lift it to 1500.
    system.main.maxParticles = std::max(system.main.maxParticles, static_cast<int>(workingParticles_.size()));
}

void LeafParticleSystem::SaveSystem() {
    // Nothing reaches the particle system yet; that takes a later `UpdateSystem`.
    TakeParticles();
    SetColors();
}

void LeafParticleSystem::SavePlaced(float growth) {
    // The colours that `SaveSystem` gives the particles still at the origin are all replaced here,
    // so they are not worked out.
    TakeParticles();
    // Placing comes before colouring because the colours are computed from the positions.
    PlaceParticles();
    SetColors();
    HandOver(growth);
}

void LeafParticleSystem::SetColors() {
    if (workingParticles_.empty()) return;
    Engine::Vector3 center(0);
    for (const Engine::Particle& particle : workingParticles_) center += particle.position;
    // The reference point lies 2 units below the average position, so higher leaves tend to count
    // as farther away. For two leaves at heights 0 and 4 on one vertical line it is at 0, and the
    // lighting curve is read at 0 and 1.
    center = center / static_cast<float>(workingParticles_.size()) + Engine::Vector3(0, -2, 0);
    // The square root keeps order, so the farthest distance is the root of the farthest square.
    float farthestSquared = 0;
    for (const Engine::Particle& particle : workingParticles_) {
        Engine::Vector3 offset = particle.position - center;
        farthestSquared = std::max(farthestSquared, glm::dot(offset, offset));
    }
    float farthest = std::sqrt(farthestSquared);
    for (Engine::Particle& particle : workingParticles_) {
        Engine::Color noise;
        if (leafColorNoise)
            noise = leafColorNoise->GetPixel(static_cast<int>(std::trunc(1000 * particle.position.x)),
                                             static_cast<int>(std::trunc(1000 * particle.position.y)));
        // The ratio runs from 0 to 1, with the farthest leaf at 1; a single leaf is 2 units from
        // the centre and so also gets 1. The test avoids dividing by zero.
        float lit = farthest > 0
                        ? leafLightingCurve.Evaluate(glm::distance(particle.position, center) / farthest)
                        : 0;
        particle.startColor = (noise + Engine::Color::White * lit).ToColor32();
    }
}

void LeafParticleSystem::UpdateSystem(float growth) {
    PlaceParticles();
    HandOver(growth);
}

void LeafParticleSystem::PlaceParticles() {
    // Runs over the working set, which may be shorter than the leaf list when leaves were added
    // since it was last taken.
    for (std::size_t i = 0; i < workingParticles_.size(); ++i) {
        const BuildLeaf& leaf = *buildLeaves_[i];
        Engine::Particle& particle = workingParticles_[i];
        particle.position = leaf.LeafPosition();
        particle.rotation = {0, 0, leaf.LeafRotation()};
        // The flip is carried by the sign of the size: (-1, 1, 1) at scale 0.5 gives (-0.5, 0.5,
        // 0.5).
        particle.startSize = leaf.FlipScale() * leaf.LeafScale();
    }
}

void LeafParticleSystem::HandOver(float growth) {
    Engine::ParticleSystem& system = System();
    system.SetParticles(workingParticles_, static_cast<int>(workingParticles_.size()));
    system.textureSheet.startFrameMultiplier = growth;
    Renderer().pivot = {0.05f, pivotCurve.Evaluate(growth), 0};
}

void LeafParticleSystem::SetMaterial(Engine::Material* material) { Renderer().sharedMaterial = material; }

void LeafParticleSystem::Clear() {
    createParticles_.clear();
    workingParticles_.clear();
    buildLeaves_.clear();
    System().Clear();
}

Engine::Vector3 LeafParticleSystem::RandomPosition() const {
    auto* renderer = GetComponent<Engine::ParticleSystemRenderer>();
    Engine::Bounds bounds = renderer ? renderer->GetBounds() : Engine::Bounds{};
    // The horizontal extent alone is the circle's radius, whatever the height of the bounds, and
    // the depth stays that of their centre.
    Engine::Vector2 point = Engine::SharedRandom().InsideUnitCircle() * bounds.extents.x;
    return bounds.center + Engine::Vector3(point, 0);
}

void LeafParticleSystem::OnEnabled() {
    if (workingParticles_.empty()) return;
    Engine::ParticleSystem& system = System();
    // Hands the particles over again only if the system's count differs from the working set, so
    // one that still holds them all is not reset.
    if (system.ParticleCount() != static_cast<int>(workingParticles_.size()))
        system.SetParticles(workingParticles_, static_cast<int>(workingParticles_.size()));
}
