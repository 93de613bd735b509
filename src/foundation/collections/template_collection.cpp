/*
 * Expands weighted entries into a flat list that repeats each template, which turns the uniform
 * draw behind Random into a weighted one, and hands a drawn template to a referencer.
 */
#include "foundation/collections/template_collection.h"

#include "engine/scene/world.h"
#include "foundation/templates/template_referencer.h"

namespace Ostrello {

// The draw comes after the search, so an empty collection throws only when a referencer was found.
void TemplateCollection::Apply(Engine::SceneObject& object) const {
    if (auto* referencer = object.GetComponentInChildren<ITemplateReferencer>(true))
        referencer->SetTemplate(Random().Get());
}

void TemplateRarity::Describe(Engine::TypeBuilder<TemplateRarity>& type) {
    type.Field("name", &TemplateRarity::name)
        .Field("rarity", &TemplateRarity::rarity)
        .Field("template", &TemplateRarity::templateObject);
}

void TemplateRarityCollection::Describe(Engine::TypeBuilder<TemplateRarityCollection>& type) {
    type.Field("templateRarity", &TemplateRarityCollection::templateRarity)
        .Method("Populate", &TemplateRarityCollection::Populate);
}

void TemplateRarityCollection::Populate() {
    std::vector<Engine::Ref<Engine::SceneObject>> populated;
    const bool authoring = !Engine::World::Current().IsPlaying();
    for (TemplateRarity& entry : templateRarity) {
        if (authoring && entry.templateObject) entry.name = entry.templateObject->name;
        // Rarities 3 and 1 give four slots, so the first template is drawn three times in four;
        // zero or less adds none.
        for (int i = 0; i < entry.rarity; ++i) populated.push_back(entry.templateObject);
    }
    collection = std::move(populated);
}

}  // namespace Ostrello
