/*
 * Watches for other animals within range and tells the behaviour machine, through its memory, when
 * an interaction should interrupt it. OnCreated flattens the authored interactions into a list of
 * entity and interaction pairs, and IntervalUpdate matches the species of nearby animals against
 * that list. The machine and the controller must be on the same object, or the update does
 * nothing.
 */
#include "animals/visitors/animal_behaviour_trigger.h"

#include <algorithm>
#include <cmath>

#include "animals/behaviour_tree/utility_machine.h"
#include "animals/spawning/animal_entity.h"
#include "animals/visitors/animal_controller.h"
#include "animals/visitors/animal_interaction_data.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/transform.h"
#include "engine/shared_random.h"

void AnimalBehaviourTrigger::Describe(Engine::TypeBuilder<AnimalBehaviourTrigger>& type) {
    type.Field("range", &AnimalBehaviourTrigger::range)
        .Field("interactions", &AnimalBehaviourTrigger::interactions);
}

void AnimalBehaviourTrigger::OnCreated() {
    FastBehaviour::OnCreated();
    machine = GetComponent<Ostrello::UtilityMachine>();
    animalController = GetComponent<AnimalController>();
    // Squared once so that the update can compare squared distances without a root: a range of 5
    // gives 25. Code that changes range later must refresh this value too.
    rangeSqr = range * range;
    const Ostrello::Entity* own = animalController ? animalController->ID() : nullptr;
    entityInteractions.clear();
    for (const Engine::Ref<AnimalInteractionData>& interaction : interactions) {
        if (!interaction) continue;
        for (const AnimalInteractionData::InteractionSettings& settings : interaction->interactionSettings) {
            // Only the animal's own entry is left out: a kind it belongs to may still be a partner.
            if (!settings.entity || settings.entity.Get() == own) continue;
            // The first interaction to name an entity keeps it; later entries for the same entity
            // are ignored, so the order of `interactions` matters.
            const bool mapped =
                std::any_of(entityInteractions.begin(), entityInteractions.end(),
                            [&](const EntityInteraction& each) { return each.first == settings.entity; });
            if (!mapped) entityInteractions.emplace_back(settings.entity, interaction);
        }
    }
}

void AnimalBehaviourTrigger::IntervalUpdate() {
    if (!machine || !animalController) return;
    const Engine::Vector3 from = GetTransform().Position();
    std::vector<const EntityInteraction*> found;
    // The scan stops at the first animal in list order that is in range and has a match, which
    // need not be the nearest.
    for (const Engine::Ref<AnimalController>& other : AnimalController::SceneAnimals()) {
        if (!other || other == animalController) continue;
        const Engine::Vector3 apart = other->GetTransform().Position() - from;
        AnimalEntity* species = other->ID();
        if (!species || glm::dot(apart, apart) >= rangeSqr) continue;
        // One species can match several pairs, for instance its own entry and that of a kind it
        // belongs to. The list holds matches of a single animal only, because a non-empty list
        // ends the scan.
        for (const EntityInteraction& each : entityInteractions)
            if (each.first && species->IsEntity(each.first.Get())) found.push_back(&each);
        if (found.empty()) continue;
        const auto count = static_cast<int>(found.size());
        // Scales the random value to an index: with 3 matches, 0.5 gives 1. The cap turns the 3
        // that a value of exactly 1 would give into 2, the last valid index.
        const int index =
            std::min(static_cast<int>(std::floor(Engine::SharedRandom().Value() * static_cast<float>(count))),
                     count - 1);
        machine->SetMemory("Interrupted", true);
        machine->SetMemory("InterruptInteraction", found[static_cast<std::size_t>(index)]->second);
        return;
    }
    // Only the flag is lowered. InterruptInteraction keeps its last value, so readers have to
    // check Interrupted first.
    machine->SetMemory("Interrupted", false);
}

void AnimalBehaviourTrigger::OnDrawGuides(Engine::GuideDrawer& guides) {
    guides.SetColor({1, 1, 1, 1});
    guides.DrawCircle(GetTransform().Position(), range);
}
