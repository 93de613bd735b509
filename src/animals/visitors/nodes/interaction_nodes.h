#pragma once

#include "animals/behaviour_tree/decorator_node.h"
#include "animals/behaviour_tree/leaf_node.h"
#include "engine/animation/animator.h"
#include "engine/object/ref.h"

class AnimalController;
class AnimalInteractionData;
class BaseAnimalMovement;

/// Runs its child while the animal has an interaction to go to: the one it has, or a new meeting
/// for `interactionData`. Fails when none can be prepared.
class PrepareInteraction : public Ostrello::DecoratorNode {
public:
    static void Describe(Engine::TypeBuilder<PrepareInteraction>& type);

    int Tick() override;
    void Initialize() override;

    Engine::Ref<AnimalInteractionData> interactionData;
    Engine::Ref<AnimalController> animalController;
};

/// Tells the meeting that the animal is in place and holds it there until the interaction starts,
/// when the meeting goes and the node succeeds. Gives the meeting up when the animal is interrupted.
class NotifyReady : public Ostrello::LeafNode {
public:
    void Begin() override;
    int Tick() override;
    void Initialize() override;

    Engine::Ref<AnimalController> animalController;
    Engine::Ref<BaseAnimalMovement> movement;
};

/// Plays the interaction that the animal's behaviour trigger chose for the visitor in range.
class BehaviourTriggerInteraction : public Ostrello::LeafNode {
public:
    int Tick() override;
    void Initialize() override;

    Engine::Ref<AnimalController> animalController;
    Engine::Ref<Engine::Animator> animator;
};

/// Runs while the animator plays an interaction (its bool "Interacting").
class InteractionWait : public Ostrello::LeafNode {
public:
    int Tick() override;
    void Initialize() override;

    Engine::Ref<Engine::Animator> animator;
};
