/*
 * Holds a source of constant input: two lists name the axes and buttons, and two maps index them
 * for the lookups. The maps start empty and are filled on the first read, each from its own list,
 * so the lists must be complete by then.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/gameplay/input_source.h"

namespace Ostrello {

/// An input source of fixed values listed in content; reading a name it does not list is a misuse
/// and throws `std::out_of_range`.
class ScriptedInput : public Engine::Component, public IInput {
public:
    struct AxisInput {
        static void Describe(Engine::TypeBuilder<AxisInput>& type);
        std::string key;
        float value = 0;
        float changeDelay = 0;
    };
    struct ButtonInput {
        static void Describe(Engine::TypeBuilder<ButtonInput>& type);
        std::string key;
        bool value = false;
        float changeDelay = 0;
    };

    static void Describe(Engine::TypeBuilder<ScriptedInput>& type);

    Engine::Vector3 mousePosition() override;
    float GetAxis(std::string_view key) override;
    float GetAxisRaw(std::string_view key) override { return GetAxis(key); }
    bool GetButton(std::string_view button) override;
    // An entry is a steady state without edges: true reads as down on each call, false as up.
    bool GetButtonDown(std::string_view button) override { return GetButton(button); }
    bool GetButtonUp(std::string_view button) override { return !GetButton(button); }

    std::vector<AxisInput> axisInputs;
    std::vector<ButtonInput> buttonInputs;

private:
    template <class Entry>
    static const Entry& Lookup(std::map<std::string, const Entry*, std::less<>>& map,
                               const std::vector<Entry>& list, std::string_view key);

    // These point into the vectors above, so resizing a list after its first read would leave them
    // dangling.
    std::map<std::string, const AxisInput*, std::less<>> axis;
    std::map<std::string, const ButtonInput*, std::less<>> buttons;
};

}  // namespace Ostrello
