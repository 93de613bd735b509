#pragma once

#include <any>
#include <string>

#include "engine/object/type_builder.h"
#include "foundation/values/comparison.h"
#include "foundation/values/dynamic_value.h"

namespace Ostrello {

/// A test of one memory key against a configured value, as the goal planner states goals and
/// preconditions.
struct DynamicValueFilter {
    static void Describe(Engine::TypeBuilder<DynamicValueFilter>& type);

    /// The configured value compared with `check`, the configured value first: `GreaterThan`
    /// passes when `check` is the greater. Throws for a check of a type that values do not support.
    bool CheckFilter(const std::any& check) const { return value.Compare(check, compareMode); }

    std::string key;
    ComparisonMode compareMode = ComparisonMode::Equal;
    DynamicValue value;
};

}  // namespace Ostrello
