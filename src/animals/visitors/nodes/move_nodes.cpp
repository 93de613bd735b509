/*
 * These nodes order moves from the one movement their animal has and learn of the arrival through
 * its signal. SetTarget starts a move, notes it in memory and subscribes; the arrival sets a flag
 * in memory, which a later tick takes back to report success. Since the flag and the movement are
 * shared, each mover compares its own currentTarget with the movement's target before it trusts
 * either a running move or an arrival. MoveToExit and MoveToHide replace the choice of target and
 * add their own work on arrival.
 */
#include "animals/visitors/nodes/move_nodes.h"

#include "animals/behaviour_tree/utility_machine.h"
#include "animals/movement/base_animal_movement.h"
#include "animals/movement/movement_map.h"
#include "animals/movement/movement_map_extensions.h"
#include "animals/spawning/animal_entity.h"
#include "animals/visitors/animal_controller.h"
#include "animals/visitors/animal_interaction_data.h"
#include "animals/visitors/animal_interaction_target.h"
#include "animals/visitors/hide_spot.h"
#include "base/log.h"
#include "engine/scene/transform.h"

namespace {

using Ostrello::Target;
using Type = MovementMap::MovementType;

// Where the animal stands at its meeting: the interaction's offset for it, mirrored on the left.
Target PlaceAtMeeting(AnimalController& animal, const AnimalInteractionTarget& meeting) {
    const Engine::Vector3 p = meeting.GetTransform().Position();
    Engine::Vector2 o = meeting.interactionData ? meeting.interactionData->GetOffsetForEntity(animal.ID())
                                                : Engine::Vector2(0, 0);
    // With the meeting at x = 5 and an offset of 1, an animal coming from the left stands at 4 and
    // one from another side at 6.
    if (animal.InteractFrom == InteractionManager::InteractDirection::Left) o.x = -o.x;
    return Target(Engine::Vector3(p.x + o.x, p.y + o.y, p.z));
}

// A map of the scene given to the movement as the one to move on; none leaves it as it was.
void SetTargetMap(BaseAnimalMovement& movement, Type type) {
    if (MovementMap* map = MovementMap::GetMovementMapOfType(type)) movement.TargetMap = map;
}

}  // namespace

void Move::Describe(Engine::TypeBuilder<Move>& type) {
    type.Field("targetKey", &Move::targetKey)
        .Field("hasTargetKey", &Move::hasTargetKey)
        .Field("targetReachedKey", &Move::targetReachedKey);
}

void Move::Initialize() {
    movement = GetComponent<BaseAnimalMovement>();
    animalController = GetComponent<AnimalController>();
}

int Move::Tick() {
    if (!Ready()) return FAIL;
    // StillOurs may drop the move as it answers; the tick then falls through to the arrival flag
    // and, without one, to a new target.
    if (Moving() && StillOurs()) {
        if (!machine->GetMemory("Interrupted", false)) return RUNNING;
        // The movement is told first, then the target is cleared. The arrival flag stays unset, so
        // the next tick does not take the broken move for a finished one.
        movement->Interrupted();
        ClearTarget();
        return FAIL;
    }
    if (TargetReached()) {
        // Taken back at once, or the next tick would succeed again without having moved.
        SetTargetReached(false);
        return SUCCESS;
    }
    Target target;
    Target lookTarget;
    if (const AnimalInteractionTarget* meeting = animalController->InteractionTarget.Get()) {
        target = PlaceAtMeeting(*animalController, *meeting);
        lookTarget = Target(meeting->GetTransform().Position());
    } else if (const MovementNode* node = movement->ChooseRandomMoveTarget()) {
        target = Target(Engine::Vector3(node->position.x, node->position.y, 0));
    }
    if (target.IsEmpty()) return FAIL;
    SetTarget(target, lookTarget);
    return RUNNING;
}

void Move::SetTarget(const Target& target, const Target& lookTarget) {
    // An empty target equals a point at the origin, so only a move under way is the same move.
    if (Moving() && target == currentTarget) return;
    currentTarget = target;
    movement->Move(target);
    movement->LookTarget = lookTarget;
    machine->SetMemory(targetKey, target);
    machine->SetMemory(hasTargetKey, true);
    // The former subscription goes first, so that a mover given a second target still hears each
    // arrival once.
    Unsubscribe();
    subscription_ = movement->onTargetReached.Subscribe(this, [this] { HeardTargetReached(); });
}

void Move::ClearTarget() {
    currentTarget = Target::Empty();
    machine->SetMemory(targetKey, Target::Empty());
    machine->SetMemory(hasTargetKey, false);
    Unsubscribe();
}

void Move::OnTargetReached() {
    SetTargetReached(true);
    ClearTarget();
}

