/*
 * Holds the parts of the singleton template that do not depend on its type: the duplicate
 * exception, the log messages and the type name they show.
 */
#include "foundation/application/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "base/log.h"

namespace Ostrello {
namespace {

std::string DuplicateMessage(const std::string& typeName, const Engine::SceneObject& duplicate) {
    return "Only one instance of singleton type " + typeName +
           " can exist per scene, removing component from " + duplicate.name;
}

}  // namespace

DuplicateSingletonException::DuplicateSingletonException(const std::string& typeName,
                                                         const Engine::SceneObject& duplicate)
    : std::runtime_error(DuplicateMessage(typeName, duplicate)) {
    // The base is constructed first, so what() already returns the full message here.
    Engine::Log::Error("{}", what());
}

namespace Detail {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Copied into a string so that the buffer can be freed next. If demangling fails the raw name
    // is used, and freeing a null pointer does nothing.
    const std::string name = status == 0 && plain ? plain : type.name();
    std::free(plain);  // NOLINT(cppcoreguidelines-no-malloc): the demangler allocates with malloc
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Both colons are consumed for one dot, so "Ostrello::Dispatcher" becomes
        // "Ostrello.Dispatcher"; a single colon is kept.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

void LogAccessWhileQuitting(const std::string& typeName) {
    Engine::Log::Info(
        "Trying to access instance of type {} while the application is exiting, this is not "
        "allowed and will return null",
        typeName);
}

void LogCreatedPersistent(const std::string& typeName) {
    Engine::Log::Info("No instance of {} existed in the scene, so a persistent one has been added", typeName);
}

}  // namespace Detail
}  // namespace Ostrello
