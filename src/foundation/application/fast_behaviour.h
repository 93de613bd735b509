#pragma once

#include "engine/scene/component.h"

namespace Ostrello {

/// A component base whose periodic work runs every `updateInterval` plus a per-object offset taken
/// when it is enabled, so that objects enabled at different moments work in different frames.
class FastBehaviour : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FastBehaviour>& type);

    float GetUpdateInterval() const { return updateInterval; }
    void SetUpdateInterval(float seconds) { updateInterval = seconds; }

    float updateInterval = 1;  // seconds
    float updateTime = 0;      // game time after which the next interval update runs
    float updateOffset = 0;    // seconds

protected:
    virtual void IntervalUpdate() = 0;
    virtual void NewOnEnable() {}
    virtual void NewUpdate() {}

    void OnEnabled() override;
    void OnFrame() override;
};

}  // namespace Ostrello
