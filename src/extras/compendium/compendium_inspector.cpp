/*
 * Fills one detail panel from an entity in two passes. The first works on any entity: it switches
 * the seed and animal displays on or off by kind, sets the picture's material and shows the
 * rarity. The second casts to TreeData or AnimalEntity and hands that class's own data to the
 * displays switched on before. The panel is reused from entry to entry, so what a pass leaves
 * alone keeps its earlier content.
 */
#include "extras/compendium/compendium_inspector.h"

#include "animals/spawning/animal_entity.h"
#include "engine/graphics/material.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "extras/compendium/compendium_displays.h"
#include "garden/model/tree_data.h"
#include "services/entities/entity_info_display.h"

namespace {

void ShowObject(Engine::Component* display, bool shown) {
    if (display) display->GetSceneObject().SetActive(shown);
}

}  // namespace

void CompendiumInspector::Describe(Engine::TypeBuilder<CompendiumInspector>& type) {
    type.Field("treeEntityType", &CompendiumInspector::treeEntityType)
        .Field("animalEntityType", &CompendiumInspector::animalEntityType)
        .Field("rarityDisplays", &CompendiumInspector::rarityDisplays)
        .Field("visitTimeDisplay", &CompendiumInspector::visitTimeDisplay)
        .Field("interestsDisplay", &CompendiumInspector::interestsDisplay)
        .Field("climateDisplay", &CompendiumInspector::climateDisplay)
        .Field("bonusesDisplay", &CompendiumInspector::bonusesDisplay)
        .Field("rarityGroup", &CompendiumInspector::rarityGroup)
        .Field("rarityText", &CompendiumInspector::rarityText)
        .Field("icon", &CompendiumInspector::icon)
        .Field("lockedMaterial", &CompendiumInspector::lockedMaterial);
}

void CompendiumInspector::Initialize(Ostrello::Entity* shown) {
    // The base class is told of a null entry too; the code below then leaves its own displays as
    // they were.
    EntityDisplayController::Initialize(shown);
    if (!shown) return;
    bool isSeed = treeEntityType && shown->IsEntity(treeEntityType.Get());
    bool isAnimal = animalEntityType && shown->IsEntity(animalEntityType.Get());
    // Set for both outcomes: after an animal, a seed must turn the visit and interest displays off
    // again.
    ShowObject(visitTimeDisplay.Get(), isAnimal);
    ShowObject(interestsDisplay.Get(), isAnimal);
    ShowObject(climateDisplay.Get(), isSeed);
    ShowObject(bonusesDisplay.Get(), isSeed);
    if (icon) icon->material = shown->IsUnlocked() ? nullptr : lockedMaterial.Get();

    auto* rarity = shown->GetData<Ostrello::Entity*>("Rarity", nullptr);
    if (rarityGroup) rarityGroup->SetActive(rarity != nullptr);
    if (rarity)
        for (const Engine::Ref<Ostrello::EntityInfoDisplay>& display : rarityDisplays)
            if (display) display->ShowEntityInfo(rarity);

    // A kind's entity of another class has nothing more to show.
    if (auto* seed = dynamic_cast<TreeData*>(shown); isSeed && seed) {
        if (climateDisplay) climateDisplay->Show(seed->climates);
        if (bonusesDisplay) bonusesDisplay->Show(seed->bonuses);
        // The same "Rarity" value is headed as difficulty for a seed; an entry matching neither
        // branch leaves the heading unchanged.
        if (rarityText) rarityText->text = DIFFICULTY_TEXT;
    } else if (auto* animal = dynamic_cast<AnimalEntity*>(shown); isAnimal && animal) {
        if (visitTimeDisplay) visitTimeDisplay->Show(animal);
        if (interestsDisplay) interestsDisplay->Show(animal);
        if (rarityText) rarityText->text = RARITY_TEXT;
    }
}
