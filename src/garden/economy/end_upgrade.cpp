/*
 * Binds content names to `TimeUpgrade`'s two tunable numbers; `EndUpgrade` itself adds none.
 */
#include "garden/economy/end_upgrade.h"

void EndUpgrade::Describe(Engine::TypeBuilder<EndUpgrade>& /*type*/) {}

void TimeUpgrade::Describe(Engine::TypeBuilder<TimeUpgrade>& type) {
    type.Field("extraTimeResource", &TimeUpgrade::extraTimeResource).Field("cost", &TimeUpgrade::cost);
}
