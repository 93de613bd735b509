#pragma once

#include <any>
#include <cstdint>

#include "foundation/entities/save_data.h"

// The general conversions of untyped values to numbers, as stored data and save data need them
// after a trip through text formats that keep only "a number" or "a text".
namespace Ostrello::Convert {

/// Any number (fractions rounded to the nearest, halves to even), true and false as 1 and 0, a
/// text holding a whole number, none as 0. Other text throws `FormatError`, a number out of range
/// `std::out_of_range`, any other value `InvalidConversionError`.
std::int32_t ToInt32(const std::any& value);
std::int32_t ToInt32(const SaveDataValue& value);
/// Any number, true and false as 1 and 0, a text holding a number, none as 0; other values throw
/// as `ToInt32` does.
float ToSingle(const std::any& value);
float ToSingle(const SaveDataValue& value);

}  // namespace Ostrello::Convert
