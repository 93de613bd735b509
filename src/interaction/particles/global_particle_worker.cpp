/*
 * Sends bursts into a particle system it does not own. OnStarted finds the shared system by key
 * and prepares the emission settings and position once; each Emit then adjusts the shared system
 * for this worker and emits a random count. SIMPLE moves the system's transform and may scale it,
 * while ADVANCED passes the prepared settings and may scale the shape. These changes are not
 * undone after the burst, so they stay on the system that other workers of the key use.
 */
#include "interaction/particles/global_particle_worker.h"

#include <glm/geometric.hpp>

#include "base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/shared_random.h"
#include "interaction/particles/global_particle_system.h"

namespace Ostrello {
namespace {

const char* ShapeName(Engine::ParticleShapeType type) {
    switch (type) {
        case Engine::ParticleShapeType::Sphere:
            return "Sphere";
        case Engine::ParticleShapeType::Circle:
            return "Circle";
        case Engine::ParticleShapeType::Box:
            return "Box";
        case Engine::ParticleShapeType::Cone:
            return "Cone";
        case Engine::ParticleShapeType::MeshRenderer:
            return "MeshRenderer";
    }
    // Reached only for a value outside the enumerators above.
    return "Unknown";
}

}  // namespace

void GlobalParticleWorker::Describe(Engine::TypeBuilder<GlobalParticleWorker>& type) {
    type.Field("key", &GlobalParticleWorker::key);
    type.Field("applyScale", &GlobalParticleWorker::applyScale);
    type.Field("applyRotation", &GlobalParticleWorker::applyRotation);
    type.Field("mode", &GlobalParticleWorker::mode);
    type.Field("minEmission", &GlobalParticleWorker::minEmission);
    type.Field("maxEmission", &GlobalParticleWorker::maxEmission);
    type.Field("applyVelocity", &GlobalParticleWorker::applyVelocity);
    type.Field("velocity", &GlobalParticleWorker::velocity);
    type.Method("Emit", &GlobalParticleWorker::Emit);
}

Engine::ParticleSystem* GlobalParticleWorker::System() {
    // A lookup that fails is not remembered, so the next call tries again and GetSystem logs
    // again.
    if (!system) system = GlobalParticleSystem::GetSystem(key.Get());
    return system.Get();
}

void GlobalParticleWorker::OnStarted() {
    Engine::ParticleSystem* shared = System();
    if (!shared) {
        Engine::Log::Error("Could not find global particle system with key {}", key ? key->Name() : "None");
        return;
    }
    shapeType = shared->shape.shapeType;
    // Copied once: later changes to velocity do not reach the bursts. SIMPLE bursts emit by count
    // alone and do not use it.
    if (applyVelocity) emission.velocity = velocity;
    emission.applyShapeToPosition = true;
    // The worker's place in the shared system's own space, taken at the start; moving the worker
    // later does not update it for ADVANCED bursts.
    emissionPosition = shared->GetTransform().InverseTransformPoint(CachedTransform().Position());
    prepared_ = true;
}

void GlobalParticleWorker::Emit() {
    Engine::ParticleSystem* shared = System();
    // Without its system a worker has nothing to emit into; the start has said so.
    if (!shared || !prepared_) return;
    Engine::Transform& own = CachedTransform();
    Engine::Transform& target = shared->GetTransform();
    if (applyRotation) target.SetRotation(own.Rotation());
    const int count = Engine::SharedRandom().Range(minEmission, maxEmission);
    if (mode == EmissionMode::ADVANCED) {
        if (applyScale) ScaleShape(*shared);
        emission.position = emissionPosition;
        shared->Emit(emission, count);
        return;
    }
    if (applyScale) target.SetLocalScale(own.LocalScale());
    target.SetPosition(own.Position());
    shared->Emit(count);
}

void GlobalParticleWorker::ScaleShape(Engine::ParticleSystem& target) {
    switch (shapeType) {
        case Engine::ParticleShapeType::Sphere:
        case Engine::ParticleShapeType::Circle:
            // The radius is the length of the whole scale vector: a scale of (2, 2, 1) gives 3.
            target.shape.radius = glm::length(CachedTransform().LocalScale());
            return;
        case Engine::ParticleShapeType::Box:
            target.shape.scale = CachedTransform().LocalScale();
            return;
        default:
            // The burst still goes out, with the shape left as it was.
            Engine::Log::Warning("Cant scale particle system {} as we do not support shapes of type {}",
                                 target.GetSceneObject().name, ShapeName(shapeType));
    }
}

}  // namespace Ostrello
