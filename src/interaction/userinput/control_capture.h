#pragma once

#include <utility>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/object/event.h"
#include "engine/scene/component.h"
#include "foundation/application/singleton.h"

namespace Ostrello::Control::UserInput {

class ControlCapture;

/// One stack of captures per key: a press of the key raises the capture on top.
class ControlCaptureManager : public Singleton<ControlCaptureManager> {
public:
    static void Describe(Engine::TypeBuilder<ControlCaptureManager>& type);

    static void Register(ControlCapture& capture);
    /// Pops, from the top of the capture's key, the captures that are gone or whose objects are
    /// inactive, down to the first live one.
    static void Deregister(const ControlCapture& capture);

protected:
    void OnFrame() override;

private:
    using Stack = std::vector<Engine::Ref<ControlCapture>>;
    /// The run's stacks, in the order their keys were first registered.
    struct Controls {
        std::vector<std::pair<Engine::KeyCode, Stack>> stacks;
        Stack& Of(Engine::KeyCode key);
    };
    static Controls& AllControls();
    static void PopGone(Stack& stack);
};

/// Takes the presses of its key while it is on top of the key's stack.
class ControlCapture : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ControlCapture>& type);

    Engine::KeyCode Key() const { return key; }
    /// Raises `onCapture`.
    void Trigger() { onCapture.Invoke(); }

    Engine::KeyCode key = Engine::KeyCode::None;
    Engine::Event<> onCapture;

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool initialized = false;
};

}  // namespace Ostrello::Control::UserInput
