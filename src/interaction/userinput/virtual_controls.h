#pragma once

#include <limits>
#include <string>

#include "engine/input/virtual_input.h"
#include "engine/object/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_handlers.h"

namespace Ostrello::Control::UserInput {

/// A virtual button pressed only while `activateCount` members are held at once.
class ButtonGroup : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ButtonGroup>& type);

    /// A member is held; presses the button once enough are.
    void Add();
    /// A member lets go; any release of an active group releases the button.
    void Remove();

    int activateCount = 0;
    std::string inputName = "Fire1";
    int pressedCount = 0;
};

/// Recognises a double tap and can press the registry's buttons and axes.
class DoubleTapButton : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::TypeBuilder<DoubleTapButton>& type);

    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    void SetDownState() { Engine::VirtualInput().Press(inputName); }
    void SetUpState() { Engine::VirtualInput().Release(inputName); }
    void SetAxisPositiveState() { Engine::VirtualInput().SetAxisPositive(inputName); }
    void SetAxisNeutralState() { Engine::VirtualInput().SetAxisZero(inputName); }
    void SetAxisNegativeState() { Engine::VirtualInput().SetAxisNegative(inputName); }

    bool triggerOnlyMode = false;
    float doubleTapTime = 0.1f;
    std::string inputName;
    Engine::Event<> onDoubleTap;
    /// Game time of the last press; a first press is never the second of a double tap.
    float tapTime = -std::numeric_limits<float>::infinity();
};

/// A button that clicks only when released quickly after the press.
class TapButton : public Engine::Button {
public:
    static constexpr float TAP_TIME = 0.15f;

    static void Describe(Engine::TypeBuilder<TapButton>& type);

    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerClick(Engine::PointerEventData& event) override;
    /// The same, for bindings that pass pointer event data alone.
    void PointerDown(Engine::PointerEventData* event);
    void PointerClick(Engine::PointerEventData* event);

    float downTime = 0;
};

/// Turns a drag into a unit step on the registry's horizontal or vertical axis.
class SwipePad : public Engine::Component, public Engine::IDragHandler {
public:
    static constexpr float MIN_MOVEMENT = 1;

    static void Describe(Engine::TypeBuilder<SwipePad>& type);

    void OnDrag(Engine::PointerEventData& event) override;

    std::string horizontalKey = "Horizontal";
    std::string verticalKey = "Vertical";
    float sensitivity = 1;

protected:
    void OnEnabled() override;

    Engine::VirtualAxis* horizontal = nullptr;
    Engine::VirtualAxis* vertical = nullptr;
};

}  // namespace Ostrello::Control::UserInput
