#pragma once

#include "animals/movement/base_animal_movement.h"

/// A walker: its walk and run clips carry it, so this only chooses between them, turns it and
/// stops it. Distances are along x alone.
class GroundMovement : public BaseAnimalMovement {
public:
    static void Describe(Engine::TypeBuilder<GroundMovement>& type);

    float RemainingDistance() const override;
    void Interrupted() override;

    float runDistance = 5;

protected:
    void UpdateMovement() override;
    void UpdateAnimation() override {}
};
