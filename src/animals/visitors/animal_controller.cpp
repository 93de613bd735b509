/*
 * Runs a visitor's life from listing to removal. Creation adds it to a list shared through the
 * world's run state and starts a routine that ticks once a second, reports to the behaviour tree
 * through the machine's memory and ends phases by a random draw. For an interaction,
 * PrepareInteraction asks the manager for a meeting; the manager fills InteractionTarget and calls
 * back into RegisterInteraction, and later reports are passed on to that meeting. Destruction
 * takes the visitor off the list again.
 */
#include "animals/visitors/animal_controller.h"

#include <algorithm>
#include <cmath>

#include "animals/movement/base_animal_movement.h"
#include "animals/movement/garden_trees.h"
#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawn_system.h"
#include "base/log.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/shared_random.h"
#include "foundation/entities/identification.h"
#include "garden/lighting/time_of_day.h"
#include "garden/tree/tree_controller.h"

namespace {

struct Visitors {
    std::vector<Engine::Ref<AnimalController>> animals;
    Engine::Signal<> captured;
};

// The list and the signal share one object held by the current world, so both are reached through
// the same lookup.
Visitors& State() { return Engine::World::Current().RunStatic<Visitors>(); }

}  // namespace

void AnimalController::Describe(Engine::TypeBuilder<AnimalController>& type) {
    type.Field("value", &AnimalController::value)
        .Field("rarity", &AnimalController::rarity)
        .Field("size", &AnimalController::size)
        .Field("time", &AnimalController::time)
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

bool AnimalController::SpeciesVisits(const AnimalEntity* species, const TreeController* tree) {
    // An animal whose object is marked for destruction still counts here, because it stays listed
    // until OnDestroyed runs.
    return std::any_of(SceneAnimals().begin(), SceneAnimals().end(),
                       [&](const Engine::Ref<AnimalController>& animal) {
                           return animal && animal->ID() == species && animal->VisitingTree.Get() == tree;
                       });
}

void AnimalController::OnCreated() {
    Component::OnCreated();
    State().animals.emplace_back(this);
    // The machine, movement and animator are looked up once and may be missing, so code that uses
    // them tests them first.
    machine = GetComponent<Ostrello::UtilityMachine>();
    AnimalMovement = GetComponent<BaseAnimalMovement>();
    animator = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
    if (photoPromptObject) {
        AnimalEntity* species = ID();
        // The prompt is on only for a known species that is still locked; without a species it is
        // switched off.
        photoPromptObject->SetActive(species && !species->IsUnlocked());
    }
    StartRoutine(CheckExitConditions());
}

void AnimalController::OnStarted() {
    Component::OnStarted();
    // Visitors that fill the garden as the scene opens arrive unannounced.
    const AnimalSpawnSystem* rules = AnimalSpawnSystem::Existing();
    if (!notification || !rules || Engine::Time::TimeSinceSceneLoad() <= rules->spawnCheckInterval) return;
    notification->SetTitle("New Visitor");
    notification->Show();
}

Engine::Routine AnimalController::CheckExitConditions() {
    float elapsed = 0;
    for (;;) {
        co_await Engine::Seconds{TIMEOUT_CHECK_DELAY};
        // The step of 1 matches TIMEOUT_CHECK_DELAY, so elapsed is in seconds; a change to the
        // delay needs the same change here.
        elapsed += 1;
        AnimalEntity* species = ID();
        // A tick without a species or a machine still adds to elapsed, so the phase may end on the
        // first tick that has both.
        if (!species || !machine) continue;
        if (time) machine->SetMemory("OutsideTimeWindow", !species->InTimeRange(time->NormalizedTime()));
        machine->SetMemory("NoVisitingTree",
                           !VisitingTree || VisitingTree->GetSceneObject().IsMarkedForDestruction());
        // The comparison is strict: with an activeDuration of 30, the phase ends on the tick that
        // brings elapsed to 31. Hiding selects which of the two durations applies.
        if (!(Hiding ? elapsed > species->hideDuration : elapsed > species->activeDuration)) continue;
        DecidePhase(Engine::SharedRandom().Value());
        elapsed = 0;
        // Written after DecidePhase, which may have changed Hiding; before it, the behaviour tree
        // would get the phase that just ended.
        machine->SetMemory("Hide", Hiding);
    }
}

std::vector<TreeController*> AnimalController::OtherTrees() {
    std::vector<TreeController*> trees;
    AnimalEntity* species = ID();
    AnimalSpawnSystem* rules = AnimalSpawnSystem::Existing();
    if (!species || !rules) return trees;
    GardenTrees::ForEachPlanted([&](TreeController& tree) {
        // The current tree is left out, as are trees whose data the spawn rules refuse for this
        // species. Moving therefore obeys the same CanSpawn rule.
        if (&tree == VisitingTree.Get() || !rules->CanSpawn(tree.data.Get(), species)) return;
        if (!SpeciesVisits(species, &tree)) trees.push_back(&tree);
    });
    return trees;
}

// One draw decides both hiding and the tree. With three other trees, r = 0.2 is within 1/4, so the
// animal hides, and 0.2 / (1/3) floors to 0, the first tree; r = 0.5 does not hide and floors to
// 1, the second tree. A hiding animal only comes out and keeps its tree.
void AnimalController::DecidePhase(float r) {
    if (Hiding) {
        Hiding = false;
        return;
    }
    const std::vector<TreeController*> trees = OtherTrees();
    const int n = static_cast<int>(trees.size());
    if (r <= 1.0f / static_cast<float>(n + 1)) Hiding = true;
    // With no other tree the hiding limit is 1, so each draw in range hides the animal, and there
    // is nothing to divide by or index below.
    if (n == 0) return;
    // A draw of exactly 1 would reach one past the last tree.
    const int index = std::min(static_cast<int>(std::floor(r / (1.0f / static_cast<float>(n)))), n - 1);
    VisitingTree = trees[static_cast<std::size_t>(index)];
}

void AnimalController::OnDestroyed() {
    Component::OnDestroyed();
    // Empty references are swept out along with this animal. The others keep their relative order,
    // which FindPartner relies on to prefer older visitors.
    std::erase_if(State().animals, [this](const Engine::Ref<AnimalController>& animal) {
        return !animal || animal.Get() == this;
    });
}

// The result is stored only when the identification's key is an AnimalEntity. Otherwise id stays
// empty, null is returned and the next call looks again, so callers must test for null.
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
    // Raised last, so listeners run after the unlock, the notice and the switching off of the
    // prompt.
    onAnimalCaptured().Raise();
}

