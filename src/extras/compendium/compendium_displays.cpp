/*
 * Fills three icon groups from entity data in two ways. VisitTimeDisplay and
 * EntitiesAvailableDisplay keep a fixed set of icons and only swap materials: null for lit,
 * lockedMaterial for the rest. InterestsDisplay instead empties its layout and clones iconTemplate
 * for each icon it shows. A Show that gets past its guards replaces what the one before left, so
 * one display can serve entry after entry.
 */
#include "extras/compendium/compendium_displays.h"

#include <algorithm>
#include <cmath>

#include "animals/spawning/animal_entity.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/cloner.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/entities/identification.h"
#include "foundation/extensions/hierarchy_extensions.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/model/tree_data.h"

void VisitTimeDisplay::Describe(Engine::TypeBuilder<VisitTimeDisplay>& type) {
    type.Field("timeIcons", &VisitTimeDisplay::timeIcons)
        .Field("lockedMaterial", &VisitTimeDisplay::lockedMaterial);
}

void VisitTimeDisplay::Show(AnimalEntity* animal) {
    if (!animal) return;
    // Float keeps i / count from being an integer division; an empty list never reaches it.
    const auto count = static_cast<float>(timeIcons.size());
    for (std::size_t i = 0; i < timeIcons.size(); ++i) {
        Engine::UiImage* iconImage = timeIcons[i].Get();
        if (!iconImage) continue;
        // With four icons, i = 0, 1 and 2 give 0.25, 0.5 and 0.75; i = 3 gives 1.0, which fmod
        // wraps to 0. A null icon is skipped but keeps its slot, so the others keep their times.
        float time = std::fmod(static_cast<float>(i) / count + TIME_OFFSET, 1.0f);
        iconImage->material = animal->InTimeRange(time) ? nullptr : lockedMaterial.Get();
    }
}

void InterestsDisplay::Describe(Engine::TypeBuilder<InterestsDisplay>& type) {
    type.Field("layout", &InterestsDisplay::layout)
        .Field("levelIcons", &InterestsDisplay::levelIcons)
        .Field("iconTemplate", &InterestsDisplay::iconTemplate);
}

void InterestsDisplay::AddIcon(Engine::Sprite* sprite) {
    Engine::Instantiate(*iconTemplate, layout.Get()).sprite = sprite;
}

void InterestsDisplay::AddIconOf(Ostrello::Entity* entity) {
    // An entity without an "Icon" value still takes a place in the row, with a null sprite.
    if (entity) AddIcon(entity->GetData<Engine::Sprite*>("Icon", nullptr));
}

void InterestsDisplay::Show(AnimalEntity* animal) {
    // The guard comes before the clearing, so a null animal leaves the old row standing.
    if (!animal || !layout || !iconTemplate) return;
    Ostrello::ExtensionMethods::DestroyChildren(*layout);
    // A least level the icons do not cover shows no level icon.
    const int level = animal->minTreeLevel - 1;
    // minTreeLevel 1 picks levelIcons[0]; 0 gives -1 and, with three icons, 4 gives 3, both out of
    // range.
    if (level >= 0 && level < static_cast<int>(levelIcons.size()))
        AddIcon(levelIcons[static_cast<std::size_t>(level)].Get());
    for (const Engine::Ref<TreeData>& seed : animal->seedInterests) AddIconOf(seed.Get());
    for (const Engine::Ref<AnimalEntity>& other : animal->animalInterests) AddIconOf(other.Get());
    for (const Engine::Ref<NutrientEntity>& nutrient : animal->nutrientInterests) AddIconOf(nutrient.Get());
}

void EntitiesAvailableDisplay::Describe(Engine::TypeBuilder<EntitiesAvailableDisplay>& type) {
    type.Field("lockedMaterial", &EntitiesAvailableDisplay::lockedMaterial)
        .Field("icons", &EntitiesAvailableDisplay::icons);
}

void EntitiesAvailableDisplay::Show(const std::vector<Engine::Ref<Ostrello::Entity>>& entities) {
    for (const Engine::Ref<Ostrello::Identification>& iconObject : icons) {
        if (!iconObject) continue;
        auto* iconImage = iconObject->GetComponent<Engine::UiImage>();
        if (!iconImage) continue;
        Ostrello::Entity* named = iconObject->Key();
        // An icon whose Key is null names nothing and is drawn locked.
        bool listed = named && std::any_of(entities.begin(), entities.end(),
                                           [named](const Engine::Ref<Ostrello::Entity>& e) {
                                               return e.Get() == named;
                                           });
        iconImage->material = listed ? nullptr : lockedMaterial.Get();
    }
}
