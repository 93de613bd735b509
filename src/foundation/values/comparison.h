#pragma once

#include <array>
#include <cstdint>

#include "foundation/values/runtime_type.h"

namespace Ostrello {

/// How a checked value is compared with a stored one. Stored as its number in content.
enum class ComparisonMode : std::int32_t { Equal = 0, NotEqual = 1, GreaterThan = 2, LessThan = 3 };

/// How a criterion joins the running result of those before it.
enum class ConditionalType : std::int32_t { And = 0, Or = 1 };

/// The five kinds of variable that designers choose from; `None` has no type.
enum class VariableType : std::int32_t { None = -1, Bool = 0, Int = 1, Float = 2, String = 3, Object = 4 };

/// The types of `VariableType`, indexed by its value.
struct Types {
    static const std::array<RuntimeType, 5>& VariableTypes();
};

}  // namespace Ostrello
