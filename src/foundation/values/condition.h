#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/object/type_builder.h"
#include "foundation/values/comparison.h"
#include "foundation/values/dynamic_value.h"

namespace Ostrello {

/// A test of the value under `key` against a constant.
struct Condition {
    static void Describe(Engine::TypeBuilder<Condition>& type);

    RuntimeType ValueType() const { return value.ValueSetType(); }
    /// The constant compared with `check` in `mode`: `GreaterThan` is true when the check is the
    /// greater.
    bool Compare(const std::any& check) const { return value.Compare(check, mode); }

    std::string key;
    ComparisonMode mode = ComparisonMode::Equal;
    DynamicValue value;
};

/// One condition and how it joins those before it. A list of criteria passes when any group of
/// `And`s, each group opened by an `Or`, passes.
struct Criteria {
    static void Describe(Engine::TypeBuilder<Criteria>& type);

    /// False for no criteria. A key missing from `values` is checked as the default of the
    /// condition's type (the empty text for text, none for objects). An `Or` met while the
    /// running result is true passes at once, so one in the first place passes without a check.
    static bool Check(const std::vector<Criteria>& criteria, const std::map<std::string, std::any>& values);

    ConditionalType conditionalType = ConditionalType::And;
    Condition condition;
};

}  // namespace Ostrello
