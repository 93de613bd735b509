#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// A 32-bit hash of UTF-8 text (FNV-1a over its bytes) that names stored data, seeds and animator
/// parameters. Saved games and seeded shapes depend on its values: never change it.
constexpr std::uint32_t StringHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace Engine
