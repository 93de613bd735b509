/*
 * Works on renderers, trails, meshes and particles by fetching their data, changing or collecting
 * it, and handing it back to the engine. Mesh combining gathers all its input before it touches
 * the target. The trail teleport builds a separate scene object to carry the baked shape, and the
 * particle teleport edits a copied buffer and writes it back. Nothing is remembered between calls.
 */
#include "foundation/extensions/rendering_extensions.h"

#include <stdexcept>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Ostrello::ExtensionMethods {

Engine::Bounds GetHierarchyBounds(const Engine::Transform& root) {
    std::vector<Engine::Renderer*> renderers;
    root.GetSceneObject().GetComponentsInChildren(renderers, true);
    Engine::Bounds bounds{};
    for (Engine::Renderer* renderer : renderers) {
        const Engine::Bounds each = renderer->GetBounds();
        // Two opposite corners are enough to make an axis-aligned box cover another one.
        bounds.Encapsulate(each.Min());
        bounds.Encapsulate(each.Max());
    }
    return bounds;
}

Engine::Mesh& Combine(Engine::Mesh& target, std::span<const Engine::Mesh* const> meshes,
                      std::span<const Engine::Transform* const> transforms) {
    // Surplus transforms are ignored; too few would make the loop below read past the end of the
    // span.
    if (transforms.size() < meshes.size())
        throw std::out_of_range("Combine needs a transform for every mesh");
    std::vector<Engine::CombineInstance> instances;
    instances.reserve(meshes.size());
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (!meshes[i] || !transforms[i])
            throw std::invalid_argument("Combine was given a missing mesh or transform");
        // Each entry pairs a mesh with its matrix at this moment. `target` is not touched until
        // the loop ends, so a missing mesh or transform throws with the target unchanged.
        instances.push_back({meshes[i], transforms[i]->LocalToWorldMatrix()});
    }
    target.CombineMeshes(instances);
    return target;
}

// The trail's own object is not moved here. The returned object is already due for destruction, so
// callers must not keep the reference beyond the trail's time.
Engine::SceneObject& Teleport(Engine::TrailRenderer& trail, Engine::Vector3 position) {
    Engine::Camera* camera = Engine::Camera::Main();
    // Checked before anything is created, so that a failure leaves no stray display object in the
    // scene.
    if (!camera) Engine::Detail::ThrowNullReference("main camera");
    Engine::SceneObject& source = trail.GetSceneObject();
    Engine::SceneObject& display = source.GetScene()->CreateObject(source.name + " - Display");
    display.GetTransform().SetPosition(position);
    Engine::Mesh& shape = display.AddComponent<Engine::MeshFilter>().GetMesh();
    shape.name = "Trail(Temp)";
    display.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(trail.SharedMaterial());
    // Must run before `Clear`, which removes the points that the baked shape is made from.
    trail.BakeMesh(shape, *camera, true);
    trail.Clear();
    Engine::World::Current().Destroy(display, trail.time);
    return display;
}

void Teleport(Engine::ParticleSystem& system, Engine::Vector3 offset) {
    std::vector<Engine::Particle> particles(static_cast<std::size_t>(system.ParticleCount()));
    // The buffer is sized from the particle count, but the number returned here decides how many
    // entries are moved and written back.
    const int count = system.GetParticles(particles);
    for (int i = 0; i < count; ++i) particles[static_cast<std::size_t>(i)].position += offset;
    system.SetParticles(particles, count);
}

void SetEmissionRate(Engine::ParticleSystem& system, float rate) {
    system.emission.rateOverTime.constant = rate;
}

}  // namespace Ostrello::ExtensionMethods
