/*
 * Builds the list of variable types once, on first use, in the order of VariableType's numbers:
 * index 1, for Int, holds std::int32_t.
 */
#include "foundation/values/comparison.h"

#include <string>

#include "engine/object/object.h"

namespace Ostrello {

const std::array<RuntimeType, 5>& Types::VariableTypes() {
    static const std::array<RuntimeType, 5> types{RuntimeType::Of<bool>(), RuntimeType::Of<std::int32_t>(),
                                                  RuntimeType::Of<float>(), RuntimeType::Of<std::string>(),
                                                  RuntimeType::Of<Engine::Object>()};
    return types;
}

}  // namespace Ostrello
