/*
 * Registers the nutrient types' fields and methods, and lets a nutrient asset spawn its effect or
 * pass taps on to the tree being played.
 */
#include "garden/economy/nutrient_entity.h"

#include "base/log.h"
#include "engine/scene/cloner.h"
#include "garden/economy/selected_plot.h"
#include "garden/model/tree_data.h"

void NutrientEntity::Describe(Engine::TypeBuilder<NutrientEntity>& type) {
    type.Field("effectTemplate", &NutrientEntity::effectTemplate)
        .Method("CreateEffect", &NutrientEntity::CreateEffect)
        .Method("PunchNutrient", &NutrientEntity::PunchNutrient);
}

void NutrientEntity::CreateEffect() {
    // The effect is optional: without a template the call does nothing.
    if (!effectTemplate) return;
    Engine::Instantiate(*effectTemplate);
}

void NutrientEntity::PunchNutrient(int amount) {
    TreeData* tree = SelectedPlot::Tree();
    if (!tree) {
        Engine::Log::Warning("{}: no tree is being played to give the nutrient to", name);
        return;
    }
    // The tree is given the name and not this object, since it keeps its own copy of the nutrient;
    // the count held here is not changed by this call.
    tree->AddNutrient(name, amount, false);
}

void NutrientTally::Describe(Engine::TypeBuilder<NutrientTally>& type) {
    type.Field("amount", &NutrientTally::amount).Field("nutrient", &NutrientTally::nutrient);
}

void NutrientEntityStarter::Describe(Engine::TypeBuilder<NutrientEntityStarter>& type) {
    type.Field("nutrient", &NutrientEntityStarter::nutrient)
        .Field("startEnergyCost", &NutrientEntityStarter::startEnergyCost);
}
