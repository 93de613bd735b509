#pragma once

#include "animals/movement/flying_movement.h"

/// An animal that walks and flies: it takes off as soon as its target lies on the air map and
/// lands only when it reaches a ground target. On the ground it walks, never runs.
class HybridMovement : public FlyingMovement {
public:
    float RemainingDistance() const override;
    /// The walk stops too, since the walk clip is what carries the animal on the ground.
    void Interrupted() override;
    /// An even chance of a cell in the air (below `maxHeight`) or on the ground.
    MovementNode* ChooseRandomMoveTarget() override;
    /// The movement type and flight follow the map the animal is on.
    void UpdateMovementType();

protected:
    void OnCreated() override;
    void UpdateMovement() override;

private:
    void NewTarget();
    void TargetReached();
};
