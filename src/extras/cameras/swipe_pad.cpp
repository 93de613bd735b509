/*
 * Turns pointer movement on an interface area into virtual axis values and a held virtual button,
 * which other code reads by key. A press records where it began, each frame while pressed writes
 * the movement since the last one, and release sets the axes to zero. The axis pointers must be
 * found before anything is written, so OnFrame and Write do nothing without them.
 */
#include "extras/cameras/swipe_pad.h"

#include <glm/geometric.hpp>

#include "engine/input/input_state.h"
#include "engine/window/screen.h"

void SwipePad::Describe(Engine::TypeBuilder<SwipePad>& type) {
    type.Field("horizontalKey", &SwipePad::horizontalKey)
        .Field("verticalKey", &SwipePad::verticalKey)
        .Field("touchingKey", &SwipePad::touchingKey)
        .Field("zoomKey", &SwipePad::zoomKey);
}

void SwipePad::OnStarted() { FindEntries(); }

void SwipePad::FindEntries() {
    Engine::VirtualInputRegistry& input = Engine::VirtualInput();
    horizontalAxis = &input.CreateAxis(horizontalKey);
    verticalAxis = &input.CreateAxis(verticalKey);
    zoomAxis = &input.CreateAxis(zoomKey);
    touchingButton = input.FindButton(touchingKey);
    if (!touchingButton) touchingButton = &input.CreateButton(touchingKey);
}

Engine::Vector2 SwipePad::PointerPosition() {
    return Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position
                                           : Engine::Input::MousePosition();
}

void SwipePad::OnPointerDown(Engine::PointerEventData&) {
    // A press in the very first frame comes before the first-frame hook.
    if (!horizontalAxis) FindEntries();
    touching = true;
    Engine::VirtualInput().Press(touchingKey);
    // Starting from the press itself keeps the distance from the previous swipe's end out of the
    // first movement.
    lastPosition = PointerPosition();
}

void SwipePad::OnPointerUp(Engine::PointerEventData&) {
    touching = false;
    // Without this the axes would keep the last frame's movement after the finger has gone.
    Write(0, 0, 0);
    Engine::VirtualInput().Release(touchingKey);
}

void SwipePad::OnFrame() {
    if (!touching || !horizontalAxis) return;
    Engine::Vector2 position = PointerPosition();
    float width = static_cast<float>(Engine::Screen::Width());
    float height = static_cast<float>(Engine::Screen::Height());
    if (width <= 0 || height <= 0) return;
    // A pinch writes zero to both swipe axes. Fingers that were 400 pixels apart and are now 300,
    // on a screen 1000 wide, give a zoom of 0.2.
    if (Engine::Input::TouchCount() > 1) {
        const Engine::Touch& first = Engine::Input::GetTouch(0);
        const Engine::Touch& second = Engine::Input::GetTouch(1);
        float before =
            glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
        float now = glm::distance(first.position, second.position);
        // Fingers moving together zoom out: a positive value.
        Write(0, 0, (before - now) * 2 / width);
    } else {
        Write((position.x - lastPosition.x) / width, (position.y - lastPosition.y) / height, 0);
    }
    // This is kept up to date during a pinch too, so its movement is not added to the swipe that
    // may follow.
    lastPosition = position;
}

void SwipePad::Write(float horizontal, float vertical, float zoom) {
    if (!horizontalAxis) return;
    horizontalAxis->value = horizontal;
    verticalAxis->value = vertical;
    zoomAxis->value = zoom;
}
