#pragma once

#include <string_view>

#include "engine/content/asset.h"
#include "foundation/gameplay/input_source.h"

namespace Ostrello {

namespace Detail {
bool InputGateOpen();

/// The engine's own input.
struct EngineInputReader {
    static Engine::Vector2 MousePosition();
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis);
    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);
};

/// The virtual input registry.
struct VirtualInputReader {
    static Engine::Vector2 MousePosition();
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis);
    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);
};
}  // namespace Detail

/// An input source whose axes and buttons read 0 and false while the input gate is closed; the
/// pointer position is never gated.
template <class Reader>
class GatedInput : public Engine::Asset, public IInput {
public:
    Engine::Vector3 mousePosition() override { return Engine::Vector3(Reader::MousePosition(), 0); }
    float GetAxis(std::string_view axis) override {
        return Detail::InputGateOpen() ? Reader::GetAxis(axis) : 0;
    }
    float GetAxisRaw(std::string_view axis) override {
        return Detail::InputGateOpen() ? Reader::GetAxisRaw(axis) : 0;
    }
    bool GetButton(std::string_view button) override {
        return Detail::InputGateOpen() && Reader::GetButton(button);
    }
    bool GetButtonDown(std::string_view button) override {
        return Detail::InputGateOpen() && Reader::GetButtonDown(button);
    }
    bool GetButtonUp(std::string_view button) override {
        return Detail::InputGateOpen() && Reader::GetButtonUp(button);
    }
};

/// The engine's input behind the gate.
class StandardInput : public GatedInput<Detail::EngineInputReader> {};

/// The virtual input registry behind the gate.
class CrossPlatformUserInput : public GatedInput<Detail::VirtualInputReader> {};

}  // namespace Ostrello
