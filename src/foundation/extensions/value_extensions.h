#pragma once

#include <any>
#include <vector>

#include "foundation/values/comparison.h"
#include "foundation/values/runtime_type.h"

// Comparison and type utilities over untyped values, as conditions and dynamic values use them.
namespace Ostrello::ExtensionMethods {

/// A number is compared by `CompareNumber`; any other value can only be `Equal` (same object, or
/// equal by its type's equality) or `NotEqual`, the negation of that.
bool Compare(const std::any& value, const std::any& checkAgainst, ComparisonMode mode);
/// Both must be numbers of exactly one type, else `UnsupportedTypeError`; only 32-bit integers and
/// floats are read (others throw `InvalidConversionError`). `GreaterThan` is true when
/// `checkAgainst` is the greater, `LessThan` when it is the smaller; float equality is exact.
bool CompareNumber(const std::any& value, const std::any& checkAgainst, ComparisonMode compareMode);
/// A present value of a signed or unsigned integer of 8 to 64 bits or a floating-point number.
bool IsNumericType(const std::any& value);
/// The default of a value type; none for text and object types.
std::any GetDefault(const RuntimeType& type);
RuntimeType ToType(VariableType type);
/// True for an empty filter, else when some entry is the type or one of its bases.
bool CheckTypeFilter(const std::vector<RuntimeType>& filter, const RuntimeType& type);

}  // namespace Ostrello::ExtensionMethods
