/*
 * Turns pointer events and button holds into presses and axis values in the engine's virtual input
 * registry, or into clicks and events. The tap classes compare game times stored at the last
 * press, the group counts its held members, and the swipe pad writes to axes it looked up when it
 * was enabled.
 */
#include "interaction/userinput/virtual_controls.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/time.h"
#include "engine/ui/events/pointer_event_data.h"

namespace Ostrello::Control::UserInput {
namespace {

float Now() { return static_cast<float>(Engine::Time::GameTime()); }

}  // namespace

void ButtonGroup::Describe(Engine::TypeBuilder<ButtonGroup>& type) {
    type.Field("activateCount", &ButtonGroup::activateCount);
    type.Field("inputName", &ButtonGroup::inputName);
    type.Method("Add", &ButtonGroup::Add);
    type.Method("Remove", &ButtonGroup::Remove);
}

// With an activateCount of 2, the first member only raises the count to 1 and the second presses
// the button. A third calls Press again.
void ButtonGroup::Add() {
    if (++pressedCount >= activateCount) Engine::VirtualInput().Press(inputName);
}

// The count is tested before it drops: with an activateCount of 2 and two members held, it is
// still 2 here, so the button is released and the count becomes 1.
void ButtonGroup::Remove() {
    if (pressedCount >= activateCount) Engine::VirtualInput().Release(inputName);
    --pressedCount;
}

void DoubleTapButton::Describe(Engine::TypeBuilder<DoubleTapButton>& type) {
    type.Field("triggerOnlyMode", &DoubleTapButton::triggerOnlyMode);
    type.Field("doubleTapTime", &DoubleTapButton::doubleTapTime);
    type.Field("inputName", &DoubleTapButton::inputName);
    type.Field("onDoubleTap", &DoubleTapButton::onDoubleTap);
    type.Method("SetDownState", &DoubleTapButton::SetDownState);
    type.Method("SetUpState", &DoubleTapButton::SetUpState);
    type.Method("SetAxisPositiveState", &DoubleTapButton::SetAxisPositiveState);
    type.Method("SetAxisNeutralState", &DoubleTapButton::SetAxisNeutralState);
    type.Method("SetAxisNegativeState", &DoubleTapButton::SetAxisNegativeState);
}

// Each press starts a new window, whether or not it completed a double tap. With a window of 0.1,
// presses at 0, 0.08 and 0.16 invoke onDoubleTap twice.
void DoubleTapButton::OnPointerDown(Engine::PointerEventData&) {
    if (Now() - tapTime < doubleTapTime) {
        if (!triggerOnlyMode) SetDownState();
        onDoubleTap.Invoke();
    }
    tapTime = Now();
}

void DoubleTapButton::OnPointerUp(Engine::PointerEventData&) {
    if (!triggerOnlyMode) SetUpState();
}

void TapButton::Describe(Engine::TypeBuilder<TapButton>&) {}

void TapButton::OnPointerDown(Engine::PointerEventData& event) {
    Button::OnPointerDown(event);
    downTime = Now();
}

// A press held for TAP_TIME or longer never reaches the base class as a click.
void TapButton::OnPointerClick(Engine::PointerEventData& event) {
    if (Now() - downTime < TAP_TIME) Button::OnPointerClick(event);
}

void TapButton::PointerDown(Engine::PointerEventData* event) {
    if (event) OnPointerDown(*event);
}

void TapButton::PointerClick(Engine::PointerEventData* event) {
    if (event) OnPointerClick(*event);
}

void SwipePad::Describe(Engine::TypeBuilder<SwipePad>& type) {
    type.Field("horizontalKey", &SwipePad::horizontalKey);
    type.Field("verticalKey", &SwipePad::verticalKey);
    type.Field("sensitivity", &SwipePad::sensitivity);
}

void SwipePad::OnEnabled() {
    Engine::VirtualInputRegistry& registry = Engine::VirtualInput();
    // An axis that someone else made is used as it is; a new one follows the engine axis too.
    horizontal = registry.FindAxis(horizontalKey);
    if (!horizontal) horizontal = &registry.CreateAxis(horizontalKey, true);
    vertical = registry.FindAxis(verticalKey);
    if (!vertical) vertical = &registry.CreateAxis(verticalKey, true);
}

// Both axes are cleared first, so at most one is non-zero afterwards and a drag that is too small
// leaves both at 0. With a sensitivity of 1, a delta of (3, -4) has the squared length 25, which
// passes the threshold, and as 4 is more than 3 the vertical axis becomes -1. Equal parts count as
// vertical.
void SwipePad::OnDrag(Engine::PointerEventData& event) {
    if (!horizontal || !vertical) return;
    horizontal->value = 0;
    vertical->value = 0;
    const Engine::Vector2 d = event.delta;
    if (glm::dot(d, d) * sensitivity <= MIN_MOVEMENT) return;
    const bool across = std::abs(d.x) > std::abs(d.y);
    Engine::VirtualAxis& axis = across ? *horizontal : *vertical;
    axis.value = (across ? d.x : d.y) > 0 ? 1.0f : -1.0f;
}

}  // namespace Ostrello::Control::UserInput
