#pragma once

#include <cstdint>

namespace Ostrello {

/// What a filter component does with its scene object when its test decides.
enum class StateMethod : std::int32_t { Disable = 0, Destroy = 1, None = 2 };

}  // namespace Ostrello
