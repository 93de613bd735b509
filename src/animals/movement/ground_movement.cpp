/*
 * Picks the walk or run clip by the distance left along x, and ends both before arriving or when
 * interrupted.
 */
#include "animals/movement/ground_movement.h"

#include <cmath>

#include "engine/scene/transform.h"

void GroundMovement::Describe(Engine::TypeBuilder<GroundMovement>& type) {
    type.Field("runDistance", &GroundMovement::runDistance);
}

float GroundMovement::RemainingDistance() const {
    return std::abs(OurTarget().Position().x - GetTransform().Position().x);
}

void GroundMovement::UpdateMovement() {
    const float distance = RemainingDistance();
    if (distance >= StoppingDistance()) {
        // A flip clears `canMove`, so the clips are chosen only once movement is allowed again.
        if (TryFlip()) return;
        // With a stopping distance of 2 and `runDistance` 5, a distance of 6 runs, 4 walks and 1.5
        // stops.
        const bool run = distance > runDistance;
        SetAnimatorBool(runHash, run);
        SetAnimatorBool(walkHash, !run);
        return;
    }
    // Cleared before `StoppedMoving`, whose arrival signal may start the next move.
    SetAnimatorBool(walkHash, false);
    SetAnimatorBool(runHash, false);
    StoppedMoving();
}

void GroundMovement::Interrupted() {
    SetAnimatorBool(walkHash, false);
    SetAnimatorBool(runHash, false);
    canMove = false;
}
