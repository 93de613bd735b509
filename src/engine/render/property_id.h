#pragma once

#include <cstdint>
#include <string_view>

#include "base/string_hash.h"

namespace Engine {

/// The id of a named drawing property or shader uniform: a stable hash of its name.
struct PropertyId {
    std::uint32_t value = 0;

    static constexpr PropertyId Of(std::string_view name) { return {StringHash(name)}; }

    friend constexpr bool operator==(PropertyId, PropertyId) = default;
    friend constexpr bool operator<(PropertyId a, PropertyId b) { return a.value < b.value; }
};

}  // namespace Engine
