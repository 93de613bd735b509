/*
 * Stores the settings of the two field annotations and writes the display condition to the log.
 */
#include "foundation/values/value_annotations.h"

#include "base/log.h"
#include "foundation/values/dynamic_value.h"

namespace Ostrello {

DisplayIfAttribute::DisplayIfAttribute(std::string fieldName, std::any shownFor, ComparisonMode mode)
    : field(std::move(fieldName)), value(std::move(shownFor)), compareMode(mode) {}

// Leaves `value` empty and `compareMode` at its default, `Equal`, so the list carries the whole
// condition.
DisplayIfAttribute::DisplayIfAttribute(std::string fieldName, std::vector<std::any> shownFor)
    : field(std::move(fieldName)), values(std::move(shownFor)) {}

void DisplayIfAttribute::DebugParameter() const {
    std::string listed;
    for (const std::any& each : values) listed += (listed.empty() ? "" : ", ") + ValueText(each);
    // The names follow the numeric order of the modes, and `& 3` keeps the index inside these four
    // entries.
    static constexpr const char* Modes[] = {"Equal", "NotEqual", "GreaterThan", "LessThan"};
    Engine::Log::Info("{} [{}] {} {}", field, listed, Modes[static_cast<int>(compareMode) & 3],
                      ValueText(value));
}

std::vector<RuntimeType> SelectedTypesAttribute::SupportedTypes() const {
    return supportedTypes.empty() ? DynamicValue::SupportedTypes() : supportedTypes;
}

}  // namespace Ostrello
