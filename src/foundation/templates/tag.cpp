#include "foundation/templates/tag.h"

#include "base/log.h"
#include "foundation/templates/template_connection.h"

namespace Ostrello {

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
                       GetType().name, componentName);
}

}  // namespace Ostrello
