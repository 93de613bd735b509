#pragma once

#include <string>
#include <vector>

#include "animals/behaviour_tree/utility_machine.h"
#include "animals/visitors/animal_interaction_target.h"
#include "animals/visitors/interaction_manager.h"
#include "engine/animation/animator.h"
#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"
#include "foundation/popups/popup_builder.h"

class AnimalEntity;
class BaseAnimalMovement;
class TimeOfDay;
class TreeController;

/// A visiting animal: its species, the tree it visits and the interaction it is preparing. Every
/// visitor of the scene is listed, in order of creation. Once a second it tells its behaviour tree
/// whether it is outside its hours or without a tree, and when its time is up it decides whether
/// to hide, come out or move on to another tree.
class AnimalController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimalController>& type);

    static constexpr float TIMEOUT_CHECK_DELAY = 1;  // seconds

    /// Every visitor in the scene, in order of creation.
    static const std::vector<Engine::Ref<AnimalController>>& SceneAnimals();
    /// Raised when a locked animal has its first photo.
    static Engine::Signal<>& onAnimalCaptured();
    /// Whether a visitor of `species` is visiting `tree`: a tree has one visitor of a kind at most.
    static bool SpeciesVisits(const AnimalEntity* species, const TreeController* tree);

    /// `id`, else the species of the object's identification (kept for later reads).
    AnimalEntity* ID();
    /// The first photo of a locked species: unlocks it and tells the player.
    void Captured();
    /// Whether the animal has an interaction to go to: the one it has, else a new meeting for
    /// `interactionData`, which may not be the interaction it prepared last.
    bool PrepareInteraction(AnimalInteractionData* interactionData);
    /// One more participant of the interaction target, which plays `animatorTrigger` and notes
    /// "Interacting" in memory when all are ready.
    void RegisterInteraction(const std::string& animatorTrigger);
    void NotifyReady();
    void NotifyInterrupted();
    void ExitGame();
    void HideFromView();
    void Reveal();
    /// The end of a phase, for a draw `r` in [0, 1]: a hiding animal comes out; another hides with
    /// the chance 1 / (n + 1), n being the other trees it may visit, and moves to one of them.
    void DecidePhase(float r);

    Engine::Ref<TreeController> VisitingTree;
    Engine::Ref<AnimalInteractionTarget> InteractionTarget;
    InteractionManager::InteractDirection InteractFrom = InteractionManager::InteractDirection::Centre;
    Engine::Ref<BaseAnimalMovement> AnimalMovement;
    bool Hiding = false;
    int value = 1;
    int rarity = 1;
    int size = 1;  // world units
    Engine::Ref<TimeOfDay> time;
    Engine::Ref<Ostrello::PopupBuilder> notification;
    Engine::Ref<Engine::SceneObject> animalSpriteObject;
    Engine::Ref<Engine::SceneObject> photoPromptObject;
    Engine::Ref<AnimalEntity> id;
    Engine::Ref<Ostrello::UtilityMachine> machine;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<AnimalInteractionData> previousInteraction;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnDrawGuides(Engine::GuideDrawer& guides) override;

private:
    Engine::Routine CheckExitConditions();
    /// The other trees this species may visit now, which none of its kind is visiting.
    std::vector<TreeController*> OtherTrees();
};
