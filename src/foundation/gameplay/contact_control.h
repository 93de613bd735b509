#pragma once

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

}  // namespace Ostrello