bool Move::StillOurs() {
    // Drop is virtual, so a mover that holds more than a target, such as a hide spot, gives that
    // up here too.
    if (currentTarget == movement->OurTarget()) return true;
    Drop();
    return false;
}

void Move::Drop() {
    currentTarget = Target::Empty();
    Unsubscribe();
}

void Move::HeardTargetReached() {
    // The signal also sounds for moves that other nodes ordered, and those must not set the flag
    // in this mover's name.
    if (Moving() && StillOurs()) OnTargetReached();
}

bool Move::TargetReached() const { return machine->GetMemory(targetReachedKey, false); }

void Move::SetTargetReached(bool reached) { machine->SetMemory(targetReachedKey, reached); }

void Move::Unsubscribe() {
    // An id of 0 means no subscription, which makes repeated calls harmless. The movement is
    // checked because it may be gone when the node is destroyed.
    if (subscription_ != 0 && movement) movement->onTargetReached.Unsubscribe(subscription_);
    subscription_ = 0;
}

void Move::OnDestroyed() {
    Unsubscribe();
    LeafNode::OnDestroyed();
}

int MoveToExit::Tick() {
    if (!Ready()) return FAIL;
    // Unlike Move, this does not look at "Interrupted": an animal on its way out keeps going.
    if (Moving() && StillOurs()) return RUNNING;
    if (TargetReached()) {
        SetTargetReached(false);
        return SUCCESS;
    }
    MovementMap* map = MovementMap::GetMovementMapOfType(movement->movementType);
    const Engine::Ref<Engine::Transform>* drawn =
        map ? MovementMapExtensions::GetRandomElement(map->sideExitPoints) : nullptr;
    // No map, no exit drawn and a reference to nothing all end as null here, and the node fails.
    const Engine::Transform* exit = drawn ? drawn->Get() : nullptr;
    if (!exit) {
        if (!reported_)
            Engine::Log::Error("{}: no side exit on the movement map of its kind to leave by",
                               machine->GetSceneObject().Path());
        reported_ = true;
        return FAIL;
    }
    SetTarget(Target(exit->Position()), Target::Empty());
    return RUNNING;
}

void MoveToExit::OnTargetReached() {
    // The base call settles the flag and the target before the controller takes the animal out.
    Move::OnTargetReached();
    animalController->ExitGame();
}

int MoveToHide::Tick() {
    if (!Ready()) return FAIL;
    if (Moving() && StillOurs()) return RUNNING;
    if (TargetReached()) {
        if (!hideSpot) {
            SetTargetReached(false);  // another mover's arrival: this one holds no spot to give back
        } else {
            // The arrival flag stays set during the hiding, so each tick comes back to this line
            // until the controller's Hiding ends.
            if (animalController->Hiding) return RUNNING;
            // Read before ReleaseSpot, which clears hideSpot.
            const bool aboveGround = hideSpot->aboveGround;
            ReleaseSpot();
            SetTargetReached(false);
            animalController->Reveal();
            if (aboveGround) SetTargetMap(*movement, Type::Air);
            return SUCCESS;
        }
    }
    // "Hide" is asked for only when a new spot is to be chosen; turning it off does not stop a
    // walk under way or a stay in hiding.
    if (!machine->GetMemory("Hide", false)) return FAIL;
    // A spot still held must be given back before hideSpot is overwritten, or it would stay
    // Occupied with nobody left to free it.
    ReleaseSpot();
    const HideSpotManager* spots = HideSpotManager::Existing();
    hideSpot = spots ? spots->FindRandomHideSpotForAnimal(*animalController) : nullptr;
    if (!hideSpot) return FAIL;
    Engine::Vector3 place = hideSpot->GetTransform().Position();
    // On a ground map only x counts: a spot at (3, 2) is approached at (3, 0).
    if (movement->Map && movement->Map->movementType == Type::Ground) place = {place.x, 0, 0};
    hideSpot->Occupied = true;
    if (hideSpot->aboveGround) SetTargetMap(*movement, Type::Air);
    SetTarget(Target(place), Target::Empty());
    SetTargetMap(*movement, Type::Ground);
    return RUNNING;
}

void MoveToHide::OnTargetReached() {
    Move::OnTargetReached();
    if (hideSpot && hideSpot->shouldHide) animalController->HideFromView();
}

void MoveToHide::Drop() {
    Move::Drop();
    ReleaseSpot();
}

void MoveToHide::ReleaseSpot() {
    if (hideSpot) hideSpot->Occupied = false;
    hideSpot = nullptr;
}

void MoveToHide::OnDestroyed() {
    ReleaseSpot();
    Move::OnDestroyed();
}
