/*
 * Keeps an agent's values in `memory` and the type of each key's last write in `memoryType`.
 * Writes pass through `SetMemoryValue`, which updates both maps and then raises `onMemorySet`;
 * `Reset` empties both and raises it too. Reads never store anything, so asking for an absent key
 * leaves it absent.
 */
#include "animals/memory/ai_machine.h"

#include <utility>

#include <fmt/format.h>

namespace Ostrello {

void AIMachine::Describe(Engine::TypeBuilder<AIMachine>& type) {
    type.Field("debug", &AIMachine::debug)
        .Method("SetBoolTrue", &AIMachine::SetBoolTrue)
        .Method("SetBoolFalse", &AIMachine::SetBoolFalse)
        .Method("IncrementInt", &AIMachine::IncrementInt)
        .Method("DecrementInt", &AIMachine::DecrementInt)
        .Method("Reset", &AIMachine::Reset);
}

std::any AIMachine::GetMemory(std::string_view key, const RuntimeType& type) const {
    // A stored value is returned whatever its type is; `type` matters only when the key is absent.
    if (const auto found = memory.find(key); found != memory.end()) return found->second;
    // A condition on text or on an object reads its empty value until the key is first written.
    if (type.IsNone() || type.IsObject()) return {};
    if (type == RuntimeType::Of<std::string>()) return std::string();
    return type.MakeDefault();
}

void AIMachine::SetMemoryValue(std::string_view key, std::any value, const RuntimeType& type) {
    // Worked out before the moves below, which take the value away.
    const RuntimeType recorded = Boxed::IsNone(value) ? type : RuntimeType::OfValue(value);
    if (auto found = memory.find(key); found != memory.end()) {
        found->second = std::move(value);
        // Relies on both maps holding the same keys, which the branch below and `Reset` maintain.
        memoryType.find(key)->second = recorded;
    } else {
        // Lookups work on the `string_view` directly; a string is built only for a new key.
        memory.emplace(std::string(key), std::move(value));
        memoryType.emplace(std::string(key), recorded);
    }
    // Raised last, so listeners find the new value together with its new type.
    onMemorySet.Raise();
}

void AIMachine::Reset() {
    memory.clear();
    memoryType.clear();
    onMemorySet.Raise();
}

RuntimeType AIMachine::GetType(std::string_view key) const {
    const auto found = memoryType.find(key);
    return found == memoryType.end() ? RuntimeType() : found->second;
}

void AIMachine::ThrowCast(std::string_view key, const std::any& value, const RuntimeType& wanted) const {
    throw InvalidConversionError(fmt::format("Memory {} of {} holds a {}, which cannot be read as a {}", key,
                                             GetSceneObject().Path(), RuntimeType::OfValue(value).Name(),
                                             wanted.Name()));
}

}  // namespace Ostrello
