#include "foundation/templates/template_connection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/value_errors.h"

namespace Ostrello {

void TemplateConnection::Describe(Engine::TypeBuilder<TemplateConnection>& type) {
    type.Field("template", &TemplateConnection::templateObject)
        .Field("tags", &TemplateConnection::tags)
        .Method("RunTags", static_cast<void (TemplateConnection::*)()>(&TemplateConnection::RunTags));
}

Engine::SceneObject* TemplateConnection::GetTemplate(int id) {
    Key* key = GetKey(id);
    if (!key) throw std::out_of_range("No key is registered with ID " + std::to_string(id));
    auto* connection = dynamic_cast<TemplateConnection*>(key);
    if (!connection)
        throw InvalidConversionError("The key " + key->name + " with ID " + std::to_string(id) +
                                     " is not a TemplateConnection");
    return connection->Template();
}

void TemplateConnection::RemoveTag(Tag* tag) {
    auto found = std::find_if(tags.begin(), tags.end(),
                              [&](const Engine::Ref<Tag>& each) { return each.Get() == tag; });
    if (found != tags.end()) tags.erase(found);
}

void TemplateConnection::RunTags() { RunTags(*templateObject); }

void TemplateConnection::RunTags(Engine::SceneObject& object) {
    if (debug) Engine::Log::Info("Applying tags to {}", object.name);
    // A tag may change the list; run over the list as it was.
    const std::vector<Engine::Ref<Tag>> running = tags;
    for (const Engine::Ref<Tag>& tag : running) tag->RunTag(*this, object);
}

}  // namespace Ostrello
