/*
 * Fills a fixed ring of particles itself and hands them to the system together, on top of the key
 * registration of GlobalParticleSystem. Each Emit writes one slot, and UpdateSystem sends the
 * first Count slots. A caller that passes false for setParticles can place several particles and
 * then call UpdateSystem once.
 */
#include "interaction/particles/particle_pool.h"

#include <algorithm>
#include <span>

#include "base/rotation.h"
#include "engine/shared_random.h"

namespace Ostrello {

void ParticlePool::Describe(Engine::TypeBuilder<ParticlePool>& type) {
    type.Method("UpdateSystem", &ParticlePool::UpdateSystem);
}

void ParticlePool::OnCreated() {
    GlobalParticleSystem::OnCreated();
    if (!system) return;
    // A limit of 0 or less leaves the ring empty, and Emit then returns -1.
    Particles.assign(static_cast<std::size_t>(std::max(system->main.maxParticles, 0)), Engine::Particle{});
    system->main.playOnStart = false;
}

int ParticlePool::Emit(Engine::Vector3 position, Engine::Vector3 normal, bool setParticles) {
    if (!system || Particles.empty()) return -1;
    const int capacity = static_cast<int>(Particles.size());
    // Wraps on entry, so particleIndex may rest at the capacity between calls. With 3 full slots
    // and an index of 3, slot 0 is overwritten and returned, and Count stays 3.
    if (particleIndex >= capacity) particleIndex = 0;
    Engine::Particle& particle = Particles[static_cast<std::size_t>(particleIndex)];
    const Engine::Vector3 facing = Engine::Rotation::EulerAngles(Engine::Rotation::LookRotation(normal));
    particle.position = position;
    particle.rotation = {facing.x, facing.y, static_cast<float>(Engine::SharedRandom().Range(0, 360))};
    const Engine::ParticleValue& size = system->main.startSize;
    // Modes other than two constants use the constant alone.
    const float drawn = size.mode == Engine::ParticleValueMode::TwoConstants
                            ? Engine::SharedRandom().Range(size.constantMin, size.constant)
                            : size.constant;
    particle.startSize = Engine::Vector3(drawn);
    particle.startColor = system->main.startColor.ToColor32();
    Count = std::clamp(Count + 1, 0, capacity);
    if (setParticles) UpdateSystem();
    return particleIndex++;
}

int ParticlePool::Emit(Engine::Vector3 position, Engine::Vector3 normal, float size, Engine::Color color,
                       bool setParticles) {
    // Holds back the update so that the system is sent the given size and color, not the defaults
    // written first.
    const int slot = Emit(position, normal, false);
    if (slot < 0) return slot;
    Engine::Particle& particle = Particles[static_cast<std::size_t>(slot)];
    particle.startSize = Engine::Vector3(size);
    particle.startColor = color.ToColor32();
    if (setParticles) UpdateSystem();
    return slot;
}

void ParticlePool::UpdateSystem() {
    if (system) system->SetParticles(std::span<const Engine::Particle>(Particles), Count);
}

}  // namespace Ostrello
