#pragma once

#include <cstdint>

namespace Engine {

class Collider;
class Collider2D;
class SceneObject;
struct Collision;
struct Collision2D;

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

/// Delivers contacts to every live component of one scene object, each call guarded.
struct ContactHooks {
    static void Trigger(SceneObject& object, ContactPhase phase, Collider& other);
    static void Collide(SceneObject& object, ContactPhase phase, const Collision& collision);
    static void Trigger2D(SceneObject& object, ContactPhase phase, Collider2D& other);
    static void Collide2D(SceneObject& object, ContactPhase phase, const Collision2D& collision);
};

}  // namespace Engine
