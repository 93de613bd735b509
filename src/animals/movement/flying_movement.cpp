/*
 * Moves an animal through the air in a straight line and sets its wing speed from how fast its
 * body sinks. `UpdateMovement` advances only while `CanMove` holds, but `UpdateAnimation` runs
 * every frame and compares the body's height with `lastPosition` from the frame before. The
 * resulting speed goes to both the animator and the noise.
 */
#include "animals/movement/flying_movement.h"

#include "animals/visitors/animal_controller.h"
#include "base/mathf.h"
#include "base/vector_math.h"
#include "engine/scene/time.h"

void FlyingMovement::Describe(Engine::TypeBuilder<FlyingMovement>& type) {
    type.Field("flying", &FlyingMovement::flying)
        .Field("maxSpeed", &FlyingMovement::maxSpeed)
        .Field("maxHeight", &FlyingMovement::maxHeight)
        .Field("floatSpeedLimit", &FlyingMovement::floatSpeedLimit)
        .Field("spriteTransform", &FlyingMovement::spriteTransform)
        .Field("noise", &FlyingMovement::noise);
}

void FlyingMovement::OnStarted() {
    BaseAnimalMovement::OnStarted();
    GetTransform().SetLocalRotation(glm::identity<Engine::Quaternion>());
}

void FlyingMovement::UpdateMovement() {
    // Tested before the step; the distance left inside the stopping range is closed by the snap in
    // `StoppedMoving`.
    if (RemainingDistance() < StoppingDistance()) {
        StoppedMoving();
        return;
    }
    TryFlip();  // a flier turns on the wing
    const Engine::Vector3 toward =
        Engine::VectorMath::Normalize(OurTarget().Position() - GetTransform().Position());
    // Scaled by frame time: at `maxSpeed` 1 and a frame of 0.02 seconds the step is 0.02 units.
    GetTransform().Translate(toward * maxSpeed * Engine::Time::DeltaTime());
}

void FlyingMovement::UpdateAnimation() {
    const Engine::Vector3 body = spriteTransform ? spriteTransform->Position() : GetTransform().Position();
    float speed = 0;
    if (flying) {
        // Change in height since the last frame, negative while sinking. With a limit of 2, a
        // change of -0.5 gives 1 - 0.25 = 0.75, a change of -2 or lower gives 0, and any climb
        // gives 1.
        const float drop = body.y - lastPosition.y;
        // Without a limit any drop stops the wings, rather than dividing by zero.
        speed = floatSpeedLimit > 0 ? 1 - Engine::Mathf::Clamp01(drop / -floatSpeedLimit)
                                    : (drop < 0 ? 0.0f : 1.0f);
    }
    if (animator) {
        animator->SetFloat(speedHash, speed);
        animator->SetBool(flyHash, flying);
    }
    if (noise) noise->Scale = speed;
    // Stored also when not flying, so the first frame after take-off compares with the frame just
    // before it.
    lastPosition = body;
}

void FlyingMovement::Interrupted() { canMove = false; }

MovementNode* FlyingMovement::ChooseRandomMoveTarget() {
    if (!Map) Map = MovementMap::GetMovementMapOfType(movementType);
    if (!Map) return nullptr;
    return Map->GetRandomLowestWeightNode(animalController ? animalController->VisitingTree.Get() : nullptr,
                                          maxHeight);
}
