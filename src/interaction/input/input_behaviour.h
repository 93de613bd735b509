#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "foundation/gameplay/input_source.h"

namespace Ostrello {

enum class InputState : std::int32_t { DOWN = 0, UP = 1 };

/// The last change of one button: in which frame, and to which state.
struct InputEvent {
    std::uint64_t frame = 0;
    InputState state = InputState::UP;
};

/// An input source whose buttons UI bindings press and release. Its axes read 0; it has no pointer.
class InputBehaviour : public Engine::Component, public IInput {
public:
    static void Describe(Engine::TypeBuilder<InputBehaviour>& type);

    void SetButtonDown(const std::string& buttonName);
    void SetButtonUp(const std::string& buttonName);

    /// Throws `std::logic_error`: this source has no pointer.
    Engine::Vector3 mousePosition() override;
    float GetAxis(std::string_view axis) override;
    float GetAxisRaw(std::string_view axis) override { return GetAxis(axis); }
    bool GetButton(std::string_view button) override;
    bool GetButtonDown(std::string_view button) override;
    bool GetButtonUp(std::string_view button) override;

    std::map<std::string, InputEvent, std::less<>> inputValues;
    std::map<std::string, float, std::less<>> axisInput;

private:
    InputEvent& Button(std::string_view button);
};

}  // namespace Ostrello
