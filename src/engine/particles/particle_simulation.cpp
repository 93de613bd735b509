#include "engine/particles/particle_simulation.h"

#include "engine/particles/particle_system.h"

namespace Engine {

ParticleSimulation& ParticleSimulation::Current() { return World::Current().RunStatic<ParticleSimulation>(); }

ParticleSimulation::ParticleSimulation() : world_(World::Current()) { world_.AddSystem(*this); }

ParticleSimulation::~ParticleSimulation() { world_.RemoveSystem(*this); }

void ParticleSimulation::OnAnimate() {
    float seconds = Time::DeltaTime();
    // Simulating calls no outside code, so the list cannot change while it is walked.
    for (ParticleSystem* system : systems_) system->Simulate(seconds);
}

}  // namespace Engine
