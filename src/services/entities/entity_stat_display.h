#pragma once

#include <string>

#include "engine/object/ref.h"
#include "services/entities/entity_display.h"
#include "services/hosted_routine.h"

namespace Engine {
class Text;
class UiImage;
}  // namespace Engine

namespace Ostrello {

/// Shows a number of an entity's data as a bar filled to `minValue`..`maxValue` over `maxValue`,
/// climbing from 0 when it animates, and optionally as text. Hidden for an entity without it.
class EntityStatDisplay : public EntityDisplay {
public:
    static void Describe(Engine::TypeBuilder<EntityStatDisplay>& type);

    void ShowEntityInfo(Entity* shown) override;

    bool animate = true;
    float animationSpeed = 1;  // one over the animation's length in seconds
    std::string key;
    int minValue = 0;
    int maxValue = 100;
    Engine::Ref<Engine::Text> valueDisplay;
    Engine::Ref<Engine::UiImage> scale;

private:
    void Set(float value);
    /// Runs on the application manager, so that it outlives this object's own routines; it ends
    /// quietly when the display is gone.
    static Engine::Routine Animate(Engine::Ref<EntityStatDisplay> display, float target);

    HostedRoutine animationRoutine;
};

}  // namespace Ostrello
