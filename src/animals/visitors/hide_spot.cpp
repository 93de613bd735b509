/*
 * Collects the hide spots below the manager once and answers searches from that list. Both
 * single-spot searches start from the same filtered list, so a change to the filter affects random
 * and nearest choices alike.
 */
#include "animals/visitors/hide_spot.h"

#include <limits>

#include "animals/movement/movement_map_extensions.h"
#include "animals/spawning/animal_entity.h"
#include "animals/visitors/animal_controller.h"
#include "engine/scene/transform.h"

void HideSpot::Describe(Engine::TypeBuilder<HideSpot>& type) {
    type.Field("animals", &HideSpot::animals)
        .Field("allowMultiple", &HideSpot::allowMultiple)
        .Field("shouldHide", &HideSpot::shouldHide)
        .Field("aboveGround", &HideSpot::aboveGround);
}

// A spot with an empty animals list accepts no species.
bool HideSpot::Accepts(AnimalEntity& species) const {
    for (const Engine::Ref<Ostrello::Entity>& kind : animals)
        if (kind && species.IsEntity(kind.Get())) return true;
    return false;
}

void HideSpotManager::OnStarted() {
    Singleton::OnStarted();
    std::vector<HideSpot*> found;
    GetSceneObject().GetComponentsInChildren(found);
    // Collected only here, so spots added to the object later are not found.
    hideSpots_.assign(found.begin(), found.end());
}

std::vector<HideSpot*> HideSpotManager::FindAvailableHideSpotsForAnimal(AnimalEntity* animalEntity) const {
    std::vector<HideSpot*> available;
    if (!animalEntity) return available;
    for (const Engine::Ref<HideSpot>& spot : hideSpots_)
        if (spot && !(spot->Occupied && !spot->allowMultiple) && spot->Accepts(*animalEntity))
            available.push_back(spot.Get());
    return available;
}

HideSpot* HideSpotManager::FindRandomHideSpotForAnimal(AnimalController& animal) const {
    return MovementMapExtensions::GetRandomElement(FindAvailableHideSpotsForAnimal(animal.ID()));
}

HideSpot* HideSpotManager::FindNearestHideSpotForAnimal(AnimalController& animal) const {
    const Engine::Vector3 from = animal.GetTransform().Position();
    HideSpot* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (HideSpot* spot : FindAvailableHideSpotsForAnimal(animal.ID())) {
        const Engine::Vector3 offset = spot->GetTransform().Position() - from;
        // Squared distances order the spots as real ones would, without a root. The strict
        // comparison keeps the earlier spot on a tie, and starting from infinity lets the first
        // spot at a finite distance win.
        if (const float distance = glm::dot(offset, offset); distance < best) {
            best = distance;
            nearest = spot;
        }
    }
    return nearest;
}
