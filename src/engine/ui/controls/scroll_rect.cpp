/*
 * Moves a content rectangle under a viewport in response to drags, and keeps it moving afterwards.
 * The drag handlers set the content position directly while `dragging_` is true; once it is false,
 * `OnLateFrame` takes over with the spring, the glide or the clamp. Both paths ask `Offset` how
 * far the content lies outside its limits, and `Offset` works on the bounds that `ContentBounds`
 * measures in viewport units. `OnLateFrame` also derives the velocity during a drag, so that a
 * release has a speed to glide on, and reports changes of the normalized position.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Past an edge, a drag moves the content less the further it goes.
float Rubber(float overStretch, float viewSize) {
    // The result grows with the stretch but stays below `viewSize`. With a view of 100, a stretch
    // of 100 gives (1 - 1 / 1.55) * 100, about 35.5, and -100 gives about -35.5.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target`, as a camera follows, over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float seconds) {
    // The floor keeps the next division finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * seconds;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * seconds;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side. Landing on it with zero
    // speed stops the spring from swinging past.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Property("normalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

// Falls back to this object's own rectangle when no viewport is set, and throws if that object has
// no RectTransform.
RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* view = viewport.Get()) return *view;
    auto* own = dynamic_cast<RectTransform*>(&GetTransform());
    if (!own) throw std::logic_error("a scroll view needs a RectTransform on " + GetSceneObject().Path());
    return *own;
}

// Dereferences `content` unchecked, so callers test it first; the same holds for `Offset` and
// `SetContentPosition`.
Rect ScrollRect::ContentBounds() const {
    RectTransform& view = Viewport();
    // Starts inside out so that the first corner replaces both limits. Taking the extremes of all
    // corners gives an upright box even if the content is rotated or scaled against the view.
    Vector2 min{1e30f};
    Vector2 max{-1e30f};
    for (const Vector3& corner : content->GetWorldCorners()) {
        Vector2 local(view.InverseTransformPoint(corner));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    // Content smaller than the view is held as if it filled it, at its pivot.
    const Rect& area = view.GetRect();
    Vector2 viewSize{area.width, area.height};
    Vector2 size = max - min;
    for (int axis = 0; axis < 2; ++axis) {
        if (size[axis] >= viewSize[axis]) continue;
        // The missing size is shared out by the pivot. For a view 100 wide and content 60 wide, a
        // pivot of 0.5 adds 20 on both sides, while a pivot of 0 adds all 40 on the right, which
        // keeps the content at the left edge.
        float grow = viewSize[axis] - size[axis];
        min[axis] -= grow * content->Pivot()[axis];
        max[axis] += grow * (1 - content->Pivot()[axis]);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// `delta` is a move not yet made, so a position can be tested before it is applied. With a view of
// 0..100 and content at -50..150, a delta of 60 would put the low edge at 10, and the result is
// -10.
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Rect bounds = ContentBounds();
    const Rect& area = Viewport().GetRect();
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        // A locked axis gets no correction, wherever the content sits on it.
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float min = bounds.Min()[axis] + delta[axis];
        float max = bounds.Max()[axis] + delta[axis];
        if (min > area.Min()[axis])
            offset[axis] = area.Min()[axis] - min;
        else if (max < area.Max()[axis])
            offset[axis] = area.Max()[axis] - max;
    }
    return offset;
}

// A locked axis keeps its current value, so callers can pass both axes without checking the flags.
void ScrollRect::SetContentPosition(Vector2 position) {
    if (!horizontal) position.x = content->AnchoredPosition().x;
    if (!vertical) position.y = content->AnchoredPosition().y;
    content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::LocalPointer(const PointerEventData& event, bool& ok) const {
    Vector2 local{0, 0};
    ok = RectTransformUtility::ScreenPointToLocalPoint(Viewport(), event.position, event.PressEventCamera(),
                                                       local);
    return local;
}

// Happens on the press, before any drag has begun, so the content stops under the finger even if
// no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*event*/) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!content || !IsActiveAndEnabled()) return;
    bool ok = false;
    pointerStart_ = LocalPointer(event, ok);
    if (!ok) return;
    // Later drags are measured from this pair of start points instead of being added up step by
    // step, so the limits applied on one event do not build up into an error on the next.
    contentStart_ = content->AnchoredPosition();
    velocity_ = {0, 0};
    // Set last: if the pointer could not be converted, the drag does not start and `OnDrag` has no
    // start points to misuse.
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || !content || !IsActiveAndEnabled()) return;
    bool ok = false;
    Vector2 pointer = LocalPointer(event, ok);
    if (!ok) return;
    Vector2 position = contentStart_ + (pointer - pointerStart_);
    // Measured from where the content is now, so the limits apply to the new position.
    Vector2 offset = Offset(position - content->AnchoredPosition());
    // This puts the content back exactly at its edge, which is the final answer for clamped
    // movement. Elastic movement then gives back a damped part of the overshoot: 100 too far in a
    // view of 100 ends about 35.5 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect& area = Viewport().GetRect();
        if (offset.x != 0) position.x -= Rubber(offset.x, area.width);
        if (offset.y != 0) position.y -= Rubber(offset.y, area.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*event*/) { dragging_ = false; }

