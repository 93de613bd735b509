/*
 * Lets one animal both walk and fly by switching maps around each move. `ChooseRandomMoveTarget`
 * picks the kind of destination and records it in `TargetMap`; the new-target and arrival signals
 * then decide when `Map`, `movementType` and `flying` follow. It must therefore run before the
 * `Move` that uses its cell.
 */
#include "animals/movement/hybrid_movement.h"

#include <cmath>

#include "animals/visitors/animal_controller.h"
#include "engine/shared_random.h"

void HybridMovement::OnCreated() {
    FlyingMovement::OnCreated();
    // Subscribed before any behaviour node, so the map changes before they hear of the target.
    onTargetReached.Subscribe(this, &HybridMovement::TargetReached);
    onNewTarget.Subscribe(this, &HybridMovement::NewTarget);
}

void HybridMovement::UpdateMovementType() {
    // Without a map the last movement type stays in force.
    if (Map) movementType = Map->movementType;
    flying = movementType == MovementMap::MovementType::Air;
}

void HybridMovement::NewTarget() {
    // Take-off happens at once, landing only on arrival: from air to a ground cell the animal
    // keeps flying until `TargetReached`, while from ground to an air cell it flies from the
    // start.
    if (TargetMap && TargetMap->movementType == MovementMap::MovementType::Air) Map = TargetMap;
    UpdateMovementType();
}

void HybridMovement::TargetReached() {
    Map = TargetMap;
    UpdateMovementType();
}

float HybridMovement::RemainingDistance() const {
    // On the ground only x counts, as height cannot be walked off; in the air the full distance
    // does.
    if (movementType == MovementMap::MovementType::Ground)
        return std::abs(OurTarget().Position().x - GetTransform().Position().x);
    return BaseAnimalMovement::RemainingDistance();
}

void HybridMovement::UpdateMovement() {
    if (movementType == MovementMap::MovementType::Air) {
        FlyingMovement::UpdateMovement();
        return;
    }
    if (RemainingDistance() >= StoppingDistance()) {
        if (TryFlip()) return;
        SetAnimatorBool(walkHash, true);
        return;
    }
    // Ends the walk before the arrival signal, which may switch the animal to another map.
    SetAnimatorBool(walkHash, false);
    StoppedMoving();
}

void HybridMovement::Interrupted() {
    FlyingMovement::Interrupted();
    SetAnimatorBool(walkHash, false);
}

MovementNode* HybridMovement::ChooseRandomMoveTarget() {
    const TreeController* tree = animalController ? animalController->VisitingTree.Get() : nullptr;
    // Draws above 0.5 choose the air, limited by `maxHeight`; the rest choose the ground. `Map` is
    // not touched here, so the current way of moving lasts until a target is set.
    if (Engine::SharedRandom().Value() > 0.5f) {
        TargetMap = MovementMap::GetMovementMapOfType(MovementMap::MovementType::Air);
        return TargetMap ? TargetMap->GetRandomLowestWeightNode(tree, maxHeight) : nullptr;
    }
    TargetMap = MovementMap::GetMovementMapOfType(MovementMap::MovementType::Ground);
    return TargetMap ? TargetMap->GetRandomLowestWeightNode(tree) : nullptr;
}
