#include "foundation/application/fast_behaviour.h"

#include <cmath>

#include "engine/scene/time.h"

namespace Ostrello {

void FastBehaviour::Describe(Engine::TypeBuilder<FastBehaviour>& type) {
    type.Field("updateInterval", &FastBehaviour::updateInterval)
        .Field("updateTime", &FastBehaviour::updateTime)
        .Field("updateOffset", &FastBehaviour::updateOffset);
}

void FastBehaviour::OnEnabled() {
    const float now = static_cast<float>(Engine::Time::GameTime());
    // An interval of 0 would make the offset not a number and stop the updates for good.
    updateOffset = updateInterval == 0 ? 0 : std::fmod(now, updateInterval);
    NewOnEnable();
}

void FastBehaviour::OnFrame() {
    const float now = static_cast<float>(Engine::Time::GameTime());
    if (now > updateTime) {
        updateTime = now + updateInterval + updateOffset;
        IntervalUpdate();
    }
    NewUpdate();
}

}  // namespace Ostrello
