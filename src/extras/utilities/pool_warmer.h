#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"

class EnergyEffect;

/// Warms the pools of the energy pop-ups when the scene starts, so that the first gains spawn
/// them without looking anything up.
class PoolWarmer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PoolWarmer>& type);

    Engine::Ref<EnergyEffect> energyEffectTemplate;    // in the world
    Engine::Ref<EnergyEffect> energyEffectUITemplate;  // on the interface

protected:
    void OnStarted() override;
};
