#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}
class TimeOfDay;

/// Shows the game's time of day as "HH:mm", refreshed every `updateDelay` seconds of game time
/// while its object is active.
class TimeDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TimeDisplay>& type);

    /// "HH:mm" for a fraction of the day.
    static std::string ClockText(float normalizedTime);

    Engine::Ref<TimeOfDay> time;
    float updateDelay = 0.1f;  // seconds
    Engine::Ref<Engine::Text> display;

protected:
    void OnEnabled() override;

private:
    Engine::Routine Refresh();
};
