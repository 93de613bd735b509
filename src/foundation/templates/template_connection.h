#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "foundation/entities/entity.h"
#include "foundation/templates/tag.h"

namespace Engine {
class SceneObject;
}

namespace Ostrello {

/// An entity tied to the template object from which its scene instances are made, and to the tags
/// that dress that object once content is ready.
class TemplateConnection : public Entity {
public:
    static void Describe(Engine::TypeBuilder<TemplateConnection>& type);

    Engine::SceneObject* Template() const { return templateObject.Get(); }
    void SetTemplate(Engine::SceneObject* object) { templateObject = object; }
    /// The template of the connection registered under `id`: `std::out_of_range` for an id that
    /// is not registered, `InvalidConversionError` for a key of another class.
    static Engine::SceneObject* GetTemplate(int id);

    void AddTag(Tag* tag) { tags.emplace_back(tag); }
    /// Removes the first occurrence.
    void RemoveTag(Tag* tag);
    /// Runs the tags on the connection's own template object.
    void RunTags();
    /// Runs every enabled tag, in order, on `object`; a tag that fails stops the rest.
    void RunTags(Engine::SceneObject& object);

    Engine::Ref<Engine::SceneObject> templateObject;  // "template" in content
    std::vector<Engine::Ref<Tag>> tags;
};

}  // namespace Ostrello
