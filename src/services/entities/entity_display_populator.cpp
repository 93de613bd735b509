/*
 * Builds a list of panels from the registered entities of one kind. Creation only queues the work;
 * Populate does it once the keys are ready, since it searches them. It gathers and sorts the
 * entities, empties the container, then makes and initializes one panel for each.
 */
#include "services/entities/entity_display_populator.h"

#include <algorithm>
#include <stdexcept>

#include "base/text_order.h"
#include "engine/scene/cloner.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/entities/entity.h"
#include "foundation/extensions/hierarchy_extensions.h"
#include "services/entities/entity_display_controller.h"

namespace Ostrello {

void EntityDisplayPopulator::Describe(Engine::TypeBuilder<EntityDisplayPopulator>& type) {
    type.Field("displaytype", &EntityDisplayPopulator::displaytype)
        .Field("contentContainer", &EntityDisplayPopulator::contentContainer)
        .Field("displayTemplate", &EntityDisplayPopulator::displayTemplate)
        .Method("Populate", &EntityDisplayPopulator::Populate);
}

void EntityDisplayPopulator::OnCreated() {
    Component::OnCreated();
    // Queued until the keys are ready, by which time this populator may be gone.
    Engine::Ref<EntityDisplayPopulator> self = this;
    Key::InvokeOnKeysReady([self] {
        if (EntityDisplayPopulator* populator = self.Get()) populator->Populate();
    });
}

void EntityDisplayPopulator::Populate() {
    Entity* kind = displaytype.Get();
    Engine::Transform* container = contentContainer.Get();
    EntityDisplayController* original = displayTemplate.Get();
    // Checked before anything is destroyed, so a populator with a missing reference throws and
    // leaves the container's children as they were.
    if (!kind || !container || !original)
        throw std::runtime_error("The populator on " + GetSceneObject().Path() +
                                 " needs a display type, a content container and a display template");

    std::vector<Entity*> listed;
    // The kind itself is left out, because it stands for the group and is not an entry in it.
    for (Entity* each : Key::FindAll<Entity>())
        if (each != kind && each->IsEntity(kind)) listed.push_back(each);
    // Being stable, the sort keeps entities with equal names in the order FindAll gave them.
    std::ranges::stable_sort(
        listed, [](const Entity* a, const Entity* b) { return Engine::CompareText(a->name, b->name) < 0; });

    ExtensionMethods::DestroyChildren(container->GetSceneObject());
    for (Entity* each : listed) {
        EntityDisplayController& panel = Engine::Instantiate(*original, &container->GetSceneObject());
        // Each copy gets its own entity, which it then hands to its field displays.
        panel.Initialize(each);
        displays.emplace_back(&panel);
    }
}

}  // namespace Ostrello
