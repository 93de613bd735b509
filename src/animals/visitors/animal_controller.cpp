#include "animals/visitors/animal_controller.h"

#include <algorithm>

#include "animals/movement/base_animal_movement.h"
#include "animals/spawning/animal_entity.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/entities/identification.h"
#include "garden/tree/tree_controller.h"

namespace {

struct Visitors {
    std::vector<Engine::Ref<AnimalController>> animals;
    Engine::Signal<> captured;
};

Visitors& State() { return Engine::World::Current().RunStatic<Visitors>(); }

}  // namespace

void AnimalController::Describe(Engine::TypeBuilder<AnimalController>& type) {
    type.Field("value", &AnimalController::value)
        .Field("rarity", &AnimalController::rarity)
        .Field("size", &AnimalController::size)
        .Field("notification", &AnimalController::notification)
        .Field("animalSpriteObject", &AnimalController::animalSpriteObject)
        .Field("photoPromptObject", &AnimalController::photoPromptObject)
        .Field("id", &AnimalController::id)
        .Method("Captured", &AnimalController::Captured)
        .Method("NotifyReady", &AnimalController::NotifyReady)
        .Method("NotifyInterrupted", &AnimalController::NotifyInterrupted)
        .Method("ExitGame", &AnimalController::ExitGame)
        .Method("HideFromView", &AnimalController::HideFromView)
        .Method("Reveal", &AnimalController::Reveal);
}

const std::vector<Engine::Ref<AnimalController>>& AnimalController::SceneAnimals() { return State().animals; }

Engine::Signal<>& AnimalController::onAnimalCaptured() { return State().captured; }

void AnimalController::OnCreated() {
    Component::OnCreated();
    State().animals.emplace_back(this);
    machine = GetComponent<Ostrello::UtilityMachine>();
    AnimalMovement = GetComponent<BaseAnimalMovement>();
    animator = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
    if (photoPromptObject) {
        AnimalEntity* species = ID();
        photoPromptObject->SetActive(species && !species->IsUnlocked());
    }
}

void AnimalController::OnDestroyed() {
    Component::OnDestroyed();
    std::erase_if(State().animals, [this](const Engine::Ref<AnimalController>& animal) {
        return !animal || animal.Get() == this;
    });
}

AnimalEntity* AnimalController::ID() {
    if (!id)
        if (const auto* identification = GetComponent<Ostrello::Identification>())
            id = dynamic_cast<AnimalEntity*>(identification->Key());
    return id.Get();
}

void AnimalController::Captured() {
    if (AnimalEntity* species = ID()) species->Unlock();
    if (notification) {
        notification->SetTitle("Recorded Entry");
        notification->Show();
    }
    if (photoPromptObject) photoPromptObject->SetActive(false);
    onAnimalCaptured().Raise();
}

void AnimalController::RegisterInteraction(const std::string& animatorTrigger) {
    if (!InteractionTarget) return;
    const Engine::Ref<AnimalController> self(this);
    InteractionTarget->RegisterInteraction([self, animatorTrigger] {
        if (!self || self->GetSceneObject().IsMarkedForDestruction()) return;
        if (self->machine) self->machine->SetMemory("Interacting", true);
        if (self->animator) self->animator->SetTrigger(animatorTrigger);
    });
}

void AnimalController::NotifyReady() {
    if (InteractionTarget) InteractionTarget->NotifyReady();
}

void AnimalController::NotifyInterrupted() {
    if (InteractionTarget) InteractionTarget->NotifyInterrupted();
}

void AnimalController::ExitGame() { Engine::World::Current().Destroy(GetSceneObject()); }

void AnimalController::HideFromView() {
    if (animalSpriteObject) animalSpriteObject->SetActive(false);
}

void AnimalController::Reveal() {
    if (animalSpriteObject) animalSpriteObject->SetActive(true);
}

void AnimalController::OnDrawGuides(Engine::GuideDrawer& guides) {
    if (!InteractionTarget) return;
    guides.SetColor({1, 0.92f, 0.016f, 1});
    guides.DrawCircle(InteractionTarget->GetTransform().Position(), 0.2f);
}
