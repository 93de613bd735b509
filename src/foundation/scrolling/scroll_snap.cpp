#include "foundation/scrolling/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "base/mathf.h"
#include "engine/scene/time.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/hierarchy_extensions.h"

namespace Ostrello {

void ScrollSnap::Describe(Engine::TypeBuilder<ScrollSnap>& type) {
    type.Field("onIndexChanged", &ScrollSnap::onIndexChanged)
        .Method("Select", &ScrollSnap::Select)
        .Method("Jump", &ScrollSnap::Jump)
        .Method("ResetIndex", &ScrollSnap::ResetIndex)
        .Method("Next", &ScrollSnap::Next)
        .Method("Previous", &ScrollSnap::Previous)
        .Method("TryIncrementIndex", &ScrollSnap::TryIncrementIndex)
        .Method("TryDecrementIndex", &ScrollSnap::TryDecrementIndex);
}

int ScrollSnap::ElementCount() const {
    return content ? static_cast<int>(ExtensionMethods::GetActiveChildCount(content->GetSceneObject())) : 0;
}

float ScrollSnap::TargetOf(int index) const {
    const int count = ElementCount();
    return count < 2 ? 0 : static_cast<float>(index) / static_cast<float>(count - 1);
}

float ScrollSnap::AxisPosition() const {
    return horizontal ? HorizontalNormalizedPosition() : VerticalNormalizedPosition();
}

void ScrollSnap::SetAxisPosition(float position) {
    if (horizontal)
        SetHorizontalNormalizedPosition(position);
    else if (vertical)
        SetVerticalNormalizedPosition(position);
}

void ScrollSnap::MoveTo(int index) {
    currentIndex = index;
    snapTarget = TargetOf(index);
    onIndexChanged.Invoke(index);
}

void ScrollSnap::Select(int index) {
    const int clamped = std::clamp(index, 0, std::max(ElementCount() - 1, 0));
    snapTarget = TargetOf(clamped);
    if (clamped != currentIndex) MoveTo(clamped);
}

void ScrollSnap::Jump(int index) {
    Select(index);
    SetAxisPosition(snapTarget);
}

void ScrollSnap::ResetIndex() {
    if (horizontal)
        Jump(0);
    else if (vertical)
        Jump(ElementCount() - 1);
}

void ScrollSnap::TryIncrementIndex() {
    if (currentIndex < ElementCount() - 1) MoveTo(currentIndex + 1);
}

void ScrollSnap::TryDecrementIndex() {
    if (currentIndex > 0) MoveTo(currentIndex - 1);
}

void ScrollSnap::OnBeginDrag(Engine::PointerEventData& event) {
    ScrollRect::OnBeginDrag(event);
    snapping = false;
    startDragPosition = event.position;
}

void ScrollSnap::OnEndDrag(Engine::PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    snapping = true;
    const float moved =
        horizontal ? startDragPosition.x - event.position.x : startDragPosition.y - event.position.y;
    const float direction = moved < 0 ? -1.0f : 1.0f;
    const int last = std::max(ElementCount() - 1, 0);
    const float reach = ((direction * SMOOTH_MULTIPLIER) + AxisPosition()) * static_cast<float>(last);
    const int index = std::clamp(static_cast<int>(Engine::Mathf::RoundToEven(reach)), 0, last);
    if (index != currentIndex) MoveTo(index);
}

void ScrollSnap::OnFrame() {
    if (!snapping || (!horizontal && !vertical)) return;
    const float t = std::clamp(Engine::Time::DeltaTime() * elasticity * SNAP_MULTIPLIER, 0.0f, 1.0f);
    const float position = AxisPosition();
    SetAxisPosition(position + ((snapTarget - position) * t));
}

}  // namespace Ostrello
