/*
 * Tests whether an entity, or the entity behind an identified object, is one of the listed
 * interests or descends from one. The forms taking an identification end in the entity form, so
 * overriding that one changes them too. With no interests, a present entity fails.
 */
#include "foundation/entities/entity_filter.h"

#include <algorithm>

#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"

namespace Ostrello {

void EntityFilter::Describe(Engine::TypeBuilder<EntityFilter>& type) {
    type.Field("interests", &EntityFilter::interests);
}

bool EntityFilter::CheckFilter(Entity* entity) {
    if (!entity) return false;
    return std::any_of(interests.begin(), interests.end(),
                       [&](const Engine::Ref<Entity>& interest) { return entity->IsEntity(interest.Get()); });
}

bool EntityFilter::CheckFilter(const Identification* interest) {
    return interest && CheckFilter(interest->entity.Get());
}

bool EntityFilter::CheckFilter(const Identification* interest, const Engine::SceneObject* self) {
    if (!interest || &interest->RepresentedObject() == self) return false;
    return CheckFilter(interest->entity.Get());
}

// A null entry or the asking object itself in the list makes the whole list fail; neither is
// skipped.
bool EntityFilter::CheckFilter(const std::vector<Identification*>& identifications,
                               const Engine::SceneObject* self) {
    return std::all_of(identifications.begin(), identifications.end(),
                       [&](const Identification* each) { return CheckFilter(each, self); });
}

}  // namespace Ostrello
