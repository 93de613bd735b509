#include "foundation/gameplay/target.h"

#include <fmt/format.h>

#include <functional>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Ostrello {

void Target::Describe(Engine::TypeBuilder<Target>& type) {
    type.Field("_position", &Target::_position)
        .Field("_target", &Target::_target)
        .Field("_notEmpty", &Target::_notEmpty)
        .Field("_isTransform", &Target::_isTransform);
}

void Target::Set(Engine::Transform& transform) {
    _target = &transform;
    _position = transform.Position();
    _notEmpty = true;
    _isTransform = true;
}

void Target::Set(Engine::Vector3 position) {
    _position = position;
    _target.Reset();
    _notEmpty = true;
    _isTransform = false;
}

Engine::Vector3 Target::Position() const {
    if (const Engine::Transform* followed = _target.Get()) return followed->Position();
    return _position;
}

Engine::Vector3 Target::Forward() const {
    if (const Engine::Transform* followed = _target.Get()) return followed->Forward();
    return Position();
}

std::string Target::Name() const {
    if (const Engine::Transform* followed = _target.Get()) return followed->GetSceneObject().name;
    return "Point Target";
}

bool Target::IsEmpty() const {
    if (!_notEmpty) return true;
    return _isTransform && !_target;
}

Engine::Vector3 Target::DesiredVelocity(const Engine::Transform& transform) const {
    return Position() - transform.Position();
}

bool operator==(const Target& a, const Target& b) {
    if (a.IsEmpty() && b.IsEmpty()) return true;
    if (a._target || b._target) return a._target.Get() == b._target.Get();
    const Engine::Vector3 apart = a.Position() - b.Position();
    return glm::dot(apart, apart) < 1e-10f;
}

std::size_t Target::GetHashCode() const {
    if (const Engine::Transform* followed = _target.Get()) return std::hash<const void*>{}(followed);
    const Engine::Vector3 position = Position();
    std::size_t hash = std::hash<float>{}(position.x);
    hash = hash * 31 + std::hash<float>{}(position.y);
    return hash * 31 + std::hash<float>{}(position.z);
}

std::string Target::ToString() const {
    const Engine::Vector3 position = Position();
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

}  // namespace Ostrello
