/*
 * Answers where a participant stands in an interaction and supplies the registered interactions
 * from a cache kept in the world's run state.
 */
#include "animals/visitors/animal_interaction_data.h"

#include "engine/scene/world.h"

void AnimalInteractionData::Describe(Engine::TypeBuilder<AnimalInteractionData>& type) {
    type.Field("animatorTrigger", &AnimalInteractionData::animatorTrigger)
        .Field("interactionSettings", &AnimalInteractionData::interactionSettings)
        .Field("mapForSnapping", &AnimalInteractionData::mapForSnapping);
}

void AnimalInteractionData::InteractionSettings::Describe(Engine::TypeBuilder<InteractionSettings>& type) {
    type.Field("entity", &InteractionSettings::entity).Field("offset", &InteractionSettings::offset);
}

Engine::Vector2 AnimalInteractionData::GetOffsetForEntity(Ostrello::Entity* entity) const {
    if (!entity) return {0, 0};
    // The first match wins, so order matters: if a broad kind is listed before a narrower one it
    // covers, an animal of the narrower kind gets the broad kind's offset.
    for (const InteractionSettings& settings : interactionSettings)
        if (settings.entity && entity->IsEntity(settings.entity.Get())) return settings.offset;
    return {0, 0};
}

const std::vector<AnimalInteractionData*>& AnimalInteractionData::AllInteractions() {
    struct Cache {
        std::vector<AnimalInteractionData*> interactions;
        // A separate flag, because an empty result is valid too and must not cause a new search on
        // each call.
        bool found = false;
    };
    Cache& cache = Engine::World::Current().RunStatic<Cache>();
    if (!cache.found) {
        cache.interactions = Key::FindAll<AnimalInteractionData>();
        cache.found = true;
    }
    return cache.interactions;
}
