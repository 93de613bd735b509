#pragma once

#include <any>
#include <string>
#include <vector>

#include "foundation/values/comparison.h"
#include "foundation/values/runtime_type.h"

namespace Ostrello {

/// For the authoring tools: show the annotated field only while the field named `field` matches
/// `value` (or one of `values`) in `compareMode`. At run time it only holds these.
struct DisplayIfAttribute {
    DisplayIfAttribute(std::string field, std::any value, ComparisonMode compareMode);
    DisplayIfAttribute(std::string field, std::vector<std::any> values);

    /// Logs the settings as information.
    void DebugParameter() const;

    std::string field;
    std::any value;
    std::vector<std::any> values;
    ComparisonMode compareMode = ComparisonMode::Equal;
};

/// For the authoring tools: the types offered for a dynamic value field.
struct SelectedTypesAttribute {
    explicit SelectedTypesAttribute(std::vector<RuntimeType> types) : supportedTypes(std::move(types)) {}

    /// The given types, or every supported type when none were given.
    std::vector<RuntimeType> SupportedTypes() const;

    std::vector<RuntimeType> supportedTypes;
};

}  // namespace Ostrello
