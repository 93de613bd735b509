#pragma once

#include <string>
#include <vector>

#include "animals/behaviour_tree/utility_machine.h"
#include "animals/visitors/animal_interaction_target.h"
#include "engine/animation/animator.h"
#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"
#include "foundation/popups/popup_builder.h"

class AnimalEntity;
class BaseAnimalMovement;
class TreeController;

/// A visiting animal: its species, the tree it visits and the interaction it is preparing. Every
/// visitor of the scene is listed, in order of creation.
class AnimalController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimalController>& type);

    /// Every visitor in the scene, in order of creation.
    static const std::vector<Engine::Ref<AnimalController>>& SceneAnimals();
    /// Raised when a locked animal has its first photo.
    static Engine::Signal<>& onAnimalCaptured();

    /// `id`, else the species of the object's identification (kept for later reads).
    AnimalEntity* ID();
    /// The first photo of a locked species: unlocks it and tells the player.
    void Captured();
    /// One more participant of the interaction target, which plays `animatorTrigger` and notes
    /// "Interacting" in memory when all are ready.
    void RegisterInteraction(const std::string& animatorTrigger);
    void NotifyReady();
    void NotifyInterrupted();
    void ExitGame();
    void HideFromView();
    void Reveal();

    Engine::Ref<TreeController> VisitingTree;
    Engine::Ref<AnimalInteractionTarget> InteractionTarget;
    Engine::Ref<BaseAnimalMovement> AnimalMovement;
    bool Hiding = false;
    int value = 1;
    int rarity = 1;
    int size = 1;  // world units
    Engine::Ref<Ostrello::PopupBuilder> notification;
    Engine::Ref<Engine::SceneObject> animalSpriteObject;
    Engine::Ref<Engine::SceneObject> photoPromptObject;
    Engine::Ref<AnimalEntity> id;
    Engine::Ref<Ostrello::UtilityMachine> machine;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<AnimalInteractionData> previousInteraction;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnDrawGuides(Engine::GuideDrawer& guides) override;
};
