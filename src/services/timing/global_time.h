#pragma once

#include "engine/content/asset.h"
#include "services/hosted_routine.h"
#include "services/timing/delayed_actions.h"
#include "services/timing/time_keeper.h"

namespace Ostrello {

/// The game's own clock: its scale is the engine's global time scale, and the physics step follows
/// it. Its routines run on the application manager, so they outlast scene changes.
class GlobalTime : public Engine::Asset, public ITimeKeeper {
public:
    static void Describe(Engine::TypeBuilder<GlobalTime>& type);

    /// The start-up hook: the physics step before any scene, which every scale multiplies.
    static void RecordDefaultDeltaTime();
    static float defaultDeltaTime();

    float Time() const override;
    float TimeScale() const override;
    void SetTimeScale(float scale) override;
    void IncrementTimeScale(float amount);
    /// Replaces a running animation, from the scale it has reached.
    void AnimateTimeScale(float timescale);
    void InvokeAction(std::function<void()> action, float delay, std::optional<std::string> id = {}) override;
    void CancelAction(const std::string& id) override;

    float scaleChangeDelay = 0.5f;  // seconds

private:
    HostedRoutine timescaleRoutine;
    DelayedActions actions;
};

}  // namespace Ostrello