void ScrollRect::OnDisabled() {
    Component::OnDisabled();
    // A drag cut short by disabling does not resume on enabling; it takes a new `OnBeginDrag`.
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::OnLateFrame() {
    if (!content) return;
    float seconds = World::Current().GetTime().unscaledDeltaTime;
    Vector2 position = content->AnchoredPosition();
    // A frame of zero length is skipped here and below, where the speed is divided by `seconds`.
    if (!dragging_ && seconds > 0) {
        Vector2 offset = Offset({0, 0});
        Vector2 next = position;
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes precedence over the glide on an axis that is past its edge. It
            // starts from the current velocity, so a fast release still carries on a little before
            // it turns back.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                next[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, seconds);
                // Speeds under one unit a second are cut to zero, as decay alone would leave a
                // long, invisible creep.
                if (std::abs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to the elapsed time makes the slowing independent of the frame
                // rate. At 0.135, a speed of 1000 falls to about 367 after half a second and to
                // 135 after a full one.
                velocity_[axis] *= std::pow(decelerationRate, seconds);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                next[axis] += velocity_[axis] * seconds;
            } else {
                velocity_[axis] = 0;
            }
        }
        // The step is tested before it is made, so the content stops at the edge instead of
        // showing a frame beyond it.
        if (movementType == MovementType::Clamped) next += Offset(next - position);
        if (next != position) SetContentPosition(next);
    }
    if (dragging_ && inertia && seconds > 0) {
        Vector2 speed = (position - previousPosition_) / seconds;
        // Blends in the newest speed so that one uneven frame does not decide the glide. A frame
        // of 0.02 s counts for a fifth, and one of 0.1 s or longer replaces the old value.
        velocity_ = velocity_ + (speed - velocity_) * std::min(1.0f, seconds * 10);
    }
    // Read again because the content may have moved above; the next frame's drag speed is measured
    // from here.
    previousPosition_ = content->AnchoredPosition();
    Vector2 normalized = NormalizedPosition();
    if (normalized != lastNotified_) {
        // Stored before the call, so a handler that moves the content is compared with the value
        // it was told.
        lastNotified_ = normalized;
        onValueChanged.Invoke(normalized);
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!content) return {0, 0};
    Rect bounds = ContentBounds();
    const Rect& area = Viewport().GetRect();
    Vector2 result{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float room = bounds.Max()[axis] - bounds.Min()[axis] - (area.Max()[axis] - area.Min()[axis]);
        // An axis with nothing to scroll reports 0, which also avoids dividing by zero.
        if (room <= 0) continue;
        result[axis] = (area.Min()[axis] - bounds.Min()[axis]) / room;
    }
    return result;
}

// The inverse of `NormalizedPosition`. With a view of 0..100 and content 300 wide, the room is
// 200, so 0.25 puts the content's low edge at -50. Values outside 0..1 are not clamped here, and
// the axis flags are not consulted.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!content) return;
    Rect bounds = ContentBounds();
    const Rect& area = Viewport().GetRect();
    Vector2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float room = bounds.Max()[axis] - bounds.Min()[axis] - (area.Max()[axis] - area.Min()[axis]);
        if (room <= 0) continue;
        float wantedMin = area.Min()[axis] - position[axis] * room;
        anchored[axis] += wantedMin - bounds.Min()[axis];
    }
    content->SetAnchoredPosition(anchored);
    velocity_ = {0, 0};
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

}  // namespace Engine
