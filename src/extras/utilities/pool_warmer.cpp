/*
 * Finds the pool of each of two energy effect templates at start and warms it up.
 */
#include "extras/utilities/pool_warmer.h"

#include "garden/tree/energy_effect.h"
#include "services/pooling/pool.h"
#include "services/pooling/pool_manager.h"

namespace {

void WarmUp(EnergyEffect* effectTemplate) {
    // A template that is not set, or has no poolable, is skipped without affecting the other, as
    // each call stands alone.
    Ostrello::Poolable* poolable = effectTemplate ? effectTemplate->Poolable() : nullptr;
    if (poolable) Ostrello::PoolManager::GetPool(*poolable).WarmUpPool<EnergyEffect>();
}

}  // namespace

void PoolWarmer::Describe(Engine::TypeBuilder<PoolWarmer>& type) {
    type.Field("energyEffectTemplate", &PoolWarmer::energyEffectTemplate)
        .Field("energyEffectUITemplate", &PoolWarmer::energyEffectUITemplate);
}

void PoolWarmer::OnStarted() {
    WarmUp(energyEffectTemplate.Get());
    WarmUp(energyEffectUITemplate.Get());
}
