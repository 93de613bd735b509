/*
 * Turns a timer's value into a fraction of a full length each frame and hands it to an image, a
 * slider or both. The parts are looked up once on creation, and a missing timer leaves them as
 * they were.
 */
#include "services/timing/timer_slider_display.h"

#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/extensions/interface_extensions.h"

namespace Ostrello {

void TimerSliderDisplay::Describe(Engine::TypeBuilder<TimerSliderDisplay>& type) {
    type.Field("timerObject", &TimerSliderDisplay::timerObject)
        .Field("maxTime", &TimerSliderDisplay::maxTime);
}

void TimerSliderDisplay::OnCreated() {
    timer = ExtensionMethods::Validate<ITimer>(timerObject, timerObject);
    image = GetComponent<Engine::UiImage>();
    slider = GetComponent<Engine::Slider>();
}

void TimerSliderDisplay::OnFrame() {
    ITimer* shown = timer.Get();
    if (!shown) {
        if (!reportedMissing_) Engine::Log::Error("{}: the timer bar has no timer", GetSceneObject().Path());
        reportedMissing_ = true;
        return;
    }
    // No length to fill reads as empty.
    const float fraction = maxTime > 0 ? shown->TimeValue() / maxTime : 0;
    // For 2.5 seconds of 10 both parts get 0.25; a part the object lacks is skipped.
    if (Engine::UiImage* fill = image.Get()) fill->fillAmount = fraction;
    if (Engine::Slider* bar = slider.Get()) bar->SetValue(fraction);
}

}  // namespace Ostrello
