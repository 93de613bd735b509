#pragma once

#include <any>
#include <string>

#include "base/maths.h"
#include "engine/object/event.h"
#include "engine/physics/physics.h"

namespace Engine {
class Collider;
class Collider2D;
class Component;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Ostrello {

class Key;

// Inspector events with typed arguments, so that components can expose them and content can
// bind calls to them by name.
class BoolEvent : public Engine::Event<bool> {};
class FloatEvent : public Engine::Event<float> {};
class IntEvent : public Engine::Event<int> {};
class StringEvent : public Engine::Event<std::string> {};
/// Carries a value of any kind; bound calls take stored arguments, listeners the value.
class SystemObjectEvent : public Engine::Event<std::any> {};
class ObjectEvent : public Engine::Event<Engine::Object*> {};
class SceneObjectEvent : public Engine::Event<Engine::SceneObject*> {};
class TransformEvent : public Engine::Event<Engine::Transform*> {};
class Vector2Event : public Engine::Event<Engine::Vector2> {};
class Vector3Event : public Engine::Event<Engine::Vector3> {};
class QuaternionEvent : public Engine::Event<Engine::Quaternion> {};
class ComponentEvent : public Engine::Event<Engine::Component*> {};
class ColliderEvent : public Engine::Event<Engine::Collider*> {};
class ColliderEvent2D : public Engine::Event<Engine::Collider2D*> {};
class RaycastHitEvent : public Engine::Event<Engine::RaycastHit> {};
class KeyEvent : public Engine::Event<Key*> {};
class ComponentFloatEvent : public Engine::Event<Engine::Component*, float> {};

}  // namespace Ostrello
