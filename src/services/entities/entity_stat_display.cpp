/*
 * Shows a numeric data value as a bar and a text, either at once or by climbing to it over several
 * frames. ShowEntityInfo reads the number and hides the object when the entity lacks it; Set does
 * the clamping and drawing for both paths.
 */
#include "services/entities/entity_stat_display.h"

#include <algorithm>

#include "base/text_format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"

namespace Ostrello {

void EntityStatDisplay::Describe(Engine::TypeBuilder<EntityStatDisplay>& type) {
    type.Field("animate", &EntityStatDisplay::animate)
        .Field("animationSpeed", &EntityStatDisplay::animationSpeed)
        .Field("key", &EntityStatDisplay::key)
        .Field("minValue", &EntityStatDisplay::minValue)
        .Field("maxValue", &EntityStatDisplay::maxValue)
        .Field("valueDisplay", &EntityStatDisplay::valueDisplay)
        .Field("scale", &EntityStatDisplay::scale);
}

void EntityStatDisplay::ShowEntityInfo(Entity* shown) {
    entity = shown;
    if (!shown) return;
    const bool has = shown->HasData(key);
    GetSceneObject().SetActive(has);
    if (!has) return;
    // The stored type decides how the number is read: a float as it is, anything else as an int
    // and then converted.
    const float target = shown->GetDataType(key) == RuntimeType::Of<float>()
                             ? shown->GetData<float>(key, 0)
                             : static_cast<float>(shown->GetData<int>(key, 0));
    if (!animate) {
        Set(target);
        return;
    }
    // An earlier climb must end first, or two routines would write to the same bar in turn.
    animationRoutine.Stop();
    animationRoutine.Start(Animate(this, target));
}

Engine::Routine EntityStatDisplay::Animate(Engine::Ref<EntityStatDisplay> display, float target) {
    float t = 0;
    // The reference is looked up afresh each frame, because the display may be destroyed while the
    // routine waits.
    while (EntityStatDisplay* shown = display.Get()) {
        if (t >= 1) break;
        t += shown->animationSpeed * Engine::Time::DeltaTime();
        // The clamp makes the last step land on the target even when t passes 1. With speed 1,
        // frames of 0.25 seconds and a target of 80, the steps are 20, 40, 60 and 80.
        shown->Set(target * std::clamp(t, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
}

void EntityStatDisplay::Set(float value) {
    // std::clamp requires minValue to be no greater than maxValue.
    value = std::clamp(value, static_cast<float>(minValue), static_cast<float>(maxValue));
    if (Engine::UiImage* bar = scale.Get())
        bar->fillAmount = maxValue != 0 ? value / static_cast<float>(maxValue) : 0;
    if (Engine::Text* text = valueDisplay.Get()) text->text = Engine::Format("{0}", value).text;
}

}  // namespace Ostrello
