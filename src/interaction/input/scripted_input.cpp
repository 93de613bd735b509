/*
 * Turns reads by name into lookups over the entries listed in content. GetAxis and GetButton both
 * go through Lookup, which indexes its list on the first read and searches that index afterwards.
 * The mouse position does not come from the lists but from the virtual input reader, with z set to
 * 0.
 */
#include "interaction/input/scripted_input.h"

#include <stdexcept>

#include "interaction/input/gated_input.h"

namespace Ostrello {

void ScriptedInput::AxisInput::Describe(Engine::TypeBuilder<AxisInput>& type) {
    type.Field("key", &AxisInput::key);
    type.Field("value", &AxisInput::value);
    type.Field("changeDelay", &AxisInput::changeDelay);
}

void ScriptedInput::ButtonInput::Describe(Engine::TypeBuilder<ButtonInput>& type) {
    type.Field("key", &ButtonInput::key);
    type.Field("value", &ButtonInput::value);
    type.Field("changeDelay", &ButtonInput::changeDelay);
}

void ScriptedInput::Describe(Engine::TypeBuilder<ScriptedInput>& type) {
    type.Field("axisInputs", &ScriptedInput::axisInputs);
    type.Field("buttonInputs", &ScriptedInput::buttonInputs);
}

template <class Entry>
const Entry& ScriptedInput::Lookup(std::map<std::string, const Entry*, std::less<>>& map,
                                   const std::vector<Entry>& list, std::string_view key) {
    // Once the map has entries it is not rebuilt, so names added to the list later are not found.
    // Of two entries with the same key, emplace keeps the first.
    if (map.empty())
        for (const Entry& entry : list) map.emplace(entry.key, &entry);
    auto found = map.find(key);
    if (found == map.end())
        throw std::out_of_range("The given key '" + std::string(key) +
                                "' was not present in the dictionary.");
    return *found->second;
}

Engine::Vector3 ScriptedInput::mousePosition() {
    return Engine::Vector3(Detail::VirtualInputReader::MousePosition(), 0);
}

float ScriptedInput::GetAxis(std::string_view key) { return Lookup(axis, axisInputs, key).value; }

bool ScriptedInput::GetButton(std::string_view key) { return Lookup(buttons, buttonInputs, key).value; }

}  // namespace Ostrello
