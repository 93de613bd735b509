#include "foundation/templates/tag.h"

#include "base/log.h"
#include "foundation/templates/template_connection.h"

namespace Ostrello {
namespace {

// The class name without its namespaces, as messages show it.
std::string ShortName(const std::string& name) {
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

void Tag::Describe(Engine::TypeBuilder<Tag>& type) {
    type.Field("owner", &Tag::owner).Field("enabled", &Tag::enabled);
}

void Tag::RunTag(TemplateConnection& connection, Engine::SceneObject& object) {
    if (enabled) Run(connection, object);
}

void Tag::Initialize(TemplateConnection* newOwner) {
    owner = newOwner;
    name = GetType().name;
}

void Tag::LogMissing(const std::string& componentName) const {
    Engine::Log::Error("Trying to apply tag of type {} but it does not contain a component of type {}",
                       GetType().name, ShortName(componentName));
}

}  // namespace Ostrello
