/*
 * Answers questions about a species from its stored data: its texts give way to placeholders while
 * it is locked, its spawn chance comes from a separate rarity entity, and its time window is
 * tested with exclusive bounds.
 */
#include "animals/spawning/animal_entity.h"

#include "garden/economy/nutrient_entity.h"
#include "garden/model/tree_data.h"

void AnimalEntity::Describe(Engine::TypeBuilder<AnimalEntity>& type) {
    type.Field("entryPosition", &AnimalEntity::entryPosition)
        .Field("inverseTimeRange", &AnimalEntity::inverseTimeRange)
        .Field("timeRange", &AnimalEntity::timeRange)
        .Field("seedInterests", &AnimalEntity::seedInterests)
        .Field("animalInterests", &AnimalEntity::animalInterests)
        .Field("nutrientInterests", &AnimalEntity::nutrientInterests)
        .Field("minTreeLevel", &AnimalEntity::minTreeLevel)
        .Field("activeDuration", &AnimalEntity::activeDuration)
        .Field("hideDuration", &AnimalEntity::hideDuration)
        .Field("maxInScene", &AnimalEntity::maxInScene);
}

std::string AnimalEntity::Name() { return IsUnlocked() ? Key::Name() : std::string(EMPTY_L); }

std::string AnimalEntity::Description() { return IsUnlocked() ? description : std::string(EMPTY_E); }

Ostrello::Entity* AnimalEntity::Rarity() { return GetData<Ostrello::Entity*>("Rarity", nullptr); }

int AnimalEntity::SpawnChance() {
    Ostrello::Entity* rarity = Rarity();
    return rarity ? rarity->GetData<int>("SpawnChance", 0) : 0;
}

bool AnimalEntity::InTimeRange(float normalizedTime) const {
    const bool inside = timeRange.x < normalizedTime && normalizedTime < timeRange.y;
    // The comparison flips the answer when the range is inverted, which allows a window that runs
    // across midnight. With a range of 0.25 to 0.75, 0.5 passes normally; inverted, 0.1 passes,
    // and so does exactly 0.25, because an endpoint counts as not inside.
    return inside != inverseTimeRange;
}
