/*
 * Holds the movement steps that walkers and fliers share. `Move` permits movement and stores a
 * target; each frame then updates the animation and, while `CanMove` holds, calls the kind's
 * `UpdateMovement`. That step is expected to call `StoppedMoving` when near enough, which turns
 * the animal, snaps it into place and reports arrival through `ReachTarget`. `canMove` is the
 * shared switch: `Move` sets it, while a flip or an arrival clears it.
 */
#include "animals/movement/base_animal_movement.h"

#include "animals/movement/garden_trees.h"
#include "animals/visitors/animal_controller.h"
#include "base/vector_math.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/transform.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"

void BaseAnimalMovement::Describe(Engine::TypeBuilder<BaseAnimalMovement>& type) {
    type.Field("movementType", &BaseAnimalMovement::movementType)
        .Field("canRotate", &BaseAnimalMovement::canRotate)
        .Field("stoppingDistance", &BaseAnimalMovement::stoppingDistance);
}

void BaseAnimalMovement::OnCreated() {
    Component::OnCreated();
    animalController = GetComponent<AnimalController>();
    animator = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
    Map = MovementMap::GetMovementMapOfType(movementType);
    // Both maps start out the same; a kind that changes maps on the way sets them apart later.
    TargetMap = Map;
}

void BaseAnimalMovement::OnFrame() {
    // Runs also while the animal stands still, so its animation parameters stay current.
    UpdateAnimation();
    if (CanMove()) UpdateMovement();
}

void BaseAnimalMovement::SetOurTarget(const Ostrello::Target& value) {
    target = value;
    // Target and flag are both settled before the signal, so listeners see a new target that is
    // not yet reached.
    SetReachedTarget(false);
    onNewTarget.Raise();
}

bool BaseAnimalMovement::CanMove() {
    if (!canMove || OurTarget().IsEmpty()) return false;
    return !(animator && animator->GetBool(interactingHash));
}

float BaseAnimalMovement::RemainingDistance() const {
    return glm::distance(GetTransform().Position(), OurTarget().Position());
}

void BaseAnimalMovement::Move(const Ostrello::Target& newTarget) {
    // Set before the target is stored, so listeners of `onNewTarget` already find movement
    // allowed.
    canMove = true;
    SetOurTarget(newTarget);
}

// Also raises `onNewTarget`. `canMove` is left alone, but `CanMove` answers false for the empty
// target.
void BaseAnimalMovement::ClearTarget() { SetOurTarget(Ostrello::Target::Empty()); }

MovementNode* BaseAnimalMovement::ChooseRandomMoveTarget() {
    // Tries again here when no map was found in `OnCreated`.
    if (!Map) Map = MovementMap::GetMovementMapOfType(movementType);
    if (!Map) return nullptr;
    return Map->GetRandomLowestWeightNode(animalController ? animalController->VisitingTree.Get() : nullptr);
}

bool BaseAnimalMovement::FacesAway(Engine::Vector3 point) const {
    // Only the side counts, not the height. With the animal at x 2 and its right along +x, a point
    // at x 5 gives (3, 0, 0) and 0 degrees; a point at x -1 gives (-3, 0, 0) and 180 degrees,
    // beyond the limit of 5.
    const Engine::Vector3 toward{point.x - GetTransform().Position().x, 0, 0};
    return Engine::VectorMath::Angle(GetTransform().Right(), toward) > FLIP_ANGLE;
}

bool BaseAnimalMovement::TryFlip() {
    if (!canRotate || !FacesAway(OurTarget().Position())) return false;
    Flip();
    return true;
}

void BaseAnimalMovement::Flip() {
    // Holds `UpdateMovement` back until `canMove` is set again, so the next frame does not trigger
    // a second flip.
    canMove = false;
    if (animator) animator->SetTrigger(flipHash);
}

void BaseAnimalMovement::StoppedMoving() {
    // The facing is checked before the snap; afterwards the animal stands on the move target and
    // its direction along x would be lost.
    const Engine::Vector3 facing = LookTarget.IsEmpty() ? OurTarget().Position() : LookTarget.Position();
    if (canRotate && FacesAway(facing)) Flip();
    GetTransform().SetPosition(OurTarget().Position());
    ReachTarget();
}

void BaseAnimalMovement::ReachTarget() {
    SetReachedTarget(true);
    // Cleared before the signal, so a listener that calls `Move` at once keeps its new permission
    // to move.
    canMove = false;
    onTargetReached.Raise();
}

void BaseAnimalMovement::SetAnimatorBool(int id, bool value) {
    if (animator) animator->SetBool(id, value);
}

void BaseAnimalMovement::OnDrawGuides(Engine::GuideDrawer& guides) {
    if (!OurTarget().IsEmpty()) {
        guides.SetColor({1, 0, 1, 1});
        guides.DrawBox(OurTarget().Position(), Engine::Vector3(1));
    }
    if (!LookTarget.IsEmpty()) {
        guides.SetColor({0, 1, 1, 1});
        guides.DrawBox(LookTarget.Position(), Engine::Vector3(1));
    }
    const TreeController* tree = GardenTrees::Current();
    if (!Map || !tree) return;
    guides.SetColor({1, 0, 0, 1});
    const Engine::Bounds mesh = tree->MeshBounds();
    const Engine::Vector3 origin = tree->GetTransform().Position();
    guides.DrawBox(origin + mesh.center, {mesh.extents.x, mesh.Size().y, mesh.Size().z});
    if (tree->data && tree->data->GrowthOp())
        guides.DrawBox(GetTransform().Position() + tree->data->GrowthOp()->gameplayArea.center,
                       tree->data->GrowthOp()->gameplayArea.Size());
}
