#pragma once

#include <string>

#include "base/maths.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/component.h"
#include "engine/ui/events/event_handlers.h"

/// The game's touch pad, an interface area: while pressed it writes one finger's movement this
/// frame, as a fraction of the screen, to the virtual axes "Horizontal" and "Vertical", a two-finger
/// pinch to the zoom axis, and holds the virtual button "Touching".
class SwipePad : public Engine::Component,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerDownHandler {
public:
    static void Describe(Engine::TypeBuilder<SwipePad>& type);

    void OnPointerUp(Engine::PointerEventData& event) override;
    void OnPointerDown(Engine::PointerEventData& event) override;

    std::string horizontalKey = "Horizontal";
    std::string verticalKey = "Vertical";
    std::string touchingKey = "Touching";
    std::string zoomKey = "Mouse ScrollWheel";
    Engine::Vector2 lastPosition{0, 0};  // screen pixels
    bool touching = false;
    Engine::VirtualAxis* horizontalAxis = nullptr;
    Engine::VirtualAxis* verticalAxis = nullptr;
    Engine::VirtualAxis* zoomAxis = nullptr;
    Engine::VirtualButton* touchingButton = nullptr;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    /// The registry's axes and button, made when missing.
    void FindEntries();
    /// The first finger, or the pointer.
    static Engine::Vector2 PointerPosition();
    void Write(float horizontal, float vertical, float zoom);
};
