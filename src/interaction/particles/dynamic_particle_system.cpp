/*
 * Keeps two arrays in step, the particles read from the system and the handles that callers hold,
 * so that slot i of one belongs to slot i of the other. Emit numbers the handles of new slots and
 * raises the count. The pass in each frame reads the system back, culls, and writes the shorter
 * array if something went. Removing a particle just marks its handle with -1 for the next pass to
 * act on.
 */
#include "interaction/particles/dynamic_particle_system.h"

#include <algorithm>
#include <span>

#include <glm/geometric.hpp>

#include "base/log.h"

namespace Ostrello {

void DynamicParticleSystem::Describe(Engine::TypeBuilder<DynamicParticleSystem>& type) {
    type.Method("Emit", &DynamicParticleSystem::Emit);
}

void DynamicParticleSystem::OnCreated() {
    system = GetComponent<Engine::ParticleSystem>();
    if (!system) {
        Engine::Log::Error("{} has no particle system for its dynamic particles", GetSceneObject().Path());
        return;
    }
    const auto capacity = static_cast<std::size_t>(std::max(system->main.maxParticles, 0));
    particles.assign(capacity, Engine::Particle{});
    dynamicParticles.clear();
    for (std::size_t i = 0; i < capacity; ++i)
        dynamicParticles.push_back(std::make_shared<DynamicParticle>());
    emission.applyShapeToPosition = true;
}

void DynamicParticleSystem::Emit(int count) {
    if (!system || count < 1) return;
    const int live = system->ParticleCount();
    count = std::min(count, Capacity() - live);
    if (count < 1) return;
    // Numbers each free slot, not only those being filled: with capacity 10, 4 live and 2 asked
    // for, slots 4 to 9 are set and particleCount becomes 6.
    for (int i = live; i < Capacity(); ++i) dynamicParticles[static_cast<std::size_t>(i)]->Initialize(i);
    particleCount = live + count;
    system->Emit(emission, count);
}

std::shared_ptr<DynamicParticleSystem::DynamicParticle> DynamicParticleSystem::GetParticleInArea(
    Engine::Vector3 position, float range) const {
    for (int i = 0; i < particleCount; ++i) {
        const Engine::Vector3 offset = particles[static_cast<std::size_t>(i)].position - position;
        // Compares squares to spare a root; at range 2 an offset of length 2 gives 4 < 4 and is
        // outside.
        if (glm::dot(offset, offset) < range * range) return dynamicParticles[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

void DynamicParticleSystem::OnFrame() { Pass(); }

bool DynamicParticleSystem::Pass() {
    if (!system) return false;
    if (system->ParticleCount() != particleCount)
        Engine::Log::Warning(
            "Particles were added or removed from {} without using the DynamicParticles component",
            GetSceneObject().name);
    particleCount = system->GetParticles(std::span<Engine::Particle>(particles));
    lastCulled = false;
    for (int i = 0; i < particleCount;) {
        const auto slot = static_cast<std::size_t>(i);
        // Culling a second early normally lets particles leave through Cull, together with their
        // handles, before the system would expire them by itself.
        if (particles[slot].remainingLifetime < 1.0f || dynamicParticles[slot]->index == -1)
            Cull(i);  // slot i now holds another particle: look at it again
        else
            ++i;
    }
    if (system->ParticleCount() != particleCount)
        system->SetParticles(std::span<const Engine::Particle>(particles), particleCount);
    return true;
}

void DynamicParticleSystem::Cull(int slot) {
    const auto here = static_cast<std::size_t>(slot);
    const auto last = static_cast<std::size_t>(particleCount - 1);
    lastCulled = particleCount == 1;
    if (!(keepLastHandle && lastCulled)) dynamicParticles[here]->index = -1;
    particles[here].remainingLifetime = 0;
    std::swap(particles[here], particles[last]);
    std::swap(dynamicParticles[here], dynamicParticles[last]);
    --particleCount;
    // With 5 live, culling slot 1 brings slot 4 down, so its handle now says 1. A handle already
    // at -1 keeps it, or the removal it asks for would be lost.
    DynamicParticle& moved = *dynamicParticles[here];
    if (here != last && moved.index != -1) moved.index = slot;
}

}  // namespace Ostrello
