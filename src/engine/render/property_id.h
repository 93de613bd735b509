#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The id of a named drawing property or shader uniform: a stable hash of its name.
struct PropertyId {
    std::uint32_t value = 0;

    /// FNV-1a, 32 bits, over the name's bytes. Stored content may rely on these values: never change it.
    static constexpr PropertyId Of(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char c : name) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 16777619u;
        }
        return {hash};
    }

    friend constexpr bool operator==(PropertyId, PropertyId) = default;
    friend constexpr bool operator<(PropertyId a, PropertyId b) { return a.value < b.value; }
};

}  // namespace Engine
