/*
 * These nodes take an animal through an interaction and pass state through its controller, the
 * machine's memory and the animator. PrepareInteraction secures a meeting and then runs its child,
 * while NotifyReady reports the arrival and waits for the controller's InteractionTarget to go.
 * BehaviourTriggerInteraction needs no meeting: it takes its interaction from memory and fires the
 * animator's trigger. Initialize looks up the components, so it has to run before the first tick.
 */
#include "animals/visitors/nodes/interaction_nodes.h"

#include "animals/behaviour_tree/utility_machine.h"
#include "animals/movement/base_animal_movement.h"
#include "animals/visitors/animal_controller.h"
#include "animals/visitors/animal_interaction_data.h"

namespace {

// The animal's animator is on its object or on a part of its rig.
Engine::Animator* FirstOf(const std::vector<Engine::Animator*>& animators) {
    return animators.empty() ? nullptr : animators.front();
}

}  // namespace

void PrepareInteraction::Describe(Engine::TypeBuilder<PrepareInteraction>& type) {
    type.Field("interactionData", &PrepareInteraction::interactionData);
}

int PrepareInteraction::Tick() {
    if (!animalController) return FAIL;
    // A running child is tested first, so the controller is not asked for another meeting in the
    // middle of one.
    if (child->State() == RUNNING || animalController->PrepareInteraction(interactionData.Get()))
        return child->Process();
    return FAIL;
}

void PrepareInteraction::Initialize() {
    DecoratorNode::Initialize();
    animalController = GetComponent<AnimalController>();
}

void NotifyReady::Begin() {
    LeafNode::Begin();
    if (animalController) animalController->NotifyReady();
    if (movement) movement->canMove = false;
}

int NotifyReady::Tick() {
    if (!animalController) return FAIL;
    if (!animalController->InteractionTarget) return SUCCESS;  // the interaction has started
    // Asked only while the meeting stands: once it has gone, the node succeeds even if the animal
    // is interrupted in the same tick.
    if (!machine->GetMemory("Interrupted", false)) return RUNNING;
    animalController->NotifyInterrupted();
    return FAIL;
}

void NotifyReady::Initialize() {
    animalController = GetComponent<AnimalController>();
    movement = GetComponent<BaseAnimalMovement>();
}

int BehaviourTriggerInteraction::Tick() {
    if (!animator) return FAIL;
    const AnimalInteractionData* interaction =
        machine->GetMemory<AnimalInteractionData*>("InterruptInteraction", nullptr);
    if (!interaction) return FAIL;
    // Written only after both checks, so a failed tick leaves "Interacting" as it was.
    machine->SetMemory("Interacting", true);
    animator->SetTrigger(interaction->animatorTrigger);
    return SUCCESS;
}

void BehaviourTriggerInteraction::Initialize() {
    animalController = GetComponent<AnimalController>();
    animator = FirstOf(GetComponentsInChildren<Engine::Animator>());
}

int InteractionWait::Tick() {
    if (!animator) return FAIL;
    return animator->GetBool(BaseAnimalMovement::interactingHash) ? RUNNING : SUCCESS;
}

void InteractionWait::Initialize() { animator = FirstOf(GetComponentsInChildren<Engine::Animator>()); }
