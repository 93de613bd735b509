#pragma once

#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/scene_object.h"
#include "foundation/collections/collection.h"

namespace Ostrello {

/// A collection of template objects, which spawners draw from.
class TemplateCollection : public Collection<Engine::Ref<Engine::SceneObject>> {
public:
    /// Gives the first template referencer on `object` or below it (inactive ones too) a random
    /// template; nothing when there is none.
    void Apply(Engine::SceneObject& object) const;
};

/// One weighted entry of a rarity collection: `rarity` copies of the template.
struct TemplateRarity {
    static void Describe(Engine::TypeBuilder<TemplateRarity>& type);

    std::string name;  // the template's name, for the authoring tools
    int rarity = 1;
    Engine::Ref<Engine::SceneObject> templateObject;  // "template" in content
};

/// A template collection filled from weighted entries, so that `Random` picks each template in
/// proportion to its weight.
class TemplateRarityCollection : public TemplateCollection {
public:
    static void Describe(Engine::TypeBuilder<TemplateRarityCollection>& type);

    /// Rebuilds the collection: each entry's template, `rarity` times, in order.
    void Populate();

    std::vector<TemplateRarity> templateRarity;

protected:
    /// Content written by hand gives only the weighted entries: they are expanded when it loads.
    void OnAfterLoad() override {
        if (collection.empty()) Populate();
    }
};

}  // namespace Ostrello
