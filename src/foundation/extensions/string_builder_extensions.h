#pragma once

#include <cstdint>
#include <string>

// Appends numbers to a text buffer without making intermediate texts.
namespace Ostrello::Utility::StringBuilderExtensions {

inline constexpr int DefaultDecimalPlaces = 5;
inline constexpr char DefaultPadChar = '0';

/// In `base` (2 to 16), padded on the left with `padChar` to at least `padAmount` characters.
std::string& Concat(std::string& builder, std::uint32_t value, int padAmount = 0,
                    char padChar = DefaultPadChar, unsigned base = 10);
std::string& Concat(std::string& builder, std::int32_t value, int padAmount = 0,
                    char padChar = DefaultPadChar, unsigned base = 10);
/// With `decimalPlaces` digits after the point, in base 10.
std::string& Concat(std::string& builder, float value, int decimalPlaces = DefaultDecimalPlaces,
                    int padAmount = 0, char padChar = DefaultPadChar);

}  // namespace Ostrello::Utility::StringBuilderExtensions
