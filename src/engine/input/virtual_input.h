#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"

namespace Engine {

/// A named axis that on-screen controls write and the cameras read. Its value stays until written.
struct VirtualAxis {
    std::string name;
    float value = 0;
    /// Also reads the engine's axis of the same name whenever this one is at zero.
    bool followsEngineAxis = false;
};

/// A named button that on-screen controls press and release.
struct VirtualButton {
    std::string name;
    bool held = false;
    std::uint64_t pressedFrame = UINT64_MAX;
    std::uint64_t releasedFrame = UINT64_MAX;
};

/// The run's table of virtual axes and buttons, created, set and read by name. Reading a name that
/// does not exist gives 0 or false, since readers may look before the writer's first frame.
class VirtualInputRegistry {
public:
    bool AxisExists(std::string_view name) const { return FindAxis(name) != nullptr; }
    bool ButtonExists(std::string_view name) const { return FindButton(name) != nullptr; }
    VirtualAxis* FindAxis(std::string_view name) const;
    VirtualButton* FindButton(std::string_view name) const;
    /// The axis of that name, made when missing.
    VirtualAxis& CreateAxis(std::string_view name, bool followsEngineAxis = false);
    VirtualButton& CreateButton(std::string_view name);
    void RemoveAxis(std::string_view name);
    void RemoveButton(std::string_view name);

    void SetAxis(std::string_view name, float value);
    void SetAxisZero(std::string_view name) { SetAxis(name, 0); }
    void SetAxisPositive(std::string_view name) { SetAxis(name, 1); }
    void SetAxisNegative(std::string_view name) { SetAxis(name, -1); }
    /// Pressing or releasing a button that does not exist makes it.
    void Press(std::string_view name);
    void Release(std::string_view name);

    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    /// The pointer position that virtual controls see: the real one unless a control moves it.
    Vector2 MousePosition() const;
    void SetMousePosition(Vector2 pixels) {
        mousePosition_ = pixels;
        hasMousePosition_ = true;
    }

private:
    std::vector<std::unique_ptr<VirtualAxis>> axes_;  // stable addresses: controls hold on to entries
    std::vector<std::unique_ptr<VirtualButton>> buttons_;
    Vector2 mousePosition_{0, 0};
    bool hasMousePosition_ = false;
};

/// The current run's virtual input registry.
VirtualInputRegistry& VirtualInput();

}  // namespace Engine
