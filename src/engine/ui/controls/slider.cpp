/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * events go through `FollowPointer`, which turns a position on the track into a fraction, and then
 * through `SetNormalizedValue` to `Set`, where clamping, drawing and notifying happen in that
 * order. Enabling and settings changes clamp and redraw without notifying.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property("value", &Slider::Value, &Slider::SetValue)
        .Field("onValueChanged", &Slider::onValueChanged);
}

float Slider::Clamp(float value) const {
    // The range may be given backwards; `std::clamp` needs its lower bound first.
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    // Kept unclamped so that `OnSettingsChanged` can apply it to a range that arrives later.
    requested_ = value;
    float clamped = Clamp(value);
    if (clamped == value_) {
        // The range or direction may have changed since the last call, which moves the handle even
        // when the value is the same.
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A backwards one works: from 10 to 0, a value of 2.5
    // gives -7.5 / -10, or 0.75.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(minValue + (maxValue - minValue) * value); }

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::OnSettingsChanged() {
    Selectable::OnSettingsChanged();
    // Starts from the requested value, as the current one may have been cut by an older range. A
    // request for 50 against 0..1 leaves 1, and once the range is 0..100 this restores 50.
    value_ = Clamp(requested_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float t = NormalizedValue();
    // Anchors are fractions of the parent, so the parts follow its size without further work. At t
    // = 0.3 from right to left, the fill spans 0.7..1 and the handle sits at 0.7; the other axis
    // stays at 0..1.
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        if (reversed)
            min[axis] = 1 - t;
        else
            max[axis] = t;
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        min[axis] = max[axis] = reversed ? 1 - t : t;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

void Slider::FollowPointer(const PointerEventData& event) {
    // The track is the handle's parent (else the fill's): the value follows the pointer along it.
    RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    RectTransform* track = moving ? moving->ParentRect() : nullptr;
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPoint(*track, event.position, event.PressEventCamera(),
                                                       local))
        return;
    int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    const Rect& area = track->GetRect();
    float span = axis == 0 ? area.width : area.height;
    if (span <= 0) return;
    // A pointer beyond either end counts as being at that end. On a track 200 wide, a pointer 50
    // from the left gives 0.25, which becomes 0.75 when the direction runs from right to left.
    float t = std::clamp((local[axis] - area.Min()[axis]) / span, 0.0f, 1.0f);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsActiveAndEnabled() && IsInteractable()) FollowPointer(event);
}

void Slider::OnDrag(PointerEventData& event) {
    // Checked on each event, so a slider disabled during a drag stops following the pointer.
    if (IsActiveAndEnabled() && IsInteractable()) FollowPointer(event);
}

}  // namespace Engine
