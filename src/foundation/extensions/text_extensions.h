#pragma once

#include <string>
#include <string_view>
#include <vector>

// Operations on text.
namespace Ostrello::ExtensionMethods {

void Clear(std::string& builder);
/// Whether `text` contains every one of `values` (ordinal); true for none.
bool ContainsAll(std::string_view text, const std::vector<std::string>& values);
/// Raises the trailing number by one, keeping the leading zeros of its run ("Item07" gives
/// "Item08", "Item09" gives "Item010"), or appends " 1". `std::out_of_range` for a run too long
/// for a 32-bit number.
std::string IncrementEndNumber(std::string_view text);

}  // namespace Ostrello::ExtensionMethods