// A meeting already held answers true whatever interactionData is, even null. previousInteraction
// is stored only on success, so a failed attempt can be repeated at once, while a successful one
// bars the same interaction until a different one has been prepared.
bool AnimalController::PrepareInteraction(AnimalInteractionData* interactionData) {
    if (InteractionTarget) return true;
    if (!interactionData || interactionData == previousInteraction.Get()) return false;
    InteractionManager* manager = InteractionManager::Existing();
    if (!manager || !manager->PrepareInteraction(*this, *interactionData, false)) return false;
    previousInteraction = interactionData;
    return true;
}

void AnimalController::RegisterInteraction(const std::string& animatorTrigger) {
    if (!InteractionTarget) return;
    // The callback may run long after this call, when the animal could be gone, so it holds a
    // reference that it tests instead of a bare this. The trigger name is copied for the same
    // reason.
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

// The list entry is removed through OnDestroyed, not here.
void AnimalController::ExitGame() { Engine::World::Current().Destroy(GetSceneObject()); }

// Switches the sprite object only. Hiding is untouched, so FindPartner may still choose an animal
// hidden this way.
void AnimalController::HideFromView() {
    if (animalSpriteObject) animalSpriteObject->SetActive(false);
}

void AnimalController::Reveal() {
    if (animalSpriteObject) animalSpriteObject->SetActive(true);
}

void AnimalController::OnDrawGuides(Engine::GuideDrawer& guides) {
    if (!InteractionTarget) return;
    guides.SetColor({1, 0.92f, 0.016f, 1});
    guides.DrawSphere(InteractionTarget->GetTransform().Position(), 0.2f);
}
