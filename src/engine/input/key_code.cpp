/*
 * Turns key codes into text names and back through one table indexed by the code's number. The
 * table is built whole on first use and only read afterwards: code to name is a direct index, name
 * to code a search from the front. A code added to the enum needs an entry here too, or its name
 * stays an empty string.
 */
#include "engine/input/key_code.h"

#include <array>
#include <string>

namespace Engine {
namespace {

struct Names {
    std::array<std::string, static_cast<std::size_t>(KeyCode::Count)> names;
    Names() {
        auto set = [&](KeyCode key, std::string name) {
            names[static_cast<std::size_t>(key)] = std::move(name);
        };
        set(KeyCode::None, "None");
        set(KeyCode::Backspace, "Backspace");
        set(KeyCode::Tab, "Tab");
        set(KeyCode::Return, "Return");
        set(KeyCode::Escape, "Escape");
        set(KeyCode::Space, "Space");
        set(KeyCode::Delete, "Delete");
        set(KeyCode::UpArrow, "UpArrow");
        set(KeyCode::DownArrow, "DownArrow");
        set(KeyCode::LeftArrow, "LeftArrow");
        set(KeyCode::RightArrow, "RightArrow");
        set(KeyCode::LeftShift, "LeftShift");
        set(KeyCode::RightShift, "RightShift");
        set(KeyCode::LeftControl, "LeftControl");
        set(KeyCode::RightControl, "RightControl");
        set(KeyCode::LeftAlt, "LeftAlt");
        set(KeyCode::RightAlt, "RightAlt");
        // The three loops rely on each run of codes being consecutive in the enum; here i = 3
        // names Alpha0 + 3 "Alpha3".
        for (int i = 0; i <= 9; ++i)
            set(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i), "Alpha" + std::to_string(i));
        for (int i = 0; i < 26; ++i)
            set(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i),
                std::string(1, static_cast<char>('A' + i)));
        // Names count from 1 but offsets from 0: i = 4 gives F1 + 4, named "F5".
        for (int i = 0; i < 12; ++i)
            set(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), "F" + std::to_string(i + 1));
        set(KeyCode::Mouse0, "Mouse0");
        set(KeyCode::Mouse1, "Mouse1");
        set(KeyCode::Mouse2, "Mouse2");
    }
};

// Lives until the program ends, so views into its strings stay valid for callers of KeyName.
const Names& AllNames() {
    static const Names names;
    return names;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    auto index = static_cast<std::size_t>(key);
    return index < AllNames().names.size() ? std::string_view(AllNames().names[index])
                                           : std::string_view("None");
}

// The match is exact and case-sensitive, so "escape" gives None, the same result as the name
// "None" itself.
KeyCode KeyFromName(std::string_view name) {
    const auto& names = AllNames().names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

}  // namespace Engine
