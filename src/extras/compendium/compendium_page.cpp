/*
 * Builds a page's buttons from the entities known to Key. Creation only registers a callback;
 * InitializePage does the work when the keys are ready, or earlier if called directly, and filled_
 * makes later calls return at once. It collects the matching entities, sorts them and clones one
 * button for each.
 */
#include "extras/compendium/compendium_page.h"

#include <algorithm>
#include <vector>

#include "animals/spawning/animal_entity.h"
#include "engine/scene/cloner.h"
#include "extras/compendium/compendium_button.h"
#include "foundation/extensions/hierarchy_extensions.h"
#include "foundation/keys/key.h"
#include "garden/model/tree_data.h"

void CompendiumPage::Describe(Engine::TypeBuilder<CompendiumPage>& type) {
    type.Field("type", &CompendiumPage::type)
        .Field("buttonTemplate", &CompendiumPage::buttonTemplate)
        .Field("container", &CompendiumPage::container)
        .Method("InitializePage", &CompendiumPage::InitializePage);
}

void CompendiumPage::OnCreated() {
    DisplayBehaviour::OnCreated();
    // The callback may come after the page has gone, so it holds a Ref and tests it instead of
    // capturing this.
    Ostrello::Key::InvokeOnKeysReady([page = Engine::Ref<CompendiumPage>(this)] {
        if (page) page->InitializePage();
    });
}

void CompendiumPage::InitializePage() {
    // Without a container filled_ stays false, so a later call can still fill the page.
    if (filled_ || !container) return;
    filled_ = true;
    Ostrello::ExtensionMethods::DestroyChildren(*container);
    Ostrello::Entity* kind = type.Get();
    std::vector<Ostrello::Entity*> entries;
    for (Ostrello::Entity* entity : Ostrello::Key::FindAll<Ostrello::Entity>()) {
        // The kind is itself an entity and is left out; without a kind the page gets no entries.
        if (!kind || entity == kind || !entity->IsEntity(kind)) continue;
        if (dynamic_cast<TreeData*>(entity) || dynamic_cast<AnimalEntity*>(entity)) entries.push_back(entity);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Ostrello::Entity* a, const Ostrello::Entity* b) { return a->name < b->name; });
    if (!buttonTemplate) return;
    for (Ostrello::Entity* entry : entries)
        Engine::Instantiate(*buttonTemplate, container.Get()).Initialize(entry);
}
