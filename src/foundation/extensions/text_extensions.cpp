/*
 * Clears, searches and renumbers text. The searches and edits work on views of the caller's text,
 * and renumbering returns a new string.
 */
#include "foundation/extensions/text_extensions.h"

#include <cctype>
#include <limits>
#include <stdexcept>

namespace Ostrello::ExtensionMethods {

void Clear(std::string& builder) { builder.clear(); }

bool ContainsAll(std::string_view text, const std::vector<std::string>& values) {
    for (const std::string& value : values)
        if (text.find(value) == std::string_view::npos) return false;
    return true;
}

std::string IncrementEndNumber(std::string_view text) {
    // The cast matters because `std::isdigit` is undefined for negative `char` values.
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (text.empty() || !isDigit(text.back())) return std::string(text) + " 1";
    std::size_t start = text.size();
    while (start > 0 && isDigit(text[start - 1])) --start;
    long long number = 0;
    for (char c : text.substr(start)) {
        number = number * 10 + (c - '0');
        // Tested after each digit, so a long run throws before `number` itself can overflow.
        if (number > std::numeric_limits<int>::max())
            throw std::out_of_range("the trailing number is too long");
    }
    // Has no leading zeros, so just the significant digits are replaced: "a0099" keeps "a00" and
    // gives "a00100".
    const std::string digits = std::to_string(number);
    return std::string(text.substr(0, text.size() - digits.size())) + std::to_string(number + 1);
}

}  // namespace Ostrello::ExtensionMethods
