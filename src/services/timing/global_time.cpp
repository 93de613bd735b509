/*
 * Reads and sets the engine's global time scale and keeps the physics step in proportion to it.
 * Direct changes, increments and the steps of an animation all end in `SetTimeScale`, which
 * multiplies the recorded default step. Delayed actions are hosted by the application manager
 * through `Host`, which throws when there is no manager.
 */
#include "services/timing/global_time.h"

#include <stdexcept>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "foundation/application/application_manager.h"
#include "services/timing/scale_animation.h"

namespace Ostrello {
namespace {
// The initialiser reads the engine's step at construction, which serves as the default until
// `RecordDefaultDeltaTime` overwrites it.
struct DefaultStep {
    float seconds = Engine::Time::FixedDeltaTime();
};
DefaultStep& Recorded() { return Engine::World::Current().RunStatic<DefaultStep>(); }

ApplicationManager& Host() {
    ApplicationManager* manager = ApplicationManager::Instance();
    if (!manager) throw std::runtime_error("The application is quitting: there is nothing to run time on");
    return *manager;
}
}  // namespace

void GlobalTime::Describe(Engine::TypeBuilder<GlobalTime>& type) {
    type.Field("scaleChangeDelay", &GlobalTime::scaleChangeDelay)
        .Property("TimeScale", &GlobalTime::TimeScale, &GlobalTime::SetTimeScale)
        .Method("IncrementTimeScale", &GlobalTime::IncrementTimeScale)
        .Method("AnimateTimeScale", &GlobalTime::AnimateTimeScale)
        .Method("CancelAction", &GlobalTime::CancelAction);
}

void GlobalTime::RecordDefaultDeltaTime() { Recorded().seconds = Engine::Time::FixedDeltaTime(); }

float GlobalTime::defaultDeltaTime() { return Recorded().seconds; }

float GlobalTime::Time() const { return static_cast<float>(Engine::Time::GameTime()); }

float GlobalTime::TimeScale() const { return Engine::Time::TimeScale(); }

void GlobalTime::SetTimeScale(float scale) {
    Engine::Time::SetTimeScale(scale);
    // Worked out from the recorded step, not the current one, so that repeated changes do not
    // compound. With a recorded step of 0.02, a scale of 0.5 sets 0.01, and a return to 1 sets
    // 0.02 again.
    Engine::Time::SetFixedDeltaTime(defaultDeltaTime() * scale);
}

void GlobalTime::IncrementTimeScale(float amount) { SetTimeScale(TimeScale() + amount); }

void GlobalTime::AnimateTimeScale(float timescale) {
    timescaleRoutine.Stop();
    // The routine runs on another object, so the callback holds a reference that it checks at each
    // step, not a bare `this`.
    Engine::Ref<GlobalTime> self = this;
    auto set = [self](float scale) {
        if (GlobalTime* time = self.Get()) time->SetTimeScale(scale);
    };
    timescaleRoutine.Start(AnimateTime(TimeScale(), timescale, scaleChangeDelay, set, true));
}

void GlobalTime::InvokeAction(std::function<void()> action, float delay, std::optional<std::string> id) {
    actions.Invoke(*this, Host(), std::move(action), delay, std::move(id));
}

void GlobalTime::CancelAction(const std::string& id) { actions.Cancel(id); }

}  // namespace Ostrello
