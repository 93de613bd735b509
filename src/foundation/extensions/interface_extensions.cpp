/*
 * Writes the error that the `Validate` templates report for a failed conversion, which keeps the
 * log header out of their own header.
 */
#include "foundation/extensions/interface_extensions.h"

#include "base/log.h"
#include "foundation/application/singleton.h"

namespace Ostrello::ExtensionMethods::Detail {

void LogCannotConvert(const Engine::Object& object, const std::type_info& type) {
    Engine::Log::Error("Cannot convert{} to {}", object.name, Ostrello::Detail::FullTypeName(type));
}

}  // namespace Ostrello::ExtensionMethods::Detail
