#pragma once

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

/// Fits an effect to the tree being played each time it is enabled: its particle systems emit from
/// that tree's ribbon, bursts grow with the tree's level, and the tree's animator plays a trigger.
class TreeEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TreeEffect>& type);

    bool useParticles = true;
    bool useCountMultiplier = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> systems;
    bool useAnimation = false;
    std::string trigger;

protected:
    void OnEnabled() override;

private:
    // Each system's first burst as authored, taken at the first enable: the multiplied count is
    // never multiplied again.
    std::vector<int> authoredBursts_;
    bool authoredKnown_ = false;
};
