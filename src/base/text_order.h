#pragma once

#include <string_view>

namespace Engine {

// The order in which the game's culture, English (United States), sorts names for people: letters
// compare without regard to case first, and only names equal in that way put lower case first;
// spaces and punctuation come before digits and digits before letters. Characters beyond ASCII
// follow all of these, by code point.

/// Negative when `a` sorts before `b`, zero only for identical text, positive after.
int CompareText(std::string_view a, std::string_view b);

/// CompareText as an ordering for sorting and ordered containers.
struct TextOrder {
    bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};

}  // namespace Engine
