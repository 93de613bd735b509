/*
 * Keeps a value and its bounds in fields and copies each write to the slider, when the object has
 * one. Reads prefer the slider, while the image fill is computed from the fields.
 */
#include "foundation/ui/fill_display.h"

#include <algorithm>

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_image.h"

namespace Ostrello {

void FillDisplay::Describe(Engine::TypeBuilder<FillDisplay>& type) {
    type.Field("imageFillMin", &FillDisplay::imageFillMin)
        .Field("imageFillMax", &FillDisplay::imageFillMax)
        .Field("value", &FillDisplay::value)
        .Field("minValue", &FillDisplay::minValue)
        .Field("maxValue", &FillDisplay::maxValue)
        .Method("SetValue", &FillDisplay::SetValue)
        .Method("SetMinValue", &FillDisplay::SetMinValue)
        .Method("SetMaxValue", &FillDisplay::SetMaxValue);
}

void FillDisplay::OnCreated() {
    // Either may be missing: without a slider the fields answer reads, and without an image the
    // fill step is skipped.
    slider = GetComponent<Engine::Slider>();
    image = GetComponent<Engine::UiImage>();
}

float FillDisplay::MinValue() const { return slider ? slider->minValue : minValue; }

void FillDisplay::SetMinValue(float min) {
    if (slider) slider->minValue = min;
    minValue = min;
}

float FillDisplay::MaxValue() const { return slider ? slider->maxValue : maxValue; }

void FillDisplay::SetMaxValue(float max) {
    if (slider) slider->maxValue = max;
    maxValue = max;
}

float FillDisplay::Value() const { return slider ? slider->Value() : value; }

void FillDisplay::SetValue(float newValue) {
    if (slider) slider->SetValue(newValue);
    value = newValue;
    UpdateFillAmount();
}

void FillDisplay::UpdateFillAmount() {
    if (!image) return;
    const float span = maxValue - minValue;
    // Equal bounds would divide by zero. Otherwise a value of 30 between 20 and 60 gives t = 0.25,
    // and an image range of 0.1 to 0.9 then fills to 0.3.
    const float t = span == 0 ? 0 : std::clamp((value - minValue) / span, 0.0f, 1.0f);
    image->fillAmount = imageFillMin + (t * (imageFillMax - imageFillMin));
}

}  // namespace Ostrello
