#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace Engine {

class ParticleSystem;

/// Steps every enabled particle system once a frame by the frame's game time, in the animation
/// phase, so frame hooks may emit or write particles before and the drawing sees the result. The
/// run's is made, and joins the world's frame, when the first particle system is enabled.
class ParticleSimulation : public FrameSystem {
public:
    static ParticleSimulation& Current();
    ParticleSimulation();
    ~ParticleSimulation() override;
    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;

    void OnAnimate() override;
    void Add(ParticleSystem& system) { systems_.push_back(&system); }
    void Remove(ParticleSystem& system) { std::erase(systems_, &system); }

private:
    World& world_;
    std::vector<ParticleSystem*> systems_;
};

}  // namespace Engine
