#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/object/signal.h"
#include "engine/scene/component.h"
#include "foundation/values/boxed.h"
#include "foundation/values/runtime_type.h"
#include "foundation/values/value_errors.h"

namespace Ostrello {

/// The working memory of one agent: values of any type under text keys, with the type of each
/// key's last write. Behaviour-tree nodes read and write it through their machine; the agent's
/// other components write it from outside the tree. Nothing of it is stored between runs.
class AIMachine : public Engine::Component {
public:
    using MemoryMap = std::map<std::string, std::any, std::less<>>;
    using TypeMap = std::map<std::string, RuntimeType, std::less<>>;

    static void Describe(Engine::TypeBuilder<AIMachine>& type);

    using Engine::Object::GetType;

    MemoryMap& Memory() { return memory; }

    /// The value under `key` as a T, or `defaultValue` when the key is absent (nothing is stored).
    /// A value type must be exactly T; for T a pointer to an object class or interface, the object
    /// must be one, and an empty reference reads as null. Anything else throws
    /// `InvalidConversionError`.
    template <class T>
    T GetMemory(std::string_view key, T defaultValue) const {
        const auto found = memory.find(key);
        if (found == memory.end()) return defaultValue;
        if (auto value = Boxed::TryGet<T>(found->second)) return *value;
        ThrowCast(key, found->second, RuntimeType::Of<std::remove_pointer_t<T>>());
    }
    /// The value under `key`; for an absent key the default of `type` (false, 0, the empty text,
    /// none for objects), which is not stored.
    std::any GetMemory(std::string_view key, const RuntimeType& type) const;

    /// Stores `value` under `key` and records its type (for none, `type`), then raises
    /// `onMemorySet`, also when the value is unchanged.
    template <class T>
    void SetMemory(std::string_view key, const T& value, const RuntimeType& type = {}) {
        SetMemoryValue(key, Boxed::Box(value), type);
    }
    void SetMemoryValue(std::string_view key, std::any value, const RuntimeType& type = {});

    void SetBoolTrue(const std::string& key) { SetMemory(key, true); }
    void SetBoolFalse(const std::string& key) { SetMemory(key, false); }
    void IncrementInt(const std::string& key) { SetMemory(key, GetMemory(key, 0) + 1); }
    void DecrementInt(const std::string& key) { SetMemory(key, GetMemory(key, 0) - 1); }

    /// Forgets every key, then raises `onMemorySet` once.
    void Reset();
    /// A snapshot of the memory: plain values copied, objects shared.
    MemoryMap CopyMemory() const { return memory; }
    /// The type recorded by the key's last write; none for a key never written or last given none.
    RuntimeType GetType(std::string_view key) const;

    bool debug = false;
    /// Raised after every write and after `Reset`.
    Engine::Signal<> onMemorySet;
    MemoryMap memory;
    TypeMap memoryType;

private:
    [[noreturn]] void ThrowCast(std::string_view key, const std::any& value, const RuntimeType& wanted) const;
};

}  // namespace Ostrello
