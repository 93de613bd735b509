#pragma once

#include "animals/movement/movement_map.h"
#include "base/string_hash.h"
#include "engine/animation/animator.h"
#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"
#include "foundation/gameplay/target.h"

class AnimalController;

/// A visiting animal's locomotion over a movement map: it takes a target, turns the animal toward
/// it through the animator's "Flip", drives the walk, run and fly parameters, snaps the animal onto
/// the target when it stops and reports the arrival. How the body gets there is the kind's.
class BaseAnimalMovement : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseAnimalMovement>& type);

    static constexpr int interactingHash = static_cast<int>(Engine::StringHash("Interacting"));
    static constexpr int flipHash = static_cast<int>(Engine::StringHash("Flip"));
    static constexpr int walkHash = static_cast<int>(Engine::StringHash("Walk"));
    static constexpr int runHash = static_cast<int>(Engine::StringHash("Run"));
    /// A facing further off than this, in degrees, turns the animal.
    static constexpr float FLIP_ANGLE = 5;

    virtual const Ostrello::Target& OurTarget() const { return target; }
    /// Stores the target; the animal has not reached it, and `onNewTarget` is raised.
    virtual void SetOurTarget(const Ostrello::Target& value);
    virtual bool ReachedTarget() const { return reachedTarget_; }
    virtual void SetReachedTarget(bool value) { reachedTarget_ = value; }
    /// Allowed to move, with a target, and not playing an interaction.
    virtual bool CanMove();
    /// Straight, in three dimensions.
    virtual float RemainingDistance() const;
    virtual float StoppingDistance() const { return stoppingDistance; }
    virtual void SetStoppingDistance(float value) { stoppingDistance = value; }

    /// Moves toward `newTarget`.
    virtual void Move(const Ostrello::Target& newTarget);
    void ClearTarget();
    /// A random free cell near the visited tree on the animal's map; none without a map or a cell.
    virtual MovementNode* ChooseRandomMoveTarget();
    /// Stops moving without arriving.
    virtual void Interrupted() = 0;

    /// Turns toward the target when it lies more than 5 degrees off the animal's right.
    bool TryFlip();
    void Flip();
    /// Faces the look target (or the move target), snaps onto the move target and arrives.
    void StoppedMoving();
    void ReachTarget();

    Engine::Signal<> onNewTarget;
    Engine::Signal<> onTargetReached;

    Engine::Ref<MovementMap> Map;
    Engine::Ref<MovementMap> TargetMap;
    Ostrello::Target LookTarget;
    MovementMap::MovementType movementType = MovementMap::MovementType::Ground;
    bool canMove = false;
    bool canRotate = false;
    float stoppingDistance = 2;
    Engine::Ref<Engine::Animator> animator;
    Ostrello::Target target;
    Engine::Ref<AnimalController> animalController;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDrawGuides(Engine::GuideDrawer& guides) override;
    virtual void UpdateMovement() = 0;
    virtual void UpdateAnimation() = 0;

    /// Whether `point` lies more than 5 degrees off the animal's right along x.
    bool FacesAway(Engine::Vector3 point) const;
    void SetAnimatorBool(int id, bool value);

private:
    bool reachedTarget_ = false;
};
