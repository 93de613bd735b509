#pragma once

#include <cstddef>
#include <string>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/object/type_builder.h"

namespace Engine {
class Transform;
}

namespace Ostrello {

class Target;

/// Something that hands out where to look and where to move.
class ITargetable {
public:
    virtual ~ITargetable() = default;
    virtual Target LookTarget() = 0;
    virtual Target MoveTarget() = 0;
};

/// Where to move to or look at: a fixed position, or a transform that is followed for as long as
/// it exists. A copied value; equality has a tolerance that its hash lacks, so it is no map key.
class Target : public ITargetable {
public:
    static void Describe(Engine::TypeBuilder<Target>& type);

    /// Not set: at the origin, following nothing.
    Target() = default;
    /// Follows `transform`.
    explicit Target(Engine::Transform& transform) { Set(transform); }
    explicit Target(Engine::Vector3 position) { Set(position); }
    Target(const Target&) = default;
    Target& operator=(const Target&) = default;
    ~Target() override = default;

    static Target Empty() { return {}; }

    void Set(Engine::Transform& transform);
    void Set(Engine::Vector3 position);

    /// The followed transform's position while it exists, else the stored one.
    Engine::Vector3 Position() const;
    Engine::Transform* Transform() const { return _target.Get(); }
    /// The followed transform's forward direction; for a point, its position.
    Engine::Vector3 Forward() const;
    /// The followed object's name, or "Point Target".
    std::string Name() const;
    /// Never set, or following a transform that no longer exists.
    bool IsEmpty() const;
    /// From `transform` to the target, not normalised.
    Engine::Vector3 DesiredVelocity(const Engine::Transform& transform) const;

    Target LookTarget() override { return *this; }
    Target MoveTarget() override { return *this; }

    /// Both empty; else the same live transform when either follows one; else positions closer
    /// than 1e-5.
    friend bool operator==(const Target& a, const Target& b);
    std::size_t GetHashCode() const;
    /// The position as text, "(x, y, z)".
    std::string ToString() const;

    Engine::Vector3 _position{0, 0, 0};
    Engine::Ref<Engine::Transform> _target;
    bool _notEmpty = false;
    bool _isTransform = false;
};

}  // namespace Ostrello
