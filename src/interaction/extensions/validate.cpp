/*
 * Logs a failed conversion, naming the wanted type without its namespaces.
 */
#include "interaction/extensions/validate.h"

namespace Ostrello::ExtensionMethods::Detail {

void LogCannotConvert(const Engine::Object& object, const std::string& typeName) {
    // "Ostrello::IInput" is cut to "IInput"; an unqualified name is logged whole.
    const std::size_t last = typeName.rfind("::");
    Engine::Log::Error("Cannot convert{} to {}", object.name,
                       last == std::string::npos ? typeName : typeName.substr(last + 2));
}

}  // namespace Ostrello::ExtensionMethods::Detail
