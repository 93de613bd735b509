#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Base64 text of binary data, standard alphabet with "=" padding, in one line.
namespace Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
/// Blanks and line breaks are skipped; any other character outside the alphabet, misplaced padding or
/// a length that is not a whole number of groups gives nothing.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Base64
}  // namespace Engine
