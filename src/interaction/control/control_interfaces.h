#pragma once

#include <functional>
#include <string_view>

#include "base/maths.h"

namespace Engine {
class Collider;
}

namespace Ostrello {

/// Something that knows whether a body touches the ground, and where.
class IContactControl {
public:
    virtual ~IContactControl() = default;
    virtual bool Contacting() const = 0;
    virtual Engine::Vector3 ContactPoint() const = 0;
    /// The collider touched; none without contact.
    virtual Engine::Collider* Contact() const = 0;
};

/// A source of time that a controller reads instead of the game's clock.
class ITimeKeeper {
public:
    virtual ~ITimeKeeper() = default;
    virtual float Time() const = 0;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    /// Calls `callback` after `delay` seconds of this keeper's time, under `id`.
    virtual void InvokeAction(std::function<void()> callback, float delay, std::string_view id) = 0;
    virtual void CancelAction(std::string_view id) = 0;
};

}  // namespace Ostrello
