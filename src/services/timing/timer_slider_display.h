#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "services/timing/timer_contract.h"

namespace Engine {
class Slider;
class UiImage;
}  // namespace Engine

namespace Ostrello {

/// Shows a timer's value over `maxTime` every frame, as the fill of the object's image and the
/// value of its slider.
class TimerSliderDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TimerSliderDisplay>& type);

    Engine::Ref<Engine::Object> timerObject;  // a timer asset or component
    float maxTime = 10;                       // seconds that fill the bar

protected:
    /// Resolves the timer (a reference that is not one is dropped) and finds the image and slider.
    void OnCreated() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::UiImage> image;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<ITimer> timer;
    bool reportedMissing_ = false;
};

}  // namespace Ostrello
