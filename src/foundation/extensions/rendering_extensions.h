#pragma once

#include <span>

#include "base/bounds.h"
#include "base/maths.h"

namespace Engine {
class Mesh;
class ParticleSystem;
class SceneObject;
class TrailRenderer;
class Transform;
}  // namespace Engine

// Operations on renderers, meshes and particle systems.
namespace Ostrello::ExtensionMethods {

/// A box from the origin grown to hold the bounds of every renderer on the root and below it,
/// inactive ones included; the origin is therefore always inside.
Engine::Bounds GetHierarchyBounds(const Engine::Transform& root);
/// Rebuilds `target` from each mesh placed by the world matrix of the transform of the same
/// index; there must be at least as many transforms as meshes. Returns `target`.
Engine::Mesh& Combine(Engine::Mesh& target, std::span<const Engine::Mesh* const> meshes,
                      std::span<const Engine::Transform* const> transforms);
/// Leaves a still copy of the trail's present shape, facing the main camera, on a new object
/// ("<trail> - Display") placed at `position` and drawn with the trail's material; the copy is
/// destroyed once the trail's time has passed, and the trail starts again. Without a main camera
/// nothing faces anywhere: `Engine::NullReference`.
Engine::SceneObject& Teleport(Engine::TrailRenderer& trail, Engine::Vector3 position);
/// Moves every live particle of the system by `offset`.
void Teleport(Engine::ParticleSystem& system, Engine::Vector3 offset);
/// Sets the constant (the upper end of a random pick) of the emission rate over time.
void SetEmissionRate(Engine::ParticleSystem& system, float rate);

}  // namespace Ostrello::ExtensionMethods
