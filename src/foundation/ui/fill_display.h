#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Slider;
class UiImage;
}  // namespace Engine

namespace Ostrello {

/// A value between a minimum and a maximum, shown on the object's slider and as the fill of its
/// image (between `imageFillMin` and `imageFillMax`). Only writing `Value` refreshes the fill, so a
/// caller that changes the bounds sets the value last.
class FillDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FillDisplay>& type);

    float MinValue() const;
    void SetMinValue(float min);
    float MaxValue() const;
    void SetMaxValue(float max);
    float Value() const;
    void SetValue(float newValue);

    float imageFillMin = 0;
    float imageFillMax = 1;
    float value = 0;
    float minValue = 0;
    float maxValue = 0;

protected:
    void OnCreated() override;

private:
    /// From the stored fields, never the slider's; equal bounds fill to `imageFillMin`.
    void UpdateFillAmount();

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::UiImage> image;
};

}  // namespace Ostrello
