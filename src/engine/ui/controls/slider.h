#pragma once

#include <cstdint>

#include "engine/object/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between a minimum and a maximum, set by pressing or dragging along the control; its
/// fill grows from the start and its handle sits at the value.
class Slider : public Selectable, public IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return value_; }
    /// Clamped to the range (and rounded for whole numbers); notifies `onValueChanged` on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1 across the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

protected:
    void OnEnabled() override;
    /// Content may state the value before the range: it is clamped again once all is loaded.
    void OnSettingsChanged() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& event);

    float value_ = 0;
    float requested_ = 0;  // the value last asked for, before clamping
};

}  // namespace Engine
