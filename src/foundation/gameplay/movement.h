#pragma once

#include <functional>

#include "foundation/gameplay/target.h"

namespace Ostrello {

/// A mover's contract: where it is going and how.
class IMovement {
public:
    virtual ~IMovement() = default;
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool canMove) = 0;
    virtual bool CanRotate() const = 0;
    virtual void SetCanRotate(bool canRotate) = 0;
    virtual bool Moving() const = 0;
    virtual Target OurTarget() const = 0;
    virtual void SetOurTarget(const Target& target) = 0;
    virtual float RemainingDistance() const = 0;
    virtual float Speed() const = 0;
    /// Subscriptions end with their id.
    virtual int AddOnNewTarget(std::function<void()> callback) = 0;
    virtual void RemoveOnNewTarget(int id) = 0;
    virtual int AddOnTargetReached(std::function<void()> callback) = 0;
    virtual void RemoveOnTargetReached(int id) = 0;
    /// The order to go to `target`.
    virtual void Move(const Target& target) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
};

/// A holder of a target source.
class ITargeter {
public:
    virtual ~ITargeter() = default;
    virtual ITargetable* Targetable() const = 0;
    virtual void SetTargetable(ITargetable* targetable) = 0;
};

}  // namespace Ostrello
