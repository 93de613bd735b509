#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The keys the game and its tools read. Letters and digits are in order, so arithmetic on them works.
enum class KeyCode : std::uint16_t {
    None = 0,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Alpha0,
    Alpha9 = Alpha0 + 9,
    A,
    D = A + 3,
    R = A + 17,
    S = A + 18,
    W = A + 22,
    Z = A + 25,
    F1,
    F12 = F1 + 11,
    Mouse0,
    Mouse1,
    Mouse2,
    Count,
};

/// The name content and scripts use for a key ("Escape", "LeftShift", "A", "Alpha3", "F5", "Mouse0").
std::string_view KeyName(KeyCode key);
/// None for a name that is not a key.
KeyCode KeyFromName(std::string_view name);

}  // namespace Engine
